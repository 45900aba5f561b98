#pragma once
#include <memory>
#include <string>

#include "board/BoardCursor.h"
#include "board/BoardKeys.h"
#include "board/GemList.h"
#include "board/PointerInput.h"
#include "rules/RulesLimits.h"

class TBoard;
class TGem;
class TGameImage;
class TGameSound;
class TGameChannel;
class TChannelArray;
class TSineCounter;

// The board of one level attempt as it is shown: its geometry, the level file's name and
// limits, the pointer path that turns presses into the rules' commands, the bonus pointer,
// the hint's and the gauge text's clocks, the dead board's shake and burst, the intro flash
// and the board's pictures and sounds. What the rules decide (the selection, the swap, the
// counters of bricks, locks and the gauge) is shown here as the rules last reported it.
class TGameGrid {
public:
    explicit TGameGrid(TBoard& board);
    virtual ~TGameGrid();

    TBoard& Board;  // the board this level attempt is played on

    int sx = 0, sy = 0;
    int w = 0, h = 0;
    int cx = -1, cy = -1;
    int dx = -1, dy = -1;
    int mx = -1, my = -1;
    int levelwidth = 0, levelheight = 0;
    float yacc = 0.0f;
    float alpha = 1.0f;
    std::string LevelName;
    float TimeLimit = 0.0f;
    int Gold = 0;
    int Locked = 0;
    int LevelOffsetX = 0, LevelOffsetY = 0;
    int TargetMet = 0;
    int Mode = 0;
    int MouseUpFlag = 1;
    int BlockInput = 0;
    int PointerAnimated = 0;
    float PointerAnimCounter = 0.0f;
    int PointerAnimLength = 0;
    int PointerGemType = 0;
    int PointerGemTypeStored = 0;
    float PointerAnimCounterStored = 0.0f;
    float SwapCounter = 0.0f;
    std::shared_ptr<TGem> SwapSource, SwapDest;
    std::unique_ptr<TSineCounter> glow, glow2;
    float JiggleOffset = 0.0f;
    int JiggleDirection = 0;
    float JiggleMax = 4.0f;
    int Exploded = 0;
    float HintCounter = 0.0f, HintLength = 2000.0f;
    int HintX = -1, HintY = -1;
    int HintX2 = -1, HintY2 = -1;  // the gem the hinted one swaps with; -1 for a bonus item
    std::shared_ptr<TGameImage> CursorImage, BonusHighlightImage, BonusHighlightMidImage;
    std::shared_ptr<TGameChannel> LandChannel;
    int LandingCount = 0;  // landings heard: picks the landing thud's cosmetic pitch
    float IntroCounter = 0.0f, IntroLimit = 50.0f;
    int IntroColumn = 0;
    int NoMore = 0;
    float NoMoreCounter = 0.0f;
    int DiagonalMoves = 0;
    int DiagonalGauge = 0;
    float DiagonalGaugeMax = 5.0f;
    float DiagonalTextCounter = 0.0f;
    int DiagonalTextLength = 2000;
    // Where the keys are on the board, and the diagonal chord's lean so far.
    TBoardCursor KeyCursor;
    int ChordX = 0, ChordY = 0;
    int LastPointerX = -1, LastPointerY = -1;

    static std::unique_ptr<TGameGrid> Create(TBoard& board);
    virtual void Init();
    virtual void SetImages();
    // Lends the landing sound a channel of the board's pool, when the board plays sounds.
    virtual void ReserveLandChannel();
    virtual void Clear();
    virtual void CreateCells();
    // Reads level `level` from the levels folder ("<level>.txt"); 0 when the level cannot be
    // played (reported), -1 when its file cannot be read (left to the caller to tell: what
    // the player can do then is the screen's business).
    virtual int Load(int level);
    // Reads a level from its text into the rules and lays its cells out; `path` names it in
    // error reports.
    virtual int LoadFromText(const std::string& text, const std::string& path);
    virtual void FindEdges();
    virtual void Draw();
    // The two halves of Draw: the cells with their borders, bricks and armour, which stand
    // still while the board rests; then the gems and the selection over them.
    void DrawCells();
    void DrawPieces(TGemLayer gems = TGemLayer::All);
    virtual void Kill();

    // One logic update with the pointer and keys as they are now: the press goes to the
    // rules, the rules run, and what they report is shown.
    virtual void Manage(const TPointerInput& pointer = {}, const TBoardKeys& keys = {});
    // The keys' part of an update: the cursor moves, a pick or an arrow becomes the press the
    // mouse would make. 1 when the keys were taken (a cancel with nothing picked is not).
    int ManageKeys(const TBoardKeys& keys);
    void DrawKeyCursor();
    virtual int CheckMouse(const TPointerInput& pointer);
    // Ends the level now (the debug key), as when its last layer went; 1 when it started.
    virtual int LevelEndStart();
    virtual void RestorePointer();
    // Shows the next possible move (cycling through them all); 1 when a hint was shown.
    virtual int HintStart();
    virtual void HintEnd();

    // --- The diagonal gauge's "full" text clock ---
    virtual void DiagonalManage();

    // --- The pointer that shows a bonus waiting for its target ---
    virtual void SetBonusPointer(int type, int resume);
    // kind 2 puts a waiting bonus pointer away (the in-game menu opens), 3 brings it back.
    virtual void TogglePointer(int kind);
    virtual void InitPointerAnim();
    virtual void AnimatePointer();
    virtual void SetPointerFrame();

    // --- The flash that sweeps over the gems column by column ---
    virtual void SetupIntroFlash();
    virtual void IntroFlash();
    virtual void FlashColumn(int column);
    virtual void RandomFlash();

    // --- The dead board ---
    // 0 when the board has a move (the rules' move search).
    virtual int NoMoreMoves(int n);
    // True when nothing moves and nothing is about to (the rules' judgement).
    bool Settled() const;
    // The four-second end of a dead board: alarm and fade while it shakes, then it bursts.
    virtual void StartNoMoreMoves();
    // The shake, fade and flight of the dead board; `before` is the sequence's clock at the
    // start of the update.
    virtual void ManageNoMoreMoves(float before);

private:
    void FollowPointer(const TPointerInput& pointer);
    void PressAt(int x, int y);
};
