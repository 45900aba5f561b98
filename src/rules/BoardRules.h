#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/BoardState.h"
#include "rules/RulesEvent.h"
#include "rules/RulesGem.h"
#include "rules/RulesLimits.h"
#include "rules/SeededRandom.h"

// One square of the board as the rules keep it.
struct TRulesCell {
    int active = 0;
    int gold = 0;
    int armour = 0;
    int match = 0;
    int bonus = 0;      // the item the level places here at the start
    int gemlocked = 0;  // the gem placed here at the start is locked
    std::shared_ptr<TRulesGem> gem;
};

// A tornado on its way down a column: it falls from the top of the screen under gravity
// and destroys every gem it touches, gems falling in behind it included.
struct TTornado {
    float x = 0.0f, y = 0.0f;
    float dy = 1.0f;
};

// The game's rules for one level attempt: the cells, bricks, armour, gems, locks, creatures,
// bonus items, tornadoes, the diagonal gauge, hints, dead boards and scoring, with a
// generator of their own. Commands come in (Press, TrySwap, UseBonus, HintStart), time comes
// in as a parameter (Step), and what happened goes out as events. Nothing here draws, plays
// or reads a clock, so a checker or a test runs games as fast as the processor allows, and
// the same seed and the same commands always give the same game.
class TBoardRules {
public:
    using CellTable = std::array<std::array<TRulesCell, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH>;

    explicit TBoardRules(int seed = 1);

    // --- Set-up ---
    // Milliseconds per logic tick (5 at normal speed; more in slow motion): every length the
    // rules keep in milliseconds becomes ticks with it. Set before Load.
    void SetTickMs(float tickMs) { tickMs_ = tickMs; }
    float Ticks(float ms) const { return ms / tickMs_; }
    // Reads a level's text for a new attempt (all that the last one left goes; the generator
    // runs on): draws its colours, lays out its cells. 0 when it cannot be played.
    int Load(const std::string& levelText);
    // The opening gems (FillGrid); refilled until the board has a move (at most `maxFills`
    // fills; returns the fills made, and the last fill stays when none had a move).
    void Fill();
    int FillWithMove(int maxFills);
    // Puts a gem of `type` at rest in cell [x, y] in place of what lies there, for set-ups
    // that lay a board out by hand (tests, tools).
    TRulesGem& PlaceGem(int x, int y, int type, bool locked = false, bool creature = false);
    // The player's level in the run: keys and axes join the bonus draw from level 4.
    int playerLevel = 1;
    // Whether a won level may end now (the screen refuses while its "go" still plays).
    bool levelEndAllowed = true;

    // --- Commands ---
    // A press on cell [x, y]: `fresh` when the button went down just now (not held from
    // before); `onDiagonal` when a held drag lies in the part of the cell a diagonal swap
    // counts in. Selects, swaps, triggers or aims an item as a player's click does; 1 when
    // the press was taken (0 while the board cannot take it).
    int Press(int x, int y, bool fresh = true, bool onDiagonal = true);
    // Swaps [x, y] with [x2, y2] as two clicks would: true when the swap started.
    bool TrySwap(int x, int y, int x2, int y2);
    // Uses the item at [x, y]; the star, axe and key on [tx, ty]. True when it acted.
    bool UseBonus(int x, int y, int tx = -1, int ty = -1);
    // Clears every run on the board now, as a landing does (set-ups, debug); the cells cleared.
    int ClearRunsNow();
    // Destroys the gem at [x, y] as an item does: a lock goes with it, a creature runs free.
    // 1 when it was locked.
    int DestroySquare(int x, int y);
    // Takes one layer off [x, y], armour first; 1 when one went.
    int RemoveGold(int x, int y);
    // Shows the next possible move (cycling through them all); 1 when one was shown.
    int HintStart();
    void HintEnd();
    // The level ends now (the debug key), as when its last layer went; 1 when it started.
    int LevelEndStart();
    // Fills the gauge at once (the debug key), granting the diagonal swap as five freed
    // creatures would; points still on their way are dropped. False when it was full.
    bool FillGauge();
    // The player lost the board: the four-second dead-board sequence runs, then the level
    // starts again (DeadBoardOver).
    void StartNoMoreMoves();
    // Lets go of the selection: quietly, or (`restorePointer`) so that a waiting item's
    // pointer is put away too.
    void CursorClear(int how = 0);

    // --- Time ---
    // One logic update of `delta` ticks (1 for a whole update, less for a partial one). A
    // screen that shows the board runs its four parts itself, each where its effects belong
    // in the update: the swap, hint and explosion clocks; the falls, cascades, level end and
    // dead board; the gauge's points; the tornadoes.
    void Step(float delta = 1.0f);
    void StepMoves(float delta);
    void StepFalls();
    void StepGauge(float delta);
    void StepTornadoes(float delta);

