#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "board/Board.h"
#include "screens/BoardPointerLook.h"
#include "screens/GameMenu.h"
#include "screens/HintScroll.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/Player.h"
#include "screens/RunSummary.h"
#include "screens/StillLayer.h"
#include "sprites/Counter.h"

class TAnimation;
class TButton;
class TGameImage;
class TGameSound;
class TGameText;
class TSprite;
class TGameFinishedScreen;
class TGameOverScreen;

// The game screen: it plays the current player's run level after level, each on its
// chapter's background and music. A won level ends with the outro and the results scroll,
// which advances the run and saves the profile, then leads on (to the next level, or to the
// closing page after the last one); a dead board or giving up ends the run on the game-over
// screen. The heads-up display (score, level, time, the diagonal gauge, the Menu and Hint
// buttons and the status texts) lives in PlayScreenHud.cpp and PlayScreenGauge.cpp.
class TPlayScreen : public TScreen, public TBoardHost {
public:
    static constexpr float DiagonalGaugeX = 330.0f, DiagonalGaugeY = 27.0f;
    static constexpr float MenuY = 8.0f;  // the Menu and Hint buttons' row

    TPlayer Player;
    int Chapter = 0;
    float OutroCounter = 0.0f;  // ticks left of the level's outro; 0 = none
    float OutroLength = 0.0f;
    int RestartPending = 0;
    // The level's target was met: the run has moved on to the next level and is saved, so
    // nothing the player does from here on can lose the won level.
    int LevelWon = 0;
    // The campaign level's file could not be read: the player is told and sent to the map,
    // the run kept as it was.
    int LevelUnreadable = 0;
    TLevelResults WonResults;  // the won level's figures, shown once the outro is over
    TPlayer WonRun;            // the run as saved when the level was won
    // The run was lost by giving up (not by a dead board); the game-over screen says which.
    int GaveUp = 0;
    // The lost run went to the game-over screen, which closes it.
    int LostRunHandedOver = 0;
    TBoard Board;
    std::string LevelFile;  // a level file played instead of the campaign's levels
    int StartLevel = 0;     // the run starts at this level instead of the profile's (0: no)
    // The run's seed: the same seed and the same moves play the same game.
    int RunSeed = 0;

    // The results scroll over the board after a won level.
    TLevelCompleteScreen LevelComplete;
    // The scroll that teaches a feature the first time the player meets it. A run started
    // on a level from the command line (for tests and for trying a level) plays without.
    THintScroll HintScroll;
    int HintsOn = 1;
    float HintShowCounter = 0.0f;  // ticks since the last clearing
    std::shared_ptr<TGameSound> StartSound;
    // Where the run leads: after the results scroll (none: straight into the next level),
    // after the last level, after a lost run, and on Escape (none: the program ends).
    TScreen* AfterLevelComplete = nullptr;
    TGameFinishedScreen* GameFinished = nullptr;
    TGameOverScreen* GameOverScreen = nullptr;
    TScreen* EscapeDestination = nullptr;
    // The pause menu (Escape or the Menu button) and the screens its choices lead to; the
    // game waits underneath and goes on where it was when the player comes back.
    TGameMenu GameMenu;
    TScreen* OptionsScreen = nullptr;
    TScreen* HelpScreen = nullptr;

    std::shared_ptr<TGameImage> GaugeStreakImage, GaugeSparkleImage;  // "particle11", "particle1"
    std::shared_ptr<TGameImage> BrickRoad, UI, TimeImage, LevelImage, XActive1Image, XActive2Image, XInactiveImage;
    float DiagonalGaugeParticleCounter = 0.0f;
    int DiagonalGaugeParticleCounterMax = 20;  // ticks between sparkles of the full gauge
    std::shared_ptr<TAnimation> IntroAnim;
    std::shared_ptr<TSprite> Go, WellDone;
    std::shared_ptr<TGameSound> SoundGaugeFull, SoundInvalid;
    std::shared_ptr<TButton> MenuButton, HintButton;
    std::shared_ptr<const TGameText> Text;
    std::string GaugeFullText, NoMoreText;
    std::vector<float> HintPoly;  // the hint arrow's corners, reused from frame to frame
    TStillLayer BoardLayer;       // the background and the cells, kept while the board rests

    explicit TPlayScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    // Coming back from another screen (StopInit) resumes the level in play.
    void CoreStart() override;
    void Kill() override;
    int SetEscDestination() override;
    // Escape is the Menu button's key in every state of the board.
    void Logic() override;
    void Draw() override;
    // "board DIGEST": the rule state of the board, the same for the same seed and moves.
    void TraceState(std::ostream& out) const override;
    std::uint64_t StateDigest() const override { return Board.Digest(); }
    std::string TraceSummary() const override;
    // Ctrl+Q quits the program as the window's close would. With the debug switch on, Q
    // (or Ctrl+Q) gives up instead, R restarts the level, J finishes it and G fills the gauge.
    void SpecificKeys() override;
    // The level is in play and its board at rest, with nothing over it but the HUD.
    bool AtRest() override;
    // At rest only the gem under the pointer swells, bonus items play their loops, creatures
    // blink and the clock turns: eight pictures a second show them as ten do, for less.
    int RestHertz() const override { return 8; }

