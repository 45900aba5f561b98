#include "app/Game.h"
#include "resources/Assets.h"

#include <cmath>
#include <vector>

#include "app/GameSoundOutput.h"
#include "app/GameSpriteHost.h"
#include "app/GameWidgetHost.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/LoadingScreen.h"
#include "app/Paths.h"
#include "app/ProgramEnd.h"
#include "app/RunSession.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/RaiseRequest.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Platform.h"
#include "media/SaturatingAdd.h"
#include "persistence/ErrorMessage.h"
#include "persistence/SafeFile.h"
#include "resources/Color.h"
#include "resources/Languages.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

namespace {

bool IsPlayerInput(int id) {
    switch (id) {
    case EVENT_MOUSEMOVE: case EVENT_MOUSEDOWN: case EVENT_MOUSEUP: case EVENT_MOUSEWHEEL:
    case EVENT_KEYDOWN: case EVENT_KEYUP: case EVENT_KEYCHAR:
        return true;
    default:
        return false;
    }
}

// The games alive, oldest first: the newest one serves the layers below.
std::vector<TGame*> LiveGames;

// What the layers below read of `game` from now on: its widgets' view, its sprites' view, its
// sound output and its clock.
void InstallServices(TGame& game) {
    SetWidgetHost(game.WidgetHost.get());
    SetSpriteHost(game.SpriteView.get());
    SetSoundOutput(game.EffectOutput.get());
    SetResources(&game.Resources);
    game.Speed.SyncLogicClock();
}
}  // namespace

TGame::TGame()
    : SettingsStore(Settings, Paths, Resources,
                    {.playerSwitches =
                         [this](TSettings& saved) {
                             // A pause or the background turns music and speech off only for
                             // a while: the file keeps the player's own switches.
                             if (Pause.Playing()) return;
                             saved.Music = Audio.HeldMusic();
                             saved.Speech = Audio.HeldSpeech();
                         },
                     .restartTiming = [this] { FixedRateLogic->Init(); },
                     .languageChanged =
                         [this] {
                             // The one worded picture the game holds for the whole run: the
                             // pause overlay. (Screens load theirs afresh, and the asset owner
                             // files pictures by the file they came from.)
                             if (!Pause.Picture) return;
                             TAssets::SharedLoads forTheRun(Assets());
                             Pause.SetPicture(Assets().Picture(TAssetRequest::Localised("paused")));
                         }}),
      FixedRateLogic(std::make_unique<TFixedRateLogic>(Settings, Display)),
      ExitScreen(std::make_unique<TExitScreen>()),
      GameFade(std::make_unique<TGameFade>(*this)),
      Audio(Settings, Resources, *GameFade,
            [this](int markChanged) {
                SettingsStore.Update(markChanged);
                FixedRateLogic->Init();
            }),
      Display(Settings, {.saveSettings = [this](int markChanged) { SettingsStore.Update(markChanged); },
                         .restartTiming =
                             [this] {
                                 FixedRateLogic->Init();
                                 FixedRateLogic->HistoryClear();
                             },
                         .forgetButtons = [this] { Input.ClearButtons(); }}),
      Pause(Audio, *FixedRateLogic, Input),
      Speed(*FixedRateLogic, Display),
      DebugPanel(Settings, Display, *FixedRateLogic, Input),
      Mouse(std::make_unique<TMousePointer>(Input, Display, Settings)) {
    Settings.VersionNumber = GameVersion;
    Navigator = std::make_unique<TNavigator>(*GameFade, *ExitScreen, Audio.MusicChannel());
    FixedRateLogic->CalcMS();
    WidgetHost = std::make_unique<TGameWidgetHost>(*this);
    SpriteView = std::make_unique<TGameSpriteHost>(*this);
    EffectOutput = std::make_unique<TGameSoundOutput>(*this);
    LiveGames.push_back(this);
    InstallServices(*this);
}

