#include "board/Board.h"
#include "board/GemList.h"

#include <algorithm>

#include "resources/LogicClock.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"

#include "sprites/SineCounter.h"

void TGemList::Manage() {
    board_.BonusIdleClocks.Advance(LogicClock().Delta);
    const bool outro = board_.Host->OutroRunning() != 0;
    for (auto& slot : Items) {
        TGem& g = *slot;
        if (g.Wuzzet) g.Manage();
        if (g.ExplosionCounter > 0) {
            // Bursting since before this update (one that has just begun, or begun again
            // after an item played out, waits for the next).
            if (g.ExplosionCounter < g.ExplosionLength) {
                g.Rotation += g.RotationSpeed * LogicClock().Delta;
                if (g.OrigGemType > GEM_COLOURS) g.glow = std::max(0.0f, g.glow - 0.02f * LogicClock().Delta);
            }
        } else if (g.gx == board_.Grid->mx && g.gy == board_.Grid->my && !g.Swapping && g.dy == 0 && board_.Grid->NoMore == 0 &&
                   !outro) {
            g.glow = g.GemType <= GEM_COLOURS ? 0.3f + 0.7f * board_.Grid->glow->ratio : 0.1f + 0.3f * board_.Grid->glow->ratio;
        } else if (g.glow > 0) {
            g.glow = std::max(0.0f, g.glow - 0.02f * LogicClock().Delta);
        }
    }
}

void TGemList::Remove(const TGem* gem) {
    Items.erase(std::remove_if(Items.begin(), Items.end(), [gem](const std::shared_ptr<TGem>& g) { return g.get() == gem; }),
                Items.end());
}

void TGemList::SpreadAll() {
    const float centreX = board_.Grid->sx + (50.0f * board_.Grid->levelwidth - 50) / 2;
    const float centreY = board_.Grid->sy + (50.0f * board_.Grid->levelheight - 50) / 2;
    // Colour gems are drawn centred from now on, so their positions move to the centre too.
    board_.Art.MidHandleGems(1);
    std::erase_if(Items, [&](const std::shared_ptr<TGem>& g) {
        // A gem exactly at the centre has no outward direction; it just goes.
        if (g->x == centreX && g->y == centreY) return true;
        const float r = static_cast<float>(board_.EffectsRandom.Rnd(0.01, 0.016));
        g->dx = r * (g->x - centreX);
        g->dy = r * (g->y - centreY);
        g->RotationLoop = 1;
        g->RotationSpeed = static_cast<float>(board_.EffectsRandom.Rnd(0.5, 1.0));
        if (g->GemType >= 1 && g->GemType <= GEM_COLOURS) {
            g->x += 25;
            g->y += 25;
        }
        return false;
    });
}

void TGemList::MoveAll() {
    for (auto& g : Items) {
        g->Move();
        g->ManageRotation();
    }
}

void TGemList::Draw(TGemLayer layer) {
    for (auto& g : Items) {
        if (g->Swapping) continue;
        if (layer != TGemLayer::All && g->StandsStill() != (layer == TGemLayer::Still)) continue;
        g->DrawGem();
    }
    // The swapping pair moves.
    if (layer == TGemLayer::Still) return;
    if (board_.Grid->SwapDest) board_.Grid->SwapDest->DrawGem();
    if (board_.Grid->SwapSource) board_.Grid->SwapSource->DrawGem();
}

std::uint64_t TGemList::StillKey() const {
    // FNV-1a over the places of the gems that move, and how many gems there are.
    std::uint64_t key = 14695981039346656037ull;
    auto mix = [&key](std::uint64_t value) { key = (key ^ value) * 1099511628211ull; };
    mix(Items.size());
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (!Items[i]->StandsStill()) mix(i + 1);
    return key;
}