    // The run of the current player, from the profile.
    virtual void GameStart();
    // One update of the board and its overlays.
    virtual void PlayLogic();
    void CancelPickByEscape();
    virtual void LevelStart();
    // The level's board from the campaign, or from the level file being tried.
    // 1 loaded; 0 not playable (reported); -1 the campaign level's file unreadable (reported).
    virtual int LevelLoad();
    void LeaveUnreadableLevel();
    virtual void ClearCounters();
    virtual void IntroCheck();
    // The outro is over: the results scroll shows the won level's figures.
    virtual void NextLevelEnd();
    // The level is won: the run moves on to the next level (or, after the last one, is
    // cleared for a new game) and the profile is saved. The won level's figures.
    virtual TLevelResults CompleteLevel();
    // The player clicked on after the results scroll: the next level, or the last page.
    virtual void LeadOn();
    // The music of the level's chapter.
    static std::string ChapterMusic(int chapter);
    static int ChapterOf(int level) { return (level - 1) / 5 + 1; }
    // The death sequence ended the game (or the player left the dying board through the
    // pause menu): the game-over screen follows and closes the run.
    virtual void GameOver();
    // The run as it stands, for the game-over screen and the high-score table.
    TRunSummary RunSummary() const;
    // The program is closing: the run is kept as leaving would keep it, and a run that has
    // ended is closed at once (a lost run reset, a qualifying score entered under the
    // player's own name, since no name can be asked for now).
    virtual void ProgramClosing();
    // Gives up: the run is lost as on a dead board.
    virtual void GiveUp();
    // Keeps the run in the profile as it stood when the level in play began.
    virtual void SaveRun();
    // Keeps the run as a player leaving now expects: a won level stays won (it was saved
    // when it was won), otherwise the level in play starts again next time. A lost run is
    // closed by the game-over screen or ProgramClosing.
    virtual void SaveForLeaving();
    // The pause menu's update; true while it holds the board still.
    virtual bool GameMenuManage();
    // Leaves for `screen` (options, help), which comes back here with the level as it was.
    virtual void VisitScreen(TScreen* screen);
    // Save and Exit: the run is kept and the board is left.
    virtual void SaveAndExit();
    // The pause menu may open (by the Menu button or Escape): the level is in play or its
    // board is dying, past its "go", not in its outro, not under the results.
    bool GameMenuMayOpen() const;
    // The Menu and Hint buttons (and H for Hint), once the intro is over.
    virtual void MenuManage();
    virtual void HintPressed();
    // The level's fanfare ("levelstart").
    virtual void PlayStartSound();
    // The hint scroll for `hint`, once per player; 1 when it opens.
    virtual int OfferHint(int hint);
    // The hint of the level's new feature (levels 1..8); 1 when it opens.
    virtual int LevelHint();
    // After 20 seconds without a clearing, the tutorial on the Hint button.
    virtual void HintButtonTutorial();

    // --- The diagonal gauge and the heads-up display ---
    virtual void HUDEffects();
    void GaugeFull() override;
    virtual void GaugeSparkle(float x, float y);
    virtual float GetHUDY();
    virtual void HUDDraw();
    virtual void BrickRoadDraw();
    virtual void StatusTextDraw();
    virtual void XDraw(float y);
    virtual void DiagonalTextDraw();
    // The Hint button's answer on the board: both gems of the move framed, an arrow between.
    virtual void HintMarkDraw();
    virtual void ScoreDraw(float x, float y);
    virtual void LevelDraw(float x, float y);
    // The cells that still hold a brick (under vines or not): the level is won at 0.
    int BricksLeft() const;
    virtual void BricksDraw(float x, float y);
    virtual void TimeDraw(float x, float y);
    // 0 -> 1 over the outro's first 1500 ms, in which the HUD leaves the screen; 0 without one.
    float OutroSlide() const;

    // --- TBoardHost ---
    void ScoreAdd(int points) override { Player.ScoreAdd(points); }
    void KillsAdd(int n) override { Player.KillsAdd(n); }
    void WuzzetFreed() override { Player.WuzzetFreed(); }
    // Restarts the Hint button's clock; with a few brick layers left, a hint about them.
    void ClearingDone(int brick) override;
    int PlayerLevel() override { return Player.Level; }
    bool LevelMayEnd() override;
    int NextLevel() override;
    int OutroRunning() override { return OutroCounter > 0 ? 1 : 0; }
    // The player loses (a dead board, or giving up): every life goes and the death
    // sequence starts with the board's burst.
    void Quit() override;
    void DeadBoardFade(float share) override;
    void RestartLevel() override;
    void GaugeStreak(float x, float y, int n) override;
    void PointerCarry(const std::shared_ptr<TImage>& strip, int frame) override;
    void PointerCarriedFrame(const std::shared_ptr<TImage>& strip, int frame) override;
    void PointerPlain(bool carrying) override;

private:
    // The bonus pointer's pictures, made for each board (the small pointer is read once per board).
    TBoardPointerLook& PointerLook();
    std::unique_ptr<TBoardPointerLook> pointerLook_;
};
