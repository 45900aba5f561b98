#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "board/BoardArt.h"
#include "board/BoardHost.h"
#include "rules/BoardState.h"
#include "rules/RulesLimits.h"
#include "board/Bonus.h"
#include "rules/SeededRandom.h"
#include "sprites/ParticleList.h"

class TCell;
class TChannelArray;
class TGameChannel;
class TGameGrid;
class TGameSound;
class TGemList;

// One match board and everything its play needs: the grid of the level attempt, its
// cells and gems, the level's colour, bonus and segment tables, the tornadoes on their way,
// the effect layers, the board's sound channels and its two random generators. The game
// screen owns one, the level checker one per game and every test its own, so nothing of a
// game outlives it or leaks into the next.
class TBoard {
public:
    using CellTable = std::array<std::array<std::unique_ptr<TCell>, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH>;

    // seed: the run's seed. The rules draw from their own generator, so the game played
    // never depends on how many sparks the particle setting lets the effects throw.
    explicit TBoard(int seed = 1);
    ~TBoard();
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;

    std::unique_ptr<TGameGrid> Grid;
    CellTable Cells;
    std::unique_ptr<TGemList> Gems;
    std::array<int, 14> GemTypesInLevel{};
    int NumGemTypes = 5;
    std::array<int, MAX_BONUS_TYPES> BonusTypes{};
    int BonusTypeCount = 0;
    int SegmentTop[MAX_GRID_WIDTH][MAX_SEGMENTS]{};
    int SegmentCount[MAX_GRID_WIDTH]{};
    int SegmentPending[MAX_GRID_WIDTH][MAX_SEGMENTS]{};
    TBonusList Bonuses;
    // The effect layers, run and drawn by the screen that shows the board.
    TParticleList DebrisParticles, SparkleParticles, EffectParticles, WuzzetParticles, ScoreParticles;
    TBoardArt Art;  // what it draws and plays; bare until the screen hands it over
    std::shared_ptr<TChannelArray> GemChannels;
    std::shared_ptr<TGameChannel> AlarmChannel, ExplodeChannel;
    TRandom RulesRandom;    // new gems, bonus and creature rolls, the opening fill
    TRandom EffectsRandom;  // particles, sparkles, sound pitch, the idle flash
    TBoardHost* Host;       // never null: a do-nothing host stands in
    int Score = 0;          // points this board has awarded (its host keeps the player's)

    void SetHost(TBoardHost* host);  // nullptr restores the do-nothing host
    // Reseeds both generators from the run's seed.
    void Seed(int seed);
    // A fresh grid for a level attempt; cells, gems, tornadoes and effects of the last go.
    TGameGrid& NewGrid();
    // Ends the attempt: the grid, its cells, gems, tornadoes and effects go.
    void Reset();

    // The cell at [x, y], or null outside the table or before the grid made it.
    TCell* CellAt(int x, int y) const;
    void ClearBonusTypes();
    // Appends a bonus type the level allows; ignored beyond the table or outside the items.
    void AddBonusType(int type);
    // A colour of the level, drawn by the rules.
    int RandomGemType();
    void AddScore(int points);

    int GridToScreenX(int col) const;
    int GridToScreenY(int row) const;
    int ScreenToGridX(float px) const;
    int ScreenToGridY(float py) const;

    // The board as the rules see it now (empty before the grid is made).
    TBoardState State() const;
    // The rules' digest of this board (BoardDigest): two boards that played the same game
    // give the same value.
    std::uint64_t Digest() const;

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
    TBoardHost idleHost_;
};
