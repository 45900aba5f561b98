#include "program/ProgramEntry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/DataLocation.h"
#include "app/ErrorBox.h"
#include "app/FirstPicture.h"
#include "app/InstallLayout.h"
#include "app/LoadingScreen.h"
#include "app/Splashes.h"
#include "app/Game.h"
#include "app/GameScreenServices.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/InputScript.h"
#include "app/RunSession.h"
#include "app/ProgramEnd.h"
#include "app/Version.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/RaiseRequest.h"
#include "persistence/SafeFile.h"
#include "media/Files.h"
#include "media/DisplayLayout.h"
#include "media/Graphics.h"
#include "media/ImageCodec.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "resources/ProgramRandom.h"
#include "persistence/ErrorMessage.h"
#include "persistence/Profile.h"
#include "resources/ChannelArray.h"
#include "resources/Color.h"
#include "screens/GameLoader.h"
#include "screens/ScreenSet.h"
#include "resources/Assets.h"
#include "app/PointerSparkle.h"
#include "ui/Button.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr const char* SHARED_FOLDER = "Zorvane Games/Quellmarch";
constexpr const char* ALREADY_RUNNING = "Quellmarch is already running";
// How long a second copy waits for the running one to show its window: a game resting in the
// background notices the request within a quarter of a second.
constexpr int RAISE_ANSWER_MS = 3000;
constexpr int ALREADY_RUNNING_STATUS = 4;

// The save folder and the one that holds it must be the player's own: a folder someone else
// made could send the saves anywhere that user chooses.
std::string SaveFolderProblem(const std::string& folder) {
    const std::string parent = ExtractDir(folder.substr(0, folder.size() - 1));
    for (const std::string& path : {folder, parent}) {
        if (FileType(path) != FILETYPE_DIR) return "The folder for your progress could not be created: " + folder;
        if (!OwnedByThisUser(path))
            return "The folder " + path + " belongs to another user, so the game will not keep your progress there. "
                   "Remove it, or set XDG_DATA_HOME to a folder of your own.";
    }
    return "";
}

std::unique_ptr<TRunSession> session;
std::unique_ptr<TGame> game;
std::unique_ptr<TScreenSet> screens;
std::unique_ptr<TScreen> ownFirstScreen;
std::unique_ptr<TAssets> assets;
std::unique_ptr<TGameScreenServices> screenServices;
std::unique_ptr<TScreenContext> screenContext;
std::shared_ptr<TLoadingScreen> loadingScreen;

// The window closed (or the player quit with Ctrl+Q): the run in hand is kept, and during
// play the player's profile is saved once more.
int SaveProfileOnClose() {
    if (!screens) return 0;
    screens->ProgramClosing(game->CurrentTScreen);
    if (game->Players.Profile() && game->CurrentTScreen == &screens->Play) game->Players.Profile()->Save();
    return 0;
}

// The loading screen with its bar while every asset loads; it becomes the current screen
// and its "click here" leads on to the title, the title's music already playing.
void OpenThroughLoadingScreen() {
    loadingScreen = std::make_shared<TLoadingScreen>(*screenContext);
    game->LoadingScreen = loadingScreen;
    loadingScreen->SpecialLoad(shipped::LoadingBackground().name, "LoadingBar.png", shipped::LoadingText().name);
    // The music starts afresh with the piece the loader names.
    game->Audio.MusicNone();
    // Current while it loads, so that a run ended there tells how far the bar got.
    game->CurrentTScreen = loadingScreen.get();
    loadingScreen->LoadingBar->Centre(ScreenHeight - 70);
    loadingScreen->LoadingBar->Mode = 1;
    loadingScreen->LoadingY = ScreenHeight - 120;
    loadingScreen->SetSteps(LOADING_BAR_STEPS);
    // Where "Loading..." stood, above the full bar rather than over it.
    loadingScreen->SetClickHereButton("Localised/clickhere", "Localised/clickhereMO", "buttonMO", "buttonClick",
                                      ScreenHeight - 148);
    loadingScreen->ClickHereButton->SetShadow(1, 3.0f, 3.0f, 0.4f);
    loadingScreen->DrawFrame();
    loadingScreen->Destination = screens->First();
    screens->Title.OpenedFrom = loadingScreen.get();
    screens->Title.KeepMusicFrom.push_back(loadingScreen.get());
    const TGameLoad load = GameLoadSteps(screenContext->Assets, &screenContext->Audio);
    loadingScreen->RunLoader(load.steps, 1, load.pictures);
    loadingScreen->Start();
    game->Audio.MusicPlay(1, 0, 0);
    // A window opened behind another starts in the background (a replay asks its recording).
    if (!session->WindowFocus(true, WindowHasInputFocus)) game->SuspendedEvent = 1;
}