    // --- Events ---
    const std::vector<TRulesEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    // --- What the board is now ---
    int width = 0, height = 0;
    int sx = 0, sy = 0;  // screen position of cell [0, 0]
    std::string levelName;
    int timeLimitSeconds = 0;
    int offsetX = 0, offsetY = 0;
    CellTable cells;
    std::vector<std::shared_ptr<TRulesGem>> gems;  // every gem, lowest on the screen first
    std::vector<TTornado> tornadoes;
    std::array<int, 14> colours{};
    int colourCount = 5;
    std::array<int, MAX_BONUS_TYPES> bonusTypes{};
    int bonusTypeCount = 0;
    int segmentTop[MAX_GRID_WIDTH][MAX_SEGMENTS]{};
    int segmentCount[MAX_GRID_WIDTH]{};
    int segmentPending[MAX_GRID_WIDTH][MAX_SEGMENTS]{};
    int gold = 0;    // brick layers left (armour counts one more)
    int locked = 0;  // locked gems left
    int targetMet = 0;
    int score = 0;
    int cx = -1, cy = -1;  // the selection
    int dx = -1, dy = -1;  // the swap's target
    int mode = 0;          // 1 while something is selected
    int blockInput = 0;
    float swapCounter = 0.0f, swapTime = 40.0f;
    std::shared_ptr<TRulesGem> swapSource, swapDest;
    int failedMove = 0;
    float fallCounter = 0.0f;
    int moveNeedsMatch = 1;
    int dropGems = 1;
    int makeNewGems = 1;
    int won = 0;  // the level end started: the board empties and no more play counts
    // The dead board: `noMore` once found, then the sequence's clock.
    int noMore = 0;
    float noMoreCounter = 0.0f;
    int exploded = 0;
    // Hints.
    float hintCounter = 0.0f, hintLength = 600.0f;
    int hintCurrent = 1;
    int hintX = -1, hintY = -1, hintX2 = -1, hintY2 = -1;
    // The diagonal gauge: a freed creature's point arrives a second later; five grant a
    // diagonal swap, announced again every minute while it waits unused.
    int diagonalMoves = 0;
    int diagonalGauge = 0;
    int diagonalGaugeMax = 5;
    std::vector<float> gaugePending;
    float diagonalReminderCounter = 0.0f, diagonalReminderLength = 12000.0f;
    int gaugeFills = 1;  // 0: freed creatures fill no gauge

    TRandom random;

    // --- Questions ---
    TRulesCell* CellAt(int x, int y);
    const TRulesCell* CellAt(int x, int y) const;
    // The board as the move search, the bot and the digest read it.
    TBoardState State() const;
    std::uint64_t Digest() const;
    // 0 when the board has a move; with n >= 1 the n-th move is noted (foundX.. , hintColour).
    int NoMoreMoves(int n);
    // Nothing moves and nothing is about to: the board can be judged (or played) now.
    bool Settled() const;
    // A move may be made now.
    bool Resting() const { return !blockInput && swapCounter <= 0 && tornadoes.empty(); }
    bool AnyGemLocked() const;
    int GridToScreenX(int col) const { return sx + CELL_SIZE * col; }
    int GridToScreenY(int row) const { return sy + CELL_SIZE * row; }
    int ScreenToGridX(float px) const;
    int ScreenToGridY(float py) const;
    // The result of the last move search.
    int foundX = -1, foundY = -1, foundX2 = -1, foundY2 = -1, hintColour = 0;

private:
    TRulesEvent& Emit(TRulesEventKind kind, const TRulesGem* gem = nullptr, int x = -1, int y = -1, int a = 0, int b = 0);
    std::shared_ptr<TRulesGem> MakeGem(int gx, int gy, int type, bool dropIn);
    void InsertGem(const std::shared_ptr<TRulesGem>& gem);
    void SortGems();
    void CreateCreature(TRulesGem& gem);
    void FindSegments();

    void StartSwap();
    void SwapManage();
    void SwapGems();
    void SwapReverse();
    void SettleGem(std::shared_ptr<TRulesGem>& gem, int x, int y);
    void DiagonalUsed();

    int ManageExplosions();
    void DropGems();
    void CheckTopRow();
    int DoMatches(bool test, bool includeSwapping);
    void ClearMatches();
    void ScoreAt(int x, int y, int total, bool creature);
    int DrawBonusType();

    void Explode(TRulesGem& gem, int big);
    int Destroy(TRulesGem& gem);
    void Unlock(TRulesGem& gem);
    void FreeCreature(TRulesGem& gem);
    int DestroyGem(TRulesGem& gem);
    void BonusClick(int x, int y);
    int BonusTarget(int x, int y);
    void ManageTornadoes();

    void LevelEndTest();
    void ManageNoMoreMoves();
    void ManageGauge();
    void GaugeFilled();
    void HintManage();

    std::vector<TRulesEvent> events_;
    float delta_ = 1.0f;
    int previousBlock_ = 0;
    int creatureHeard_ = 0;  // the first creature freed by the action under way
    float tickMs_ = 5.0f;
    int nextGemId_ = 1;
    int chimeStep_ = 0;
};
