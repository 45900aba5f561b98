// Finding and clearing runs, scoring them, breaking bricks and rolling for bonus gems.
#include <algorithm>
#include <span>

#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardEffects.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "board/SoundPitch.h"
#include "rules/BonusDraw.h"
#include "rules/RunFinder.h"
#include "rules/Scoring.h"

// Wipes every cell's match mark, including marks a test left behind.
void TGameGrid::ClearMatches() {
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (TCell* c = Board.CellAt(x, y)) c->match = 0;
}

// With test set, DoMatches only counts and leaves the marks in place; otherwise it clears every
// marked cell and returns how many there were.
int TGameGrid::DoMatches(int test, int includeSwapping) {
    const TRuns runs = FindRuns(Board.State(), includeSwapping != 0);
    const int total = runs.total;
    // Marks add to those a test left standing, as the clearing below takes every marked cell.
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (runs.marked[x][y]) Board.Cells[x][y]->match = 1;

    int marked = 0;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y)
            if (Board.Cells[x][y]->match) ++marked;
    // A test or an empty board returns here, before any clearing or sound.
    if (test || marked == 0) return marked;

    WuzzetPlaying = 0;
    bool brick = false, unlock = false;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y) {
            TCell& cell = *Board.Cells[x][y];
            if (!cell.match) continue;
            cell.match = 0;
            // The local shared_ptr keeps the gem alive while a bonus may take its cell.
            const std::shared_ptr<TGem> gem = cell.Gem;
            if (gem && gem->locked) {
                // The chain takes the blow: the gem stays in its cell, so no bonus may replace it.
                gem->Unlock();
                // Breaking a chain scores like a cleared gem but never counts a creature.
                ScoreSpriteCreate(x, y, total, 0);
                unlock = true;
            } else if (gem) {
                if (cx == x && cy == y) {
                    CursorClear();
                    RestorePointer();
                }
                ScoreSpriteCreate(x, y, total, gem->Wuzzet ? 1 : 0);
                gem->Explode(1);
                // A chance per cleared gem: the frame timing must not change the game.
                if (Board.RulesRandom.Rand(1, 1000) < BonusChancePerMille(Gold, Locked)) {
                    if (const int type = DrawBonusType()) {
                        auto bonus = TGem::Make(Board, x, y, type, 0);
                        Board.Gems->InsertGem(bonus);
                        // The new bonus takes the cell at once while the old gem still plays its
                        // explosion from the list.
                        cell.Gem = bonus;
                    }
                }
            }
            // Every marked cell loses a brick layer, chained ones included.
            if (RemoveGold(x, y)) brick = true;
        }

    Board.Host->ClearingDone(brick ? 1 : 0);
    // ChimeStep raises the pitch with each clearing, with a small random jitter on top.
    Board.PlaySound(brick ? MatchSound : MatchNoBrickSound, ClearingPitch(ChimeStep++, Board.EffectsRandom.Rnd(-0.1, 0.1)));
    if (unlock) Board.PlaySound(UnlockSound);
    PlayWuzzetSound();
    return marked;
}

// Collects the level's allowed bonus types and the board's progress into odds for the shared draw.
int TGameGrid::DrawBonusType() {
    TBonusOdds odds;
    odds.levelTypes = std::span<const int>(Board.BonusTypes.data(), static_cast<std::size_t>(Board.BonusTypeCount));
    odds.layersLeft = Gold;
    odds.lockedLeft = Locked;
    odds.playerLevel = Board.Host->PlayerLevel();
    odds.anyGemLocked = AnyGemLocked();
    return ::DrawBonusType(odds, Board.RulesRandom);
}

void TGameGrid::ScoreSpriteCreate(int x, int y, int n, int wuzzet) {
    // A creature adds CREATURE_POINTS to the run score and shows its own picture.
    const int points = ScoreForTotal(n) + (wuzzet ? CREATURE_POINTS : 0);
    // The board keeps its own count beside the player's: the digest includes it.
    Board.AddScore(points);
    // The popup sits at the cell's horizontal centre, 10 pixels below its top.
    Board.ScorePopup(static_cast<float>(Board.GridToScreenX(x) + 25), static_cast<float>(Board.GridToScreenY(y) + 10),
               wuzzet ? CREATURE_SCORE_PICTURE : ScorePictureForTotal(n));
}

// Removes at most one layer per call: armour first if present, otherwise gold; each layer removed
// lowers Gold by one.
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
    // This check runs even when nothing was removed, so a board that starts with no bricks meets
    // its target on the first call.
    if (Gold <= 0) TargetMet = 1;
    return removed;
}

void TGameGrid::PlayWuzzetSound() {
    // WuzzetPlaying indexes the creature sounds, so only 1..GEM_COLOURS plays anything.
    if (WuzzetPlaying > 0 && WuzzetPlaying <= GEM_COLOURS) Board.PlaySound(Board.Art.WuzzetSounds[WuzzetPlaying]);
}
