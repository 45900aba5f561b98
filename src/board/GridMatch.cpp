// Finding and clearing runs, scoring them, breaking bricks and rolling for bonus gems.
#include <algorithm>
#include <vector>

#include "app/Globals.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardEffects.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "board/SoundPitch.h"
#include "media/Random.h"

int ScoreForTotal(int n) {
    if (n <= 0) return 0;
    if (n <= 3) return 10;
    return std::min(n, 10) * 10 - 20;
}

int ScorePictureForTotal(int n) {
    if (n <= 3) return 0;
    return std::min(n, 10) - 3;
}

void TGameGrid::ClearMatches() {
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (TCell* c = Board.CellAt(x, y)) c->match = 0;
}

int TGameGrid::DoMatches(int test, int includeSwapping) {
    auto gemAt = [this](int x, int y) -> TGem* {
        TCell* c = Board.CellAt(x, y);
        return c ? c->Gem.get() : nullptr;
    };
    auto usable = [includeSwapping](const TGem* g) {
        return g && g->GemType != -1 && (includeSwapping || !g->Swapping);
    };
    auto canBegin = [&](const TGem* g) { return usable(g) && g->GemType >= 1 && g->GemType <= GEM_COLOURS; };

    // One scan along a line of cells; `at` maps a step to the cell's gem and `mark` marks it.
    int total = 0;
    auto scanLine = [&](int length, auto at, auto mark) {
        int i = 0;
        while (i <= length - 3) {
            const TGem* first = at(i);
            if (!canBegin(first)) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < length && usable(at(end)) && at(end)->GemType == first->GemType) ++end;
            if (end - i >= 3) {
                for (int k = i; k < end; ++k) mark(k);
                total += end - i;
                if (end >= length) break;
                i = end;
            } else {
                ++i;
            }
        }
    };
    for (int y = 0; y < levelheight; ++y)
        scanLine(levelwidth, [&](int i) { return gemAt(i, y); }, [&](int i) { Board.Cells[i][y]->match = 1; });
    for (int x = 0; x < levelwidth; ++x)
        scanLine(levelheight, [&](int i) { return gemAt(x, i); }, [&](int i) { Board.Cells[x][i]->match = 1; });

    int marked = 0;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (Board.Cells[x][y]->match) ++marked;
    if (test || marked == 0) return marked;

    WuzzetPlaying = 0;
    bool brick = false, unlock = false;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y) {
            TCell& cell = *Board.Cells[x][y];
            if (!cell.match) continue;
            cell.match = 0;
            const std::shared_ptr<TGem> gem = cell.Gem;
            if (gem && gem->locked) {
                // The chain takes the blow: the gem stays in its cell, so no bonus may replace it.
                gem->Unlock();
                ScoreSpriteCreate(x, y, total, 0);
                unlock = true;
            } else if (gem) {
                if (cx == x && cy == y) {
                    CursorClear();
                    RestorePointer();
                }
                ScoreSpriteCreate(x, y, total, gem->Wuzzet ? 1 : 0);
                gem->Explode(1);
                const int chance = (Gold <= 3 && Locked < Gold) ? 60 : 30;
                // A chance per cleared gem: the frame timing must not change the game.
                if (Board.RulesRandom.Rand(1, 1000) < chance) {
                    if (const int type = DrawBonusType()) {
                        auto bonus = TGem::Make(Board, x, y, type, 0);
                        Board.Gems->InsertGem(bonus);
                        cell.Gem = bonus;
                    }
                }
            }
            if (RemoveGold(x, y)) brick = true;
        }

    Board.Host->ClearingDone(brick ? 1 : 0);
    Board.PlaySound(brick ? MatchSound : MatchNoBrickSound, ClearingPitch(ChimeStep++, Board.EffectsRandom.Rnd(-0.1, 0.1)));
    if (unlock) Board.PlaySound(UnlockSound);
    PlayWuzzetSound();
    return marked;
}

int TGameGrid::DrawBonusType() {
    std::array<int, MAX_BONUS_TYPES + 4> candidates{};
    int count = 0;
    for (int i = 0; i < Board.BonusTypeCount; ++i) candidates[count++] = Board.BonusTypes[i];
    if (Gold <= 3 && (Locked == 1 || Locked == 2)) {
        candidates[count++] = BONUS_KEY;
        candidates[count++] = BONUS_KEY;
    }
    if (Gold <= 3 && Locked < Gold && Board.Host->PlayerLevel() > 3) {
        candidates[count++] = BONUS_AXE;
        candidates[count++] = BONUS_AXE;
    }
    // A key is only worth giving while something is locked. Redrawing until the draw is
    // not a key would never end when every candidate is one; leaving the keys out gives the
    // other types the same odds and ends at once.
    if (Board.BonusTypeCount > 1 && !AnyGemLocked())
        count = static_cast<int>(std::remove(candidates.begin(), candidates.begin() + count, BONUS_KEY) -
                                 candidates.begin());
    if (count == 0) return 0;
    return candidates[Board.RulesRandom.Rand(0, count - 1)];
}

void TGameGrid::ScoreSpriteCreate(int x, int y, int n, int wuzzet) {
    const int points = ScoreForTotal(n) + (wuzzet ? 100 : 0);
    Board.Host->ScoreAdd(points);
    Board.ScorePopup(static_cast<float>(Board.GridToScreenX(x) + 25), static_cast<float>(Board.GridToScreenY(y) + 10),
               wuzzet ? 8 : ScorePictureForTotal(n));
}

int TGameGrid::RemoveGold(int x, int y) {
    TCell* cell = Board.CellAt(x, y);
    int removed = 0;
    if (cell && cell->armour) {
        --Gold;
        cell->armour = 0;
        Board.ArmourDebris(cell->sx + 25, cell->sy + 25);
        removed = 1;
    } else if (cell && cell->gold) {
        --Gold;
        cell->gold = 0;
        Board.BrickDebris(cell->sx + 25, cell->sy + 25);
        removed = 1;
    }
    if (Gold <= 0) TargetMet = 1;
    return removed;
}

void TGameGrid::PlayWuzzetSound() {
    if (WuzzetPlaying > 0 && WuzzetPlaying <= GEM_COLOURS) Board.PlaySound(TGem::WuzzetSounds[WuzzetPlaying]);
}
