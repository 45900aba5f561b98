#include "screens/PlayScreen.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>

#include "ui/InputSnapshot.h"
#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "resources/Assets.h"
#include "board/BoardEffects.h"
#include "board/BoardFill.h"
#include "board/BoardPictures.h"
#include "board/Bonus.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "media/Audio.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "persistence/Profile.h"
#include "resources/ChannelArray.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoreEntry.h"
#include "screens/KeysOnBoard.h"
#include "screens/PointerOnBoard.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

namespace {
constexpr int GAME_OVER_FADE_FADES = 3;  // the game-over fade is three standard fades long
constexpr int HINT_TUTORIAL_MS = 20000;  // without a clearing, the Hint button is explained
constexpr int FEW_BRICKS = 3;            // brick layers left when the hint about them comes

bool ControlHeld(const TInputSnapshot& input) {
    return input.KeyDown(KEY_LCONTROL) || input.KeyDown(KEY_RCONTROL) || input.KeyDown(KEY_CONTROL);
}

// The music piece of each chapter.
constexpr int CHAPTER_MUSIC[10] = {3, 2, 1, 4, 3, 5, 2, 1, 4, 3};

std::shared_ptr<TButton> HudButton(const std::string& name, float x) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, name + "MO", "buttonMO", "buttonclick");
    button->MoveTo(x, TPlayScreen::MenuY);
    return button;
}
}  // namespace

TPlayScreen::TPlayScreen(TScreenContext& context)
    : TScreen(context), LevelComplete(context), HintScroll(context), GameMenu(context) { name = "game"; }

std::string TPlayScreen::ChapterMusic(int chapter) {
    const int index = chapter >= 1 && chapter <= 10 ? chapter - 1 : 0;
    return "level" + std::to_string(CHAPTER_MUSIC[index]) + ".ogg";
}