// Automated runs load the same assets behind the first picture, drawing nothing.
void LoadBehindFirstPicture() {
    TLoadingScreen silent(*screenContext);
    silent.LoadingBar->SetSteps(LOADING_BAR_STEPS);
    const TGameLoad load = GameLoadSteps(screenContext->Assets, nullptr);
    silent.RunLoader(load.steps, 0, load.pictures);
}

void OpenDisplay() {
    SetWindowTitle(GAME_TITLE);
    // The desktop's icon of the game, for window switchers that do not read the desktop entry.
    if (const auto file = Resources().Locate(shipped::WindowIcon()))
        if (const auto icon = LoadPixmap(*file)) SetWindowIcon(*icon);
    // The window opens at the size the player left it, or as large as the game when the
    // desktop has room; the game is scaled into it either way.
    int desktopW = 0, desktopH = 0, windowW = 0, windowH = 0;
    if (DesktopSize(desktopW, desktopH)) {
        game->Display.DesktopWidth = desktopW;
        game->Display.DesktopHeight = desktopH;
        if (!ChooseWindowSize(desktopW, desktopH, game->Settings.WindowedWidth, game->Settings.WindowedHeight, ScreenWidth,
                              ScreenHeight, windowW, windowH)) {
            Notify(GAME_TITLE,
                   "Cannot find a suitable resolution. Desktop Resolution= " + std::to_string(desktopW) + "x" +
                       std::to_string(desktopH),
                   true);
            std::exit(1);
        }
        SetOpeningWindowSize(windowW, windowH);
    }
    if (!Graphics(ScreenWidth, ScreenHeight, 0, game->Display.Hertz)) {
        Notify(GAME_TITLE, "The game window could not be opened.", true);
        std::exit(1);
    }
    // The window opens windowed and then takes the desktop when the settings ask for it.
    game->Display.ApplyDisplaySettings();
    game->Display.ClsColor = TColor::Create(0, 0, 0);
    game->Display.SetWindowCoords();
    game->Display.SetClientCoords();
}
}  // namespace

