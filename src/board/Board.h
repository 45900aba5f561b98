#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include <utility>

#include "board/BoardArt.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/BonusIdleClocks.h"
#include "rules/BoardRules.h"
#include "rules/BoardState.h"
#include "rules/RulesLimits.h"
#include "rules/SeededRandom.h"
#include "sprites/ParticleList.h"

class TCell;
class TChannelArray;
class TGameChannel;
class TGameGrid;
class TGameSound;
class TGem;
class TGemList;

// One match board as the player sees and hears it: the rules of the level attempt
// (`Rules`, which decide everything that happens) and their view: the grid, its cells and
// gem sprites, the tornadoes' pictures, the effect layers, the board's sound channels and
// the effects' generator. Each update the view hands the rules the player's presses and
// the time, then turns what the rules report into sprites, particles and sounds and shows
// the rules' state. The game screen owns one and every test its own, so nothing of a game
// outlives it or leaks into the next.
class TBoard {
public:
    using CellTable = std::array<std::array<std::unique_ptr<TCell>, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH>;

    // seed: the run's seed. The rules draw from their own generator, so the game played
    // never depends on how many sparks the particle setting lets the effects throw.
    explicit TBoard(int seed = 1);
    ~TBoard();
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;

    TBoardRules Rules;  // the game's rules for the attempt, with their own generator
    std::unique_ptr<TGameGrid> Grid;
    CellTable Cells;
    std::unique_ptr<TGemList> Gems;
    TBonusList Bonuses;  // the tornadoes' pictures
    TBonusIdleClocks BonusIdleClocks;  // the items' idle loops, restarted with each grid
    // The effect layers, run and drawn by the screen that shows the board.
    TParticleList DebrisParticles, SparkleParticles, EffectParticles, WuzzetParticles, ScoreParticles;
    TBoardArt Art;  // what it draws and plays; bare until the screen hands it over
    std::shared_ptr<TChannelArray> GemChannels;
    std::shared_ptr<TGameChannel> AlarmChannel, ExplodeChannel;
    TRandom EffectsRandom;  // particles, sparkles, sound pitch, the idle flash
    TBoardHost* Host;       // never null: a do-nothing host stands in

    void SetHost(TBoardHost* host);  // nullptr restores the do-nothing host
    // Reseeds both generators from the run's seed.
    void Seed(int seed);
    // A fresh grid for a level attempt; cells, gems, tornadoes and effects of the last go.
    TGameGrid& NewGrid();
    // Ends the attempt: the grid, its cells, gems, tornadoes and effects go.
    void Reset();

    // The cell at [x, y], or null outside the table or before the grid made it.
    TCell* CellAt(int x, int y) const;

    // --- The view of the rules (BoardView.cpp) ---
    // Turns every event the rules reported since the last call into sprites, particles,
    // sounds and calls on the host, then shows the rules' state: cells, gem sprites in the
    // rules' order, the selection, the counters the screen reads. Without `alwaysShow` the
    // state is shown only when something was reported (a command that did nothing changed
    // nothing; the rules' clocks that move things always report it).
    void TakeRulesEvents(bool alwaysShow = true);
    // Lets go of every gem sprite and tornado picture (a new attempt is loaded).
    void ForgetGems();
    // The sprite of the rules' gem `id`, or null.
    TGem* SpriteOf(int id) const;
    // The gauge's clock and the tornadoes, each where the screen runs them in its update.
    void ManageGauge();
    void ManageTornadoes();
    // True once, after the update in which the dead-board sequence ended.
    bool TakeDeadBoardOver() { return std::exchange(deadBoardOver_, false); }

    int GridToScreenX(int col) const;
    int GridToScreenY(int row) const;
    int ScreenToGridX(float px) const;
    int ScreenToGridY(float py) const;

    // The board as the rules see it now.
    TBoardState State() const { return Rules.State(); }
    // The rules' digest of this board (BoardDigest): two boards that played the same game
    // give the same value.
    std::uint64_t Digest() const { return Rules.Digest(); }
    // Nothing on the board moves but its decoration (glints, glows, blinking creatures, the
    // full gauge's sparkle): no swap, fall, clearing, burst, hint, bonus on the pointer or
    // dead-board sequence. A screen showing such a board may draw it less often.
    bool AtRest() const;

    // --- Sounds on the board's channels (BoardAssets.cpp) ---
    void CreateChannels();
    // Plays a board sound on the board's channel pool at the given pitch.
    void PlaySound(const std::shared_ptr<TGameSound>& sound, float pitch = 1.0f);
    // The landing sound on its reserved channel, not restarted while it still plays.
    void PlayLandSound();

    // --- Effects: sparks, rings, shards, chain pieces, debris, score pictures and
    // creatures, each put into its layer (BoardEffects.cpp, BonusEffects.cpp) ---
    void ClearParticles();
    void MatchSparkle(float x, float y, int n);
    void MatchRing(float x, float y, int n);
    void ChainBurst(float x, float y, int n);
    void ChainLinks(float x, float y, int n);
    void ShardBurst(float x, float y, int colour, int n);
    void PadlockDrop(float x, float y);
    void ArmourDebris(float x, float y);
    void BrickDebris(float x, float y);
    // picture: 0..7 for "score10".."score80", 8 for "score100".
    void ScorePopup(float x, float y, int picture);
    // A freed creature falls from the gem's centre; its colour and running direction ride along.
    void WuzzetFall(float centreX, float centreY, int colour);
    // The creatures that have landed run along the ground line and off the screen.
    void ManageWuzzets();
    // A burst of n star sparks at (x, y), scaled by the particle setting.
    void StarBurst(float x, float y, int n);
    // The row bonus: two blasts leave the cell at (x, y) (its top-left corner), one each way.
    void RowBlast(float x, float y);
    // The paint pot splashes over the 3 x 3 square around the cell at (x, y).
    void PaintSplash(float x, float y);
    // The tornado: it enters at the top of the screen above column x and falls.
    void StartTornado(float x);

private:
    void OnRulesEvent(const TRulesEvent& e);
    void OnItemUsed(const TRulesEvent& e);
    void ShowRulesState();
    void PlayCreatureCall(int colour);

    TBoardHost idleHost_;
    bool takingEvents_ = false;
    bool deadBoardOver_ = false;  // the rules ended the dead-board sequence this update
    // By the rules' gem id: the rules number the gems of an attempt from 1, so a table does.
    std::vector<std::shared_ptr<TGem>> sprites_;
    const std::shared_ptr<TGem>& SpriteRef(int id) const;
};
