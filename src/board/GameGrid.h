#pragma once
#include <memory>
#include <string>

#include "board/PointerInput.h"
#include "rules/RulesLimits.h"

class TBoard;
class TGem;
class TGameImage;
class TGameSound;
class TGameChannel;
class TChannelArray;
class TSineCounter;

// The board of one level attempt: geometry, the level file's contents, the selection and
// swap state, the rule engine's counters and the board's pictures and sounds.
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
    float SwapTime = 200.0f;
    std::shared_ptr<TGem> SwapSource, SwapDest;
    int FailedMove = 0;
    std::unique_ptr<TSineCounter> glow, glow2;
    float JiggleOffset = 0.0f;
    int JiggleDirection = 0;
    float JiggleMax = 4.0f;
    int Exploded = 0;
    float HintCounter = 0.0f, HintLength = 2000.0f;
    int HintCurrent = 1;
    int HintX = -1, HintY = -1;
    int HintX2 = -1, HintY2 = -1;  // the gem the hinted one swaps with; -1 for a bonus item
    int DebugX = -1, DebugY = -1;
    int DebugX2 = -1, DebugY2 = -1;
    int HintGemType = 0;
    std::shared_ptr<TGameImage> CursorImage, BonusHighlightImage, BonusHighlightMidImage;
    std::shared_ptr<TGameSound> ClickSound, ClickReverseSound, InvalidSound, SwapSound, FailedSound,
        MatchSound, MatchNoBrickSound, LockedSound, UnlockSound, LandSound, HintSound, ExplodeSound,
        StarSound, BrushSound, BrushInvalidSound, PaintpotSound, HornSound, TornadoSound,
        SoundNoMore, SoundExplode;
    std::shared_ptr<TGameChannel> LandChannel;
    int WuzzetPlaying = 0;
    int ChimeStep = 0;     // clearings since the player's last move: the chime's cosmetic pitch
    int LandingCount = 0;  // landings heard: picks the landing thud's cosmetic pitch
    float IntroCounter = 0.0f, IntroLimit = 50.0f;
    int IntroColumn = 0;
    float FallCounter = 0.0f;
    int NoMore = 0;
    float NoMoreCounter = 0.0f;
    int MoveNeedsMatchFlag = 1;
    int DropGemsFlag = 1;
    int MakeNewGems = 1;
    int DiagonalMoves = 0;
    int DiagonalGauge = 0;
    float DiagonalGaugeMax = 5.0f;
    float DiagonalTextCounter = 0.0f;
    int DiagonalTextLength = 2000;
    float DiagonalReminderCounter = 0.0f, DiagonalReminderLength = 60000.0f;
    std::shared_ptr<TGameSound> SoundGaugeFull, SoundGaugeEmpty;
    int DynamicDebug = 0;

    static std::unique_ptr<TGameGrid> Create(TBoard& board);
    virtual void Init();
    virtual void SetImages();
    virtual void SetSounds();
    virtual void Clear();
    virtual void CreateCells();
    virtual void Centre();
    // Reads level `level` from the levels folder ("<level>.txt"); 0 when the level cannot be
    // played (reported), -1 when its file cannot be read (left to the caller to tell: what
    // the player can do then is the screen's business).
    virtual int Load(int level);
    // Reads a level from its text; `path` names it in error reports.
    virtual int LoadFromText(const std::string& text, const std::string& path);
    virtual void TopRowClear();
    virtual void TopRowYCalc();
    virtual void FindEdges();
    virtual void Draw();
    virtual void Kill();
    virtual void DeleteGem(int x, int y);

    // --- Selection, swapping, matching, falling ---
    virtual void CursorSet(int x, int y);
    virtual void CursorClear();
    // One logic update with the pointer as it is now.
    virtual void Manage(const TPointerInput& pointer = {});
    virtual int CheckMouse(const TPointerInput& pointer);
    virtual int DestroySquare(int x, int y);
    virtual void StartSwap();
    virtual void SwapManage();
    virtual void SwapGems();
    virtual void SwapReverse();
    virtual void ClearMatches();
    virtual int DoMatches(int test, int includeSwapping);
    virtual void ScoreSpriteCreate(int x, int y, int n, int wuzzet);
    virtual int DropGems();
    virtual void CheckTopRow();
    virtual int RemoveGold(int x, int y);
    virtual void LevelEndTest();
    virtual int LevelEndStart();
    virtual void PlayWuzzetSound();
    virtual void RestorePointer();
    // Shows the next possible move (cycling through them all); 1 when a hint was shown.
    virtual int HintStart();
    virtual void HintManage();
    virtual void HintEnd();

    // --- The diagonal gauge: its text and reminder clocks, and the swap that uses it up ---
    virtual void DiagonalManage();
    virtual void DiagonalUsed();

    // --- Bonus items: a click on a bonus that acts at once, a target for a selected
    // bonus, and the pointer that shows a bonus waiting for its target ---
    virtual void BonusClick(int x, int y);
    // The selected star, axe or key acts on [x, y]; 1 when the selection is over (0: the
    // axe refused a locked gem and stays selected).
    virtual int BonusTarget(int x, int y);
    virtual void SetBonusPointer(int type, int resume);
    // kind 2 puts a waiting bonus pointer away (the in-game menu opens), 3 brings it back.
    virtual void TogglePointer(int kind);
    virtual void InitPointerAnim();
    virtual void AnimatePointer();
    virtual void SetPointerFrame();
    // Destroys one gem as a bonus does (a lock is freed and the gem goes); 1 when it was
    // locked. A gem already exploding is left alone.
    virtual int DestroyGem(TGem& gem);

    // --- The flash that sweeps over the gems column by column ---
    virtual void SetupIntroFlash();
    virtual void IntroFlash();
    virtual void FlashColumn(int column);
    virtual void RandomFlash();

    // --- Move search ---
    // 0 when the board has a move; with n >= 1, the n-th move (TMoveSearch's order) is
    // noted for the hint (DebugX, DebugY, HintGemType). 1 when there is none (or no n-th).
    virtual int NoMoreMoves(int n);
    // The four-second end of a dead board: alarm and fade while it shakes, then it bursts.
    // True when nothing moves and nothing is about to: no swap, explosion, fall, pending
    // refill or tornado. Only then can the board be judged dead.
    bool Settled() const;
    virtual void StartNoMoreMoves();
    virtual void ManageNoMoreMoves();

    // Draws a bonus type for a cleared cell from the level's list; 0 for none.
    int DrawBonusType();
    // True when some gem on the board is locked.
    bool AnyGemLocked() const;
    // The first cell index whose gem is `gem`, or false.
    bool FindGem(const TGem* gem, int& x, int& y) const;
};
