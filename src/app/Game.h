#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/AudioDirector.h"
#include "app/DebugPanel.h"
#include "app/DecorPace.h"
#include "app/Display.h"
#include "app/FixedRateLogic.h"
#include "app/FrameLoop.h"
#include "app/GameFade.h"
#include "app/GamePaths.h"
#include "app/GameSpeed.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/NoticeBoard.h"
#include "app/PauseState.h"
#include "app/Screen.h"
#include "app/Settings.h"
#include "app/SettingsStore.h"
#include "app/TrackingVar.h"
#include "resources/ResourceRegistry.h"

class TSprite;
class TGameImage;
class TLoadingScreen;
class THighScoreList;
class TProfile;
class TGameWidgetHost;
class TGameSpriteHost;
class TGameSoundOutput;
class TRunSession;

// The one application object: settings, display state, logic timer, screen machinery,
// paths, the audio director, pause and focus, framework keys and the debug panel.
class TGame : public TFrameLoop {
public:
    TGame();
    ~TGame() override;

    // What the settings file holds. Music and speech here are the switches as they are now:
    // a pause or the background turns them off for a while (see PausedMusicState).
    TSettings Settings;
    TScreen* CurrentTScreen = nullptr;
    TScreen* LastTScreen = nullptr;
    int FadeOnExit = 1;
    int NoTiming = 0;
    int NoTimingTicks = 1;
    // Where every read-only data file lies: the folder table under the data folder found at
    // start-up. Installed for the layers below as Resources() while this game lives.
    TResourceRegistry Resources;
    // The data folders in Resources, and the shared folder the game writes to.
    TGamePaths Paths{Resources};
    // The settings file and its start-up markers in the shared folder.
    TSettingsStore SettingsStore;
    int FadeMusic = 1;
    int InstantExit = 0;
    int NoFade = 0;
    int RestPictureShown = 0;  // the background's paused picture is on screen
    int BlockKeys = 0;
    int MaxLevels = 10;
    int TerminatedEvent = 0;
    int (*TerminatedUserFunction)() = nullptr;
    int SuspendedEvent = 0;
    int IgnoreEscapeKey = 0, IgnoreFrameworkKeys = 0, IgnorePauseKey = 0, IgnoreDebugKey = 0;
    std::unique_ptr<TFixedRateLogic> FixedRateLogic;
    std::shared_ptr<TLoadingScreen> LoadingScreen;
    std::unique_ptr<TScreen> ExitScreen;
    std::unique_ptr<TGameFade> GameFade;
    // Music, effects and speech: the only code that sets what the player hears.
    TAudioDirector Audio;
    // The window, its switches and the mapping of its pixels to the logical screen.
    TDisplay Display;
    // Leads from screen to screen behind GameFade.
    std::unique_ptr<TNavigator> Navigator;
    // The player's input for the update in progress, made from the events as it starts.
    TInputSnapshot Input;
    // Pause and the background, and the dimmed picture that shows them.
    TPauseState Pause;
    // Fast mode and slow motion, on the debug keys.
    TGameSpeed Speed;
    // Timings and the state of the parts above over every frame, shown by the debug switch.
    TDebugPanel DebugPanel;
    std::unique_ptr<TMousePointer> Mouse;
    // The widgets' view of this application (pointer, keys, fade, sounds); installed while it lives.
    std::unique_ptr<TGameWidgetHost> WidgetHost;
    // What sprites and sound effects ask of this application; installed while it lives.
    std::unique_ptr<TGameSpriteHost> SpriteView;
    std::unique_ptr<TGameSoundOutput> EffectOutput;
    // The run as the automation options shape it (clock, replay, saved frames, trace), which
    // every flip passes through; the program hands it over, tests may leave it out.
    TRunSession* RunSession = nullptr;
    std::shared_ptr<THighScoreList> HighScores;
    std::shared_ptr<TProfile> CurrentProfile;

    // --- Start-up and shut-down ---
    void Init(int forcedSoundDriver, int flag);
    void Kill();

    // A message over every screen; play waits while one is open.
    TNoticeBoard Notices;

    // --- Players and the high-score table (GameProfiles) ---
    // Makes `name` the current player: a new profile for it, loaded (its file is created
    // when there is none), and the settings file remembers the name.
    void SelectProfile(const std::string& name);
    // The current player's profile, set up on first use: the player the settings name, or
    // a new player "Player" when they name none.
    std::shared_ptr<TProfile> StartCurrentProfile();
    // The table of the best runs in "quell.dat" in the shared data folder.
    void LoadHighScores();

    // --- Keys, window state ---
    int ReadKeys();
    int CheckWindow();
    int GameTerminated();

    // --- Screens, loop, drawing ---
    int Fading();
    void FadeOff();
    int MainLogicLoop();
    int LogicWrapper();
    int DoPeekEvent();
    int ScreenDraw();
    int PostDraw();
    void ScreenChange();
    // --- Screenshots (GameScreenshot) ---
    void TakeScreenshot();
    std::string ScreenshotPath() const;  // "YYYY-MM-DD HHNNSS screenshot.png" in SubPath
    // --- Resting while nobody can see the game move (GameRest) ---
    // 1 when this pass should draw and flip: the window is visible, and in the background
    // only until the paused picture is on screen.
    int FrameWanted();
    // How long a resting pass waits for the window system, in milliseconds.
    int RestTimeout();
    // A pass without drawing: waits for the window system instead of flipping.
    int RestFrame();
    // 0 when the screen only shows decoration and this pass falls between the frames that
    // decoration needs (DecorPace); HeldFrame then ends the pass without drawing.
    int DecorFrameWanted();
    int HeldFrame();
    TDecorPace DecorPace;
    // Flips the frame through the run session (frame count, screenshots, clock).
    // Every flip of the program goes through here.
    virtual int PresentFrame(int sync);  // virtual: a test counts the flips
    // The framework's own loops: the window read (closing it ends the program), the
    // pointer, a flip through PresentFrame.
    void PumpEvents() override;
    void DrawPointer() override;
    void Present(int sync) override { PresentFrame(sync); }
    int UsualSync() override { return Display.FlipSync; }
    TRunSession* Run() override { return RunSession; }
    // A screen about to read its files on entry shows the loading picture once (a cleared
    // screen, the loading text while music is on, the pointer), so the wait is not a frozen
    // frame. Only where the loading screen brought the player in.
    void ShowLoadingIndicator();
};