TGame::~TGame() {
    std::erase(LiveGames, this);
    if (&Widgets() != WidgetHost.get()) return;  // another game's services are in place
    // A game made while another lives (the defaults read after a crash) hands the services
    // back to the newest game still alive; with none left the plain ones and clock return.
    if (!LiveGames.empty()) {
        InstallServices(*LiveGames.back());
        return;
    }
    SetWidgetHost(nullptr);
    SetSpriteHost(nullptr);
    SetSoundOutput(nullptr);
    SetResources(nullptr);
    DriveLogicClock() = TLogicClock{.Delta = Delta};
}

// --- Start-up and shut-down ---

void TGame::Init(int forcedSoundDriver, int) {
    FixedRateLogic->Label = "Ticks   ";

    if (FileType(Paths.SubPath) != FILETYPE_DIR) {
        if (!CreateDir(Paths.SubPath, true)) {
            ErrorMessage("Cannot create shared data folder " + Paths.SubPath, 1);
            return;
        }
    }
    // The data folder belongs to the player's own account here, so it needs no extra
    // access rights for other users.

    SettingsStore.Load();

    if (FileType(Paths.ProfilePath) != FILETYPE_DIR) {
        if (!CreateDir(Paths.ProfilePath, false)) {
            ErrorMessage("Cannot create shared profiles folder " + Paths.ProfilePath, 1);
            return;
        }
    }
    Display.SetFlipSync();

    // The audio driver: "None" (a driver that failed last time) falls back to the system's
    // wave output; any other stored name is tried as it is.
    static const char* const FORCED_DRIVERS[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software"};
    if (forcedSoundDriver >= 1 && forcedSoundDriver <= 3)
        Audio.ChangeSoundDriver(FORCED_DRIVERS[forcedSoundDriver - 1], 0);
    else
        Audio.ChangeSoundDriver(Settings.SoundDriver == "None" ? "FreeAudio" : Settings.SoundDriver, 0);
    DebugPanel.SystemName = OSName();
    FixedRateLogic->Create();
    Audio.OpenChannels();
}


void TGame::Kill() { Audio.Close(); }

// --- Keys and window state ---

int TGame::GameTerminated() {
    if (!TerminatedEvent) return 1;
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction()) return 1;  // the game vetoed it
    InstantExit = 1;
    return -1;
}

// --- Screens, loop, drawing ---

int TGame::Fading() { return GameFade->Active; }
void TGame::FadeOff() { NoFade = 1; }

int TGame::MainLogicLoop() {
    FixedRateLogic->Calc();
    if (NoTiming) FixedRateLogic->NumTicks = NoTimingTicks;
    DebugPanel.LogicTime.Start();
    const double ticks = FixedRateLogic->NumTicks;
    for (int i = 1; i <= static_cast<int>(std::floor(ticks)); ++i) {
        FixedRateLogic->SetDelta(1.0f);
        if (LogicWrapper() == -1) return -1;
    }
    const double remainder = std::fmod(ticks, 1.0);
    if (remainder > 0) {
        FixedRateLogic->SetDelta(static_cast<float>(remainder));
        if (LogicWrapper() == -1) return -1;
    }
    DebugPanel.LogicTime.Calc();
    return 1;
}

int TGame::LogicWrapper() {
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit) return -1;
    if (!Pause.Playing()) return 0;
    if (Notices.Manage(GraphicsOpen ? Assets().Fonts().Font20 : nullptr)) return 1;
    GameFade->Manage();
    if (!Fading() || GameFade->AllowAnim) {
        ScreenChange();
        if (InstantExit) return -1;
        CurrentTScreen->Logic();
        if (Settings.Fade == 0) ScreenChange();
    }
    return 1;
}

