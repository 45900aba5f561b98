#include "board/Bonus.h"

#include <cmath>

#include "board/BoardAssets.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "sprites/Particle.h"

TBonusList Bonuses;

std::shared_ptr<TBonus> TBonus::Create(const std::shared_ptr<TParticle>& particle) {
    auto bonus = std::make_shared<TBonus>();
    bonus->p = particle;
    return bonus;
}

int TBonus::Manage() {
    if (!p || !p->active) return 1;
    if (!Gems || !Grid) return 0;
    // The tornado and the gems are compared as 50-pixel boxes in their column.
    const float top = p->y, bottom = p->y + TGem::h;
    for (const auto& gem : Gems->Items) {
        TGem& g = *gem;
        if (g.GemType <= 0 || g.Swapping || std::lround(g.x) != std::lround(p->x)) continue;
        if (g.y + TGem::h <= top || g.y >= bottom) continue;
        Grid->WuzzetPlaying = 0;
        const int unlocked = Grid->DestroyGem(g);
        PlayBoardSound(unlocked ? Grid->UnlockSound : Grid->MatchNoBrickSound);
        Grid->PlayWuzzetSound();
    }
    return 0;
}

std::shared_ptr<TBonus> TBonusList::AddNew(const std::shared_ptr<TParticle>& particle) {
    auto bonus = TBonus::Create(particle);
    Items.push_back(bonus);
    return bonus;
}

void TBonusList::Manage() {
    for (std::size_t i = 0; i < Items.size();) {
        if (Items[i]->Manage()) Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}