void TPlayScreen::Load() {
    Context().Host.ShowLoadingIndicator();
    LevelComplete.Load();
    GameMenu.Load();
    HintScroll.Load();
    LoadBoardPictures();
    LoadBoardSounds();
    Board.Art = TBoardArt::From(Context().Assets);
    Board.Seed(RunSeed);
    Board.CreateChannels();
    UI = Context().Assets.Picture(TAssetRequest::Picture("UI", 0));
    BrickRoad = Context().Assets.Picture(TAssetRequest::Picture("BrickRoad", 0));
    TimeImage = Context().Assets.Picture(TAssetRequest::Picture("Time"));
    LevelImage = Context().Assets.Picture(TAssetRequest::Picture("Level"));
    XInactiveImage = Context().Assets.Picture(TAssetRequest::Picture("XInactive"));
    XActive1Image = Context().Assets.Picture(TAssetRequest::Picture("XActive1"));
    XActive2Image = Context().Assets.Picture(TAssetRequest::Picture("XActive2"));
    Go = TSprite::Create(Context().Assets.Picture(TAssetRequest::Localised("go")), ScreenWidth / 2.0f, 0.0f);
    WellDone = TSprite::Create(Context().Assets.Picture(TAssetRequest::Localised("welldone")), ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    GaugeStreakImage = BoardImage("particle11");
    GaugeSparkleImage = BoardImage("particle1");
    SoundGaugeFull = Board.Art.SoundGaugeFull;
    SoundInvalid = Board.Art.InvalidSound;
    StartSound = Context().Assets.Sound(TAssetRequest::Sound("levelstart"));
    IntroAnim = TAnimation::Create(1000);
    // The pair sits side by side at the right end of the bar, clear of the score, gauge,
    // level and time panels.
    MenuButton = HudButton("Menu", 656);
    HintButton = HudButton("Hint", MenuButton->x + MenuButton->w + 2);
    Text = Context().Texts.Current();
    GaugeFullText = Text ? Text->FindString("Gauge Full") : "";
    NoMoreText = Text ? Text->FindString("No More Moves") : "";
}

void TPlayScreen::Start() {
    TScreen::Start();
    // The run is known now: its chapter gives the picture and the music. A level file of
    // its own is played in the first chapter's setting.
    Chapter = LevelFile.empty() ? ChapterOf(Player.Level) : 1;
    ImageLoad("bg" + std::to_string(Chapter) + ".jpg", 0, 1);
    Context().Audio.LoadMusic(ChapterMusic(Chapter));
    Context().Audio.PlayMusic(true);
    Board.SetHost(this);
    LevelStart();
}

void TPlayScreen::CoreStart() {
    const bool resuming = StopInit != 0;
    BoardLayer.Forget();  // the display may have changed while another screen showed
    TScreen::CoreStart();
    ResetStops();
    // Back from another screen the level goes on where it was; only a fresh start reads
    // the run from the profile.
    if (!resuming) GameStart();
    // Escape is the Menu button's key here; nothing on the board leaves it directly.
    Context().Host.IgnoreEscapeKey(true);
}

void TPlayScreen::GameStart() {
    Player.InitStats();
    Player.ReadProfile(Context().Players.StartProfile(), 0);
    HintsOn = StartLevel > 0 || !LevelFile.empty() ? 0 : 1;
    GaveUp = 0;
    LostRunHandedOver = 0;
    if (StartLevel > 0) {
        Player.Level = StartLevel;
        Player.Unlocked = std::max(Player.Unlocked, StartLevel);
        StartLevel = 0;
        // As if the level had been chosen on the map: the run is kept at it.
        Player.WriteProfile(Context().Players.Profile());
    }
}

int TPlayScreen::SetEscDestination() {
    // The game screen keeps Escape for itself; this is only a fallback.
    SaveForLeaving();
    Context().Navigator.SetDestination(EscapeDestination);
    return 0;
}

void TPlayScreen::SaveForLeaving() {
    if (LevelWon || !Player.Alive || LevelComplete.Active) return;
    SaveRun();
}

void TPlayScreen::ProgramClosing() {
    if (!Board.Grid) return;  // no level here (the screen was left)
    if (!Player.Alive) {
        // The game-over screen will not come: the lost run is closed here.
        THighScoreEntry::CloseLostRun(Context().Players.Profile(), Context().Players.HighScores(), RunSummary());
        LostRunHandedOver = 1;
        return;
    }
    if (LevelWon) {
        // After the last level the finished run still waits for its place in the table.
        if (WonResults.GameFinished) THighScoreEntry::EnterUnasked(Context().Players.HighScores(), RunSummary());
        return;
    }
    SaveForLeaving();
}

bool TPlayScreen::GameMenuMayOpen() const {
    // As the Menu button: not in the level's "go" nor its outro, nor under the results.
    const bool intro = IntroAnim && IntroAnim->Active;
    return !LevelComplete.Active && Board.Grid && !intro && OutroCounter <= 0 && !LevelWon;
}

bool TPlayScreen::GameMenuManage() {
    if (Context().Host.Fading()) return GameMenu.Active != 0;
    switch (GameMenu.Manage(GameMenuMayOpen(), !Player.Alive)) {
    case TGameMenu::Result::Opened:
        // A bonus item waiting for its target is put away while the menu is up.
        Board.Grid->TogglePointer(2);
        break;
    case TGameMenu::Result::Closed:
        Board.Grid->TogglePointer(3);
        break;
    case TGameMenu::Result::Options:
        VisitScreen(OptionsScreen);
        break;
    case TGameMenu::Result::Help:
        VisitScreen(HelpScreen);
        break;
    case TGameMenu::Result::SaveAndExit:
        // A lost run is not saved as it was: it ends on the game-over screen.
        if (Player.Alive) SaveAndExit();
        else GameOver();
        break;
    case TGameMenu::Result::RestartLevel:
        if (Player.Alive) {
            Board.Grid->TogglePointer(3);
            RestartPending = 1;
        }
        break;
    case TGameMenu::Result::GiveUp:
        Board.Grid->TogglePointer(3);
        GiveUp();
        break;
    default:
        break;
    }
    return GameMenu.Active != 0;
}

void TPlayScreen::VisitScreen(TScreen* screen) {
    if (!screen) return;
    // The level waits here as it is: no kill on leaving, no fresh start on coming back.
    StopKill = 1;
    StopInit = 1;
    screen->Destination = this;
    Context().Navigator.GoTo(screen, {.fadeMusic = false});
}

void TPlayScreen::SaveAndExit() {
    SaveForLeaving();
    GameMenu.Active = 0;
    Context().Navigator.GoTo(EscapeDestination);
}

void TPlayScreen::Kill() {
    // A lost run that never reached the game-over screen is closed all the same.
    if (Board.Grid && !Player.Alive && !LostRunHandedOver) {
        THighScoreEntry::CloseLostRun(Context().Players.Profile(), Context().Players.HighScores(), RunSummary());
        LostRunHandedOver = 1;
    }
    BoardLayer.Forget();
    LevelComplete.Kill();
    GameMenu.Kill();
    HintScroll.Kill();
    Board.SetHost(nullptr);
    ClearCounters();
    Board.Reset();
    MenuButton.reset();
    HintButton.reset();
    Go.reset();
    WellDone.reset();
    TScreen::Kill();
}

void TPlayScreen::ClearCounters() {
    if (IntroAnim) {
        IntroAnim->Active = 0;
        IntroAnim->Counter = 0;
    }
    DiagonalGaugeParticleCounter = 0;
    HintShowCounter = 0;
}

void TPlayScreen::LevelStart() {
    RestartPending = 0;
    OutroCounter = 0;
    LevelWon = 0;
    Player.NewLevelStats();
    ClearCounters();
    if (MenuButton) MenuButton->MoveTo(MenuButton->x, MenuY);
    if (HintButton) HintButton->MoveTo(HintButton->x, MenuY);
    Board.Art.MidHandleGems(0);
    Board.NewGrid();
    pointerLook_.reset();
    const int loaded = LevelLoad();
    if (loaded <= 0) {
        Board.Gems = std::make_unique<TGemList>(Board);
        // An unreadable level leads back to the map (PlayLogic); a level without a playing
        // cell was reported, and the next one is played instead.
        if (loaded < 0) LevelUnreadable = 1;
        else OutroLength = OutroCounter = 1;
        return;
    }
    Player.Target = Board.Grid->Gold;
    FillGridWithMove(Board);
    Board.ClearParticles();
    Board.Bonuses.Clear();
    Board.Grid->RestorePointer();
    if (IntroAnim) IntroAnim->Start();
    else Board.Grid->SetupIntroFlash();
    // The level's fanfare waits for a hint scroll to close.
    if (!LevelHint()) PlayStartSound();
    Context().Timing.Init();
}

void TPlayScreen::PlayStartSound() {
    Context().Audio.PlayEffect(StartSound);
}

int TPlayScreen::OfferHint(int hint) {
    // One scroll at a time, and none over the end of a level or of the run: a hint offered
    // then stays unseen and comes again.
    if (!HintsOn || !LevelFile.empty() || LevelComplete.Active || OutroCounter > 0 || !Player.Alive ||
        (Board.Grid && Board.Grid->NoMore))
        return 0;
    return HintScroll.Offer(hint);
}

int TPlayScreen::LevelHint() {
    if (Player.Level < 1 || Player.Level > THintScroll::LEVEL_HINTS) return 0;
    // The first level teaches what wins a level before any item; its lion waits for the
    // player's first match (see ClearingDone).
    if (Player.Level == 1) return OfferHint(THintScroll::HINT_GOAL) || OfferHint(THintScroll::HINT_LION);
    return OfferHint(Player.Level - 1);
}

void TPlayScreen::HintButtonTutorial() {
    if ((IntroAnim && IntroAnim->Active) || OutroCounter > 0 || !Player.Alive || !Board.Grid || Board.Grid->NoMore)
        return;
    HintShowCounter += Delta;
    if (HintShowCounter < LogicClock().TicksForMs(HINT_TUTORIAL_MS)) return;
    HintShowCounter = 0;
    OfferHint(THintScroll::HINT_BUTTON);
}

void TPlayScreen::ClearingDone(int brick) {
    HintShowCounter = 0;
    if (Player.Level == 1 && OfferHint(THintScroll::HINT_LION)) return;
    // Only while layers are left: the last one ends the level.
    if (brick && Board.Grid && Board.Grid->Gold >= 1 && Board.Grid->Gold <= FEW_BRICKS)
        OfferHint(THintScroll::HINT_FEW_BRICKS);
}

bool TPlayScreen::LevelMayEnd() { return Player.Alive && OutroCounter <= 0 && !(IntroAnim && IntroAnim->Active); }

int TPlayScreen::NextLevel() {
    if (!LevelMayEnd()) return 0;
    OutroLength = OutroCounter = LogicClock().TicksForMs(4500);
    Player.NoChecks = 1;
    // The level is kept from this moment, whatever the player does during the outro.
    WonResults = CompleteLevel();
    LevelWon = 1;
    return 1;
}

void TPlayScreen::GiveUp() {
    if (!Player.Alive) return;
    GaveUp = 1;
    Quit();
}

void TPlayScreen::Quit() {
    Player.Lives = 0;
    if (!Player.Alive || Context().Host.Fading()) return;
    ClearCounters();
    Player.Die(Context().Players.Profile());
    Board.Grid->StartNoMoreMoves();
}

void TPlayScreen::DeadBoardFade(float share) {
    Context().Audio.SetMusicShare(share);
}

void TPlayScreen::RestartLevel() {
    RestartPending = 1;
    Context().Audio.PlayMusic(true);
}

TBoardPointerLook& TPlayScreen::PointerLook() {
    if (!pointerLook_) pointerLook_ = std::make_unique<TBoardPointerLook>(Context().Mouse, Context().Assets);
    return *pointerLook_;
}

void TPlayScreen::PointerCarry(const std::shared_ptr<TImage>& strip, int frame) { PointerLook().Carry(strip, frame); }

void TPlayScreen::PointerCarriedFrame(const std::shared_ptr<TImage>& strip, int frame) {
    PointerLook().CarriedFrame(strip, frame);
}

void TPlayScreen::PointerPlain(bool carrying) { PointerLook().Plain(carrying); }

int TPlayScreen::LevelLoad() {
    if (LevelFile.empty()) {
        const int loaded = Board.Grid->Load(Player.Level);
        if (loaded < 0) {
            const std::string path = Resources().Locate(shipped::Level(Player.Level)).value_or("");
            ErrorLogWrite("Error loading file " + path);
            // Not the end of the game: the run stays as saved and the map offers the levels
            // it has opened.
            Context().Host.TellPlayer("Level " + std::to_string(Player.Level) + " could not be read (" + path +
                                  "). Your game is kept: choose where to go on from the map. If this happens "
                                  "again, please reinstall the game.");
        }
        return loaded;
    }
    const auto text = LoadText(LevelFile);
    if (!text) {
        ErrorMessage("Error loading file " + LevelFile, 1);
        return 0;
    }
    if (!Board.Grid->LoadFromText(*text, LevelFile)) {
        // A level being tried out that cannot be played ends the program with its reason.
        ErrorMessage("The level file cannot be played: " + LevelFile, 1);
        return 0;
    }
    return 1;
}

void TPlayScreen::NextLevelEnd() {
    // The run as it was saved when the level was won.
    if (LevelWon && LevelFile.empty()) Player = WonRun;
    else Player.UpdateTotals();
    LevelComplete.Show(WonResults);
}

TLevelResults TPlayScreen::CompleteLevel() {
    TLevelResults results;
    results.Chapter = ChapterOf(Player.Level);
    results.SubLevel = (Player.Level - 1) % 5 + 1;
    results.Score = Player.Score - Player.LevelStartScore;
    results.Kills = Player.Kills;
    results.TimeTicks = Player.TimeTaken;
    // A level file being tried is no part of the campaign.
    if (!LevelFile.empty()) return results;
    // The screen goes on showing the level until the results; the saved run moves on now.
    WonRun = Player;
    WonRun.UpdateTotals();
    ++WonRun.Level;
    WonRun.Unlocked = std::max(WonRun.Unlocked, WonRun.Level);
    if (WonRun.Level > Context().Host.MaxLevels()) {
        // The campaign is won: the next run starts from the first level, with the whole map
        // open. The finished run's place in the table is asked for after the closing page.
        results.GameFinished = 1;
        TPlayer::ProfileGameOver(Context().Players.Profile(), 1);
    } else {
        WonRun.WriteProfile(Context().Players.Profile());
    }
    return results;
}

void TPlayScreen::LeadOn() {
    // The next level opens on its own chapter's picture and music.
    if (LevelComplete.Results.GameFinished && GameFinished) {
        GameFinished->SetFinishedRun(RunSummary());
        Context().Navigator.GoTo(GameFinished);
    } else Context().Navigator.GoTo(AfterLevelComplete ? AfterLevelComplete : this);
}

void TPlayScreen::SaveRun() {
    if (!Context().Players.Profile() || !LevelFile.empty()) return;
    // The level in play starts again next time, so its points are not kept.
    TPlayer run = Player;
    run.Score = Player.LevelStartScore;
    run.WriteProfile(Context().Players.Profile());
}

TRunSummary TPlayScreen::RunSummary() const {
    TRunSummary run;
    run.Name = Player.Name;
    run.Score = Player.Score;
    run.Level = std::min(Player.Level, Context().Host.MaxLevels());
    run.TotalKills = Player.TotalKills;
    run.TotalTimeTicks = Player.TotalTimeTaken;
    // Until the death sequence is over its level is not in the totals yet.
    if (!Player.Alive && Player.DeathCounter > 0) {
        run.TotalKills += Player.Kills;
        run.TotalTimeTicks += Player.TimeTaken;
    }
    run.GaveUp = GaveUp;
    run.Campaign = LevelFile.empty() ? 1 : 0;
    return run;
}

void TPlayScreen::GameOver() {
    GameMenu.Active = 0;
    const TRunSummary run = RunSummary();
    if (GameOverScreen) {
        GameOverScreen->Run = run;
        LostRunHandedOver = 1;
    }
    // The board fades out slowly with the music.
    Context().Navigator.GoTo(GameOverScreen ? GameOverScreen : static_cast<TScreen*>(this),
                          {.fades = GAME_OVER_FADE_FADES});
}

void TPlayScreen::SpecificKeys() {
    const bool debug = Context().Host.DebugKeys();
    if (!debug) {
        // The desktop's "quit": the run is kept as Save and Exit keeps it, and the program
        // ends as the window's close would end it.
        if (ControlHeld(Context().Input) && Context().Input.KeyHit(KEY_Q)) Context().Host.Close();
        return;
    }
    if (LevelComplete.Active || HintScroll.Active || GameMenu.Active) return;
    if (Context().Input.KeyHit(KEY_Q)) {
        GiveUp();
        return;
    }
    if (!Player.Alive || Context().Host.Fading()) return;
    if (Context().Input.KeyHit(KEY_R)) {
        Context().Input.Clear();
        RestartPending = 1;
    } else if (Context().Input.KeyHit(KEY_J) && Board.Grid && OutroCounter <= 0) {
        Board.Grid->LevelEndStart();
    } else if (Context().Input.KeyHit(KEY_G) && Board.Grid && OutroCounter <= 0) {
        // Fills the gauge at once, to try the diagonal swap without freeing five creatures:
        // the rules grant it, and their news reaches the screen as a full gauge's does.
        if (Board.Rules.FillGauge()) Board.TakeRulesEvents();
    }
}

void TPlayScreen::IntroCheck() {
    if (!IntroAnim || !IntroAnim->Active) return;
    // The sweep of light over the gems follows the "go".
    if (IntroAnim->Manage() && !IntroAnim->Active) Board.Grid->SetupIntroFlash();
}

void TPlayScreen::MenuManage() {
    if ((IntroAnim && IntroAnim->Active) || OutroCounter > 0 || LevelWon) return;
    if (MenuButton) MenuButton->Manage();
    if (HintButton) HintButton->Manage();
    if (MenuButton && MenuButton->Clicked) {
        MenuButton->Clicked = 0;
        GameMenu.Show(1, Player.Alive ? 0 : 1);
        Board.Grid->TogglePointer(2);
        return;
    }
    if (HintButton && HintButton->Clicked) {
        HintButton->Clicked = 0;
        HintPressed();
    } else if (Context().Input.KeyHit(KEY_H)) {
        if (HintButton) HintButton->PlayClick();
        HintPressed();
    }
}

void TPlayScreen::HintPressed() {
    if (!Board.Grid->HintStart()) Board.PlaySound(SoundInvalid);
}

void TPlayScreen::Logic() {
    Context().Host.IgnoreEscapeKey(true);
    // A controller's Start opens the menu on the board (and closes it again), where elsewhere
    // it presses Enter like A; the scrolls over the board keep it as Enter.
    TInputSnapshot& input = Context().Input;
    if (input.PadStartHits() > 0 && !LevelComplete.Active && !HintScroll.Active && input.KeyHit(KEY_ENTER))
        input.PutBack(KEY_ESCAPE);
    PlayLogic();
    // Escape is the Menu button's key: one that nothing took (in the level's "go" or its
    // outro, where the button is not offered) is dropped, not kept for later.
    Context().Input.KeyHit(KEY_ESCAPE);
}

void TPlayScreen::LeaveUnreadableLevel() {
    LevelUnreadable = 0;
    Context().Navigator.GoTo(AfterLevelComplete ? AfterLevelComplete : EscapeDestination);
}

void TPlayScreen::CancelPickByEscape() {
    // Escape lets go of a picked gem or a waiting item's aim before it would open the menu.
    if (GameMenu.Active || LevelComplete.Active || HintScroll.Active || !Board.Grid || Context().Host.Fading()) return;
    if (Board.Rules.mode != 1 || Context().Input.KeyPresses(KEY_ESCAPE) == 0) return;
    TBoardKeys cancel;
    cancel.cancel = true;
    if (Board.Grid->ManageKeys(cancel)) Context().Input.KeyHit(KEY_ESCAPE);
}

void TPlayScreen::PlayLogic() {
    if (LevelUnreadable) return LeaveUnreadableLevel();
    CancelPickByEscape();
    if (GameMenuManage()) return;
    if (LevelComplete.Active) {
        LevelComplete.Manage();
        if (LevelComplete.LeadOn) {
            LevelComplete.LeadOn = 0;
            LeadOn();
        }
        return;
    }
    if (Context().Host.Fading()) return;
    if (HintScroll.Active) {
        // The board waits while the scroll is up; the level's fanfare follows its closing.
        if (HintScroll.Manage() && IntroAnim && IntroAnim->Active) PlayStartSound();
        return;
    }
    if (RestartPending) LevelStart();
    if (OutroCounter > 0) {
        OutroCounter -= Delta;
        if (OutroCounter <= 0) {
            OutroCounter = 0;
            NextLevelEnd();
            return;
        }
        // The music fades out in the outro's first second.
        const float left = OutroCounter, full = LogicClock().TicksForMs(4500);
        if (left > LogicClock().TicksForMs(3500))
            Context().Audio.SetMusicShare(1.0f - (full - left) / LogicClock().TicksForMs(1000));
        // Late in the outro the emptied board falls off the screen, gathering speed.
        if (OutroCounter < LogicClock().TicksForMs(2500)) {
            Board.Grid->yacc += 0.04f * Delta;
            for (int x = 0; x < Board.Grid->levelwidth; ++x)
                for (int y = 0; y < Board.Grid->levelheight; ++y) Board.Cells[x][y]->sy += Board.Grid->yacc * Delta;
        }
    }
    const int death = Player.Manage(OutroCounter > 0 || Board.Grid->TargetMet);
    // What was pressed while the player died does not reach the next life or the end.
    if (death != 0) Context().Input.Clear();
    if (death < 0) {
        GameOver();
        return;
    }
    if (death > 0 && IntroAnim) IntroAnim->Start();
    MenuManage();
    if (GameMenu.Active) return;
    Board.Grid->Manage(PointerOnBoard(Context().Input), KeysOnBoard(Context().Input));
    HUDEffects();
    HintButtonTutorial();
    Board.DebrisParticles.Move();
    Board.ManageWuzzets();
    Board.SparkleParticles.Move();
    Board.EffectParticles.Manage();
    Board.ScoreParticles.Move();
    Board.ManageTornadoes();
    IntroCheck();
}

void TPlayScreen::TraceState(std::ostream& out) const {
    out << "board " << std::hex << std::setw(16) << std::setfill('0') << Board.Digest() << std::dec << "\n";
    if (HintScroll.Active) out << "hintscroll " << HintScroll.Hint << "\n";
    out << "bricks " << BricksLeft() << "\n";
    // The move the Hint button is showing: the gem it points at, then its partner.
    if (const TGameGrid* grid = Board.Grid.get(); grid && grid->HintCounter > 0)
        out << "hint " << grid->HintX << " " << grid->HintY << " " << grid->HintX2 << " " << grid->HintY2 << "\n";
}

std::string TPlayScreen::TraceSummary() const {
    return std::string("menu=") + (GameMenu.Open() ? "open" : "closed") + " level=" + std::to_string(Player.Level) +
           " score=" + std::to_string(Player.Score) + " time=" + std::to_string(static_cast<long long>(Player.TimeTaken));
}

bool TPlayScreen::AtRest() {
    const bool intro = IntroAnim && IntroAnim->Active;
    return Board.Grid && !intro && OutroCounter <= 0 && !LevelWon && Player.Alive && !GameMenu.Active &&
           !HintScroll.Active && !LevelComplete.Active && Board.AtRest();
}

void TPlayScreen::Draw() {
    // The background, the cells and most gems stand still while the board rests; the rules'
    // digest changes with anything that could change a cell, the gems' key when a gem starts
    // or stops moving (the one under the pointer glows, bonus items and creatures play).
    // Only where the picture can be kept are the still gems drawn apart from the others, so
    // elsewhere (a scaled display, a headless run's record of draws) nothing changes.
    const bool still = AtRest() && TStillLayer::Fits();
    const std::uint64_t key = still && Board.Gems ? Board.Digest() ^ Board.Gems->StillKey() : 0;
    BoardLayer.Draw(still, key, [this, still] {
        TScreen::Draw();
        Board.Grid->DrawCells();
        if (still && Board.Gems) {
            SetBlend(ALPHABLEND);
            Board.Gems->Draw(TGemLayer::Still);
        }
    });
    SetBlend(ALPHABLEND);
    Board.Grid->DrawPieces(still ? TGemLayer::Moving : TGemLayer::All);
    HintMarkDraw();
    BrickRoadDraw();
    Board.DebrisParticles.Draw();
    if (!LevelComplete.Active) {
        HUDDraw();
        if (MenuButton) MenuButton->Draw();
        if (HintButton) HintButton->Draw();
    }
    Board.SparkleParticles.Draw();
    Board.EffectParticles.Draw();
    Board.WuzzetParticles.Draw();
    Board.ScoreParticles.Draw();
    DiagonalTextDraw();
    HintScroll.Draw();
    LevelComplete.Draw();
    GameMenu.Draw();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(1, 1);
    SetColor(255, 255, 255);
}