int RunGame(int argc, char** argv, const ProgramSetup& setup) {
    std::string error;
    auto options = ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quellmarch: %s\nTry 'quellmarch --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", RunOptionsUsage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("quellmarch %s\n", PROGRAM_VERSION);
        return 0;
    }

    // A malformed script ends the program before anything opens.
    std::vector<TScriptStep> script;
    if (!options->inputPath.empty()) {
        auto steps = LoadInputScript(options->inputPath, error);
        if (!steps) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        script = std::move(*steps);
    }
    // Files named on the command line are found from where the program was started.
    AnchorRelativePaths(*options, CurrentDir());
    // Data paths are relative to the folder that holds "Data", wherever the game is started from.
    const std::string dataFromProgram = setup.dataFromProgram.empty() ? DATA_FROM_PROGRAM : setup.dataFromProgram;
    const auto dataCandidates = DataRootCandidates(AppDir(), dataFromProgram, std::getenv("QUELLMARCH_DATA"));
    const auto dataRoot = FindDataRoot(dataCandidates);
    if (dataRoot && chdir(dataRoot->c_str()) != 0) std::perror("quellmarch: cannot enter the data folder");

    if (!MediaInit(options->headless ? MediaBackend::Headless : MediaBackend::Real)) {
        Notify(GAME_TITLE, MediaInitProblem(), true);
        return 1;
    }
    SetDrawInFull(options->noRest);
    // Errors appear as a system message until the display is open, then in the game window.
    SetErrorHandler([](const std::string& text, int fatal) { GameErrorHandler(text, fatal, game.get(), session.get()); });
    session = std::make_unique<TRunSession>(*options);
    if (!options->inputPath.empty()) session->SetScript(std::move(script));
    if (!session->Begin(error)) {
        std::fprintf(stderr, "quellmarch: %s\n", error.c_str());
        return 2;
    }

    const std::string root = UserDataRoot();
    if (root.empty()) {
        Notify(GAME_TITLE, "No home folder was found to keep your progress in. Set HOME or XDG_DATA_HOME.", true);
        return 1;
    }
    const std::string shared = root + SHARED_FOLDER + "/";
    CreateDir(shared, true);
    if (const std::string problem = SaveFolderProblem(shared); !problem.empty()) {
        Notify(GAME_TITLE, problem, true);
        return 1;
    }
    // A second copy ends here, before any window opens. Automated runs neither take nor
    // heed the lock: they must work beside a game the player has open.
    if (!options->headless) {
        const std::string lock = SingleInstanceLockPath(shared);
        if (!AcquireSingleInstanceLock(lock)) {
            // The player wants the game: the one already open comes to the front. Where it
            // cannot be asked (still loading, or too old to listen), say why nothing opens.
            if (AskRunningCopyToRaise(lock, RAISE_ANSWER_MS)) return 0;
            std::fprintf(stderr, "quellmarch: %s\n", ALREADY_RUNNING);
            Notify(GAME_TITLE, ALREADY_RUNNING, false);
            return ALREADY_RUNNING_STATUS;
        }
        ListenForRaiseRequests(lock);
        // Only the copy holding the lock saves here, so what a killed save left is litter.
        RemoveStaleTemporaries(shared);
        RemoveStaleTemporaries(shared + "profiles");
    }
    if (!dataRoot) {
        SetErrorLogFolder(shared);
        ErrorMessage(MissingDataMessage(dataCandidates), 1);
        return 1;
    }

    SetWindowTitle(GAME_TITLE);
    GraphicsOpen = 0;

    SeedRnd(session->Seed(static_cast<int>(MilliSecs())));
    game = std::make_unique<TGame>();
    game->RunSession = session.get();
    session->Observe(game.get());
    game->Notices.ListenForSaveFailures();
    game->Paths.SetSubPathWrapper(SHARED_FOLDER);
    game->SettingsStore.CheckGoodExit();
    game->Init(0, 1);

    // These switches start off at every start, whatever the file says.
    game->Settings.PortalSplash = 0;
    game->Settings.Region = 0;
    game->Settings.SubRegion = 0;
    game->SettingsStore.Update(0);

    game->Audio.ChannelsCreate(16);
    game->DebugPanel.X = 5;
    game->DebugPanel.Y = 95;
    game->MaxLevels = 50;
    game->IgnoreFrameworkKeys = 1;
    game->IgnoreDebugKey = 1;
    // The debug switch (the board's level keys), for tests and level designers, from the
    // command line or the settings; the panel shows only the frame rate.
    if (options->debug || game->Settings.DebugSetting) {
        game->DebugPanel.On = 1;
        game->DebugPanel.FPSOnly = 1;
    }

    assets = std::make_unique<TAssets>();
    SetAssets(assets.get());
    TAssets::SharedLoads forTheRun(*assets);
    game->Audio.SetEscapeSound("buttonclick");
    assets->LoadFonts(TAssetRequest::Font(shipped::GameFont().name, 0));
    // Dimmed under this picture the game shows it is paused, by P or in the background.
    game->Pause.SetPicture(assets->Picture(TAssetRequest::Localised("paused")));
    game->Players.LoadHighScores();

    screenServices = std::make_unique<TGameScreenServices>(*game);
    screenContext = std::make_unique<TScreenContext>(screenServices->Context(*assets));
    screens = std::make_unique<TScreenSet>(*screenContext);
    screens->Play.LevelFile = options->levelFile;
    screens->Play.StartLevel = options->level;
    // Our own programs that run the game's loop may open on a screen of their own.
    if (setup.firstScreen) ownFirstScreen = setup.firstScreen(*screenContext);
    game->TerminatedUserFunction = SaveProfileOnClose;

    // A player comes in through the splashes and the loading screen; automated runs open
    // on their first screen as soon as the game is loaded.
    const bool intro = !ownFirstScreen && PlaysIntro(*options);
    TFirstPicture firstPicture;
    if (!intro) firstPicture.Load();
    OpenDisplay();
    GraphicsOpen = 1;
    if (!intro) {
        firstPicture.Show();
        firstPicture.Release();
    }
    const int seed = session->Seed(static_cast<int>(MilliSecs()));
    SeedRnd(seed);
    screens->Play.RunSeed = seed;
    HideMouse();
    // The game's own pointer, with its trail of sparks, takes the system pointer's place.
    game->Mouse->Load(*assets, "pointer");
    assets->Picture(TAssetRequest::Picture("pointer"));
    assets->Picture(TAssetRequest::Picture("particle1").AsDecoration());
    game->Mouse->ParticleFunc = [&settings = game->Settings](TMousePointer& mouse) {
        PointerSparkle(mouse, settings.Particles);
    };

    if (intro) {
        StartSplashes(*screenContext);
        OpenThroughLoadingScreen();
    } else {
        if (!ownFirstScreen) LoadBehindFirstPicture();
        (ownFirstScreen ? ownFirstScreen.get() : screens->First())->PreStart();
    }
    game->Input.Clear();
    game->DebugPanel.Reset();
    game->FixedRateLogic->Init();
    game->NoTimingTicks = 3;

    for (;;) {
        if (game->MainLogicLoop() == -1) EndProgram(game.get(), session.get());
        game->ScreenDraw();
    }
}
