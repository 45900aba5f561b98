#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"
#include "board/BoardHost.h"
#include "screens/Player.h"
#include "sprites/Counter.h"

class TAnimation;
class TButton;
class TGameImage;
class TGameSound;
class TGameText;
class TSprite;

// The game screen as far as it goes for now: it plays the current player's run level after
// level on the chapter's background. A won level advances the run and saves the profile
// (after the last level the run starts over); a dead board ends the game, which resets the
// run in the profile, enters a qualifying score in the high-score table and starts a new
// run. It stands in for the full level flow (map, level-complete scroll, game over); the
// heads-up display (score, level, time, the diagonal gauge, the Menu and Hint buttons and
// the status texts) is the game screen's own and lives in PlayScreenHud.cpp and
// PlayScreenGauge.cpp.
class TPlayScreen : public TScreen, public TBoardHost {
public:
    static constexpr float DiagonalGaugeX = 330.0f, DiagonalGaugeY = 27.0f;
    static constexpr float MenuY = 8.0f;  // the Menu and Hint buttons' row

    TPlayer Player;
    int Chapter = 0;
    float OutroCounter = 0.0f;  // ticks left of the level's outro; 0 = none
    float OutroLength = 0.0f;
    int RestartPending = 0;

    std::shared_ptr<TGameImage> GaugeStreakImage, GaugeSparkleImage;  // "particle11", "particle1"
    std::shared_ptr<TGameImage> BrickRoad, UI, TimeImage, LevelImage, XActive1Image, XActive2Image, XInactiveImage;
    float DiagonalGaugeParticleCounter = 0.0f;
    int DiagonalGaugeParticleCounterMax = 20;  // ticks between sparkles of the full gauge
    TCounterList GaugeFillDelay;               // one counter per gauge point on its way
    std::shared_ptr<TAnimation> IntroAnim;
    std::shared_ptr<TSprite> Go, WellDone;
    std::shared_ptr<TGameSound> SoundGaugeFull, SoundInvalid;
    std::shared_ptr<TButton> MenuButton, HintButton;
    std::shared_ptr<TGameText> Text;
    std::string GaugeFullText, NoMoreText;

    TPlayScreen();
    void Load() override;
    void Start() override;
    void CoreStart() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    // Ctrl+Q gives up (the game is lost), Ctrl+R restarts the level, Ctrl+J finishes it.
    void SpecificKeys() override;

    // The run of the current player, from the profile.
    virtual void GameStart();
    virtual void LevelStart();
    virtual void ClearCounters();
    virtual void IntroCheck();
    // The outro is over: the run moves to the next level and the profile is saved.
    virtual void NextLevelEnd();
    // The death sequence ended the game.
    virtual void GameOver();
    // The Menu and Hint buttons (and H for Hint), once the intro is over.
    virtual void MenuManage();
    virtual void HintPressed();

    // --- The diagonal gauge and the heads-up display ---
    virtual void HUDEffects();
    virtual void GaugeFull();
    virtual void GaugeSparkle(float x, float y);
    virtual float GetHUDY();
    virtual void HUDDraw();
    virtual void BrickRoadDraw();
    virtual void StatusTextDraw();
    virtual void XDraw(float y);
    virtual void DiagonalTextDraw();
    virtual void ScoreDraw(float x, float y);
    virtual void LevelDraw(float x, float y);
    virtual void TimeDraw(float x, float y);
    // 0 -> 1 over the outro's first 1500 ms, in which the HUD leaves the screen; 0 without one.
    float OutroSlide() const;

    // --- TBoardHost ---
    void ScoreAdd(int points) override { Player.ScoreAdd(points); }
    void KillsAdd(int n) override { Player.KillsAdd(n); }
    void WuzzetFreed() override { Player.WuzzetFreed(); }
    int PlayerLevel() override { return Player.Level; }
    int NextLevel() override;
    int OutroRunning() override { return OutroCounter > 0 ? 1 : 0; }
    // The player loses (a dead board, or giving up): every life goes and the death
    // sequence starts with the board's burst.
    void Quit() override;
    void RestartLevel() override { RestartPending = 1; }
    void GaugeStreak(float x, float y, int n) override;
};