int TGame::DoPeekEvent() {
    Input.BeginUpdate();
    const unsigned padChanges = Input.Pad().Changes();
    while (PollEvent() != EVENT_NONE) {
        const TEvent& event = CurrentEvent();
        if (IsPlayerInput(event.id)) DecorPace.NoteInput(MilliSecs());
        switch (event.id) {
        case EVENT_MOUSEMOVE: {
            const TScreenPoint logical = Display.ToVirtual({event.x, event.y});
            Input.MovePointer(logical.x, logical.y);
            break;
        }
        case EVENT_APPTERMINATE:
        case EVENT_WINDOWCLOSE:
            TerminatedEvent = 1;
            break;
        case EVENT_APPSUSPEND:
            SuspendedEvent = 1;
            break;
        case EVENT_APPRESUME:
            SuspendedEvent = 0;
            break;
        default:
            Input.Take(event);
            break;
        }
    }
    // The controller wakes the drawing as keys do, but not for a stick drifting in its dead zone.
    if (Input.Pad().Changes() != padChanges) DecorPace.NoteInput(MilliSecs());
    // Paused or in the background nothing is played: a held direction waits to repeat.
    if (Pause.Playing()) Input.RepeatHeldPad(MilliSecs());
    // A suspend the window did not really undergo is cancelled. A replay takes the window's
    // answer from its recording.
    auto focused = [] { return CurrentMediaBackend() == MediaBackend::Real && WindowHasInputFocus(); };
    if (!Settings.FullScreen && Pause.Suspended && SuspendedEvent &&
        (RunSession ? RunSession->WindowFocus(false, focused) : focused()))
        SuspendedEvent = 0;
    // A copy started while this one runs asked for this window instead of its own.
    if (TakeRaiseRequest()) RaiseGameWindow();
    AudioPoll();  // notices a sound device that went away
    return 0;
}

int TGame::ScreenDraw() {
    DebugPanel.DrawTime.Start();
    if (!FrameWanted()) return RestFrame();
    if (!DecorFrameWanted()) return HeldFrame();
    Cls();
    if (CurrentTScreen) CurrentTScreen->Draw();
    Notices.Draw();
    if (!Fading()) Pause.Draw();
    GameFade->Draw();
    if (Fading()) Pause.Draw();
    // The pointer stays bright over a fade. In the background the system's own pointer
    // shows over the window instead.
    if (!Pause.Suspended) Mouse->Draw();
    RestPictureShown = Pause.Suspended;
    DebugPanel.DrawTime.Calc();
    DebugPanel.Draw({.screen = CurrentTScreen ? std::string_view(CurrentTScreen->name) : std::string_view(),
                     .fast = Speed.Fast(),
                     .slowMotion = Speed.SlowMotion(),
                     .timing = !NoTiming});
    return PostDraw();
}

int TGame::PostDraw() {
    // In full screen the flip itself makes the driver finish a frame it presents, so the
    // display does not run frames ahead of the input.
    return PresentFrame(Display.FlipSync);
}

void TGame::PumpEvents() {
    DoPeekEvent();
    if (TerminatedEvent && GameTerminated() == -1) EndProgram(this, RunSession);
}

void TGame::DrawPointer() { Mouse->Draw(); }

int TGame::PresentFrame(int sync) {
    if (RunSession) RunSession->BeforeFlip();
    Flip(sync);
    SettingsStore.NoteDisplayShown();
    if (RunSession) RunSession->AfterFlip();
    return 1;
}

void TGame::ShowLoadingIndicator() {
    if (LoadingScreen && GraphicsOpen) LoadingScreen->DrawLoading(1);
}

void TGame::ScreenChange() {
    if (!(GameFade->GetDone() == 1 && GameFade->Out == 1)) return;
    if (!CurrentTScreen->StopKill) {
        CurrentTScreen->Kill();
        Assets().EndScreen();
    }
    TScreen* const destination = Navigator->Destination();
    if (!destination) {
        ErrorMessage("Screen '" + CurrentTScreen->name + "' does not have a destination screen set!", 1);
        return;
    }
    LastTScreen = CurrentTScreen;
    if (Navigator->LeadsOut()) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen.get();
    } else {
        destination->PreStart();
    }
    Input.Clear();
}
