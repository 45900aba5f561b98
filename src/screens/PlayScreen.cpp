#include "screens/PlayScreen.h"

#include <string>

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "board/BoardAssets.h"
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
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/ImageBank.h"
#include "screens/GameFinishedScreen.h"
#include "screens/GameOverScreen.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"

namespace {
bool ControlHeld() { return FrameworkKeyDown(KEY_LCONTROL) || FrameworkKeyDown(KEY_RCONTROL) || FrameworkKeyDown(KEY_CONTROL); }

// The music piece of each chapter.
constexpr int CHAPTER_MUSIC[10] = {3, 2, 1, 4, 3, 5, 2, 1, 4, 3};

bool LevelFileExists(int level) {
    return FileType(Game->DataPrefix + "data/levels/" + std::to_string(level) + ".txt") == FILETYPE_FILE;
}

std::shared_ptr<TButton> HudButton(const std::string& name, float x) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, name + "MO", "buttonMO", "buttonclick");
    button->MoveTo(x, TPlayScreen::MenuY);
    return button;
}
}  // namespace

TPlayScreen::TPlayScreen() { name = "game"; }

std::string TPlayScreen::ChapterMusic(int chapter) {
    const int index = chapter >= 1 && chapter <= 10 ? chapter - 1 : 0;
    return "level" + std::to_string(CHAPTER_MUSIC[index]) + ".ogg";
}

void TPlayScreen::Load() {
    // A level file of its own is played in the first chapter's setting.
    Chapter = LevelFile.empty() ? ChapterOf(Level) : 1;
    ImageLoad("bg" + std::to_string(Chapter) + ".jpg", 0, 1);
    Game->MusicLoad(ChapterMusic(Chapter), 1);
    LevelComplete.Load();
    LoadBoardPictures();
    LoadBoardSounds();
    AttachBoardPictures();
    TGameGrid::CreateChannels();
    if (ImageBank) {
        UI = ImageBank->LoadNoMid("UI");
        BrickRoad = ImageBank->LoadNoMid("BrickRoad");
        TimeImage = ImageBank->Load("Time");
        LevelImage = ImageBank->Load("Level");
        XInactiveImage = ImageBank->Load("XInactive");
        XActive1Image = ImageBank->Load("XActive1");
        XActive2Image = ImageBank->Load("XActive2");
        Go = TSprite::Create(ImageBank->Load("Localised/go"), ScreenWidth / 2.0f, 0.0f);
        WellDone = TSprite::Create(ImageBank->Load("Localised/welldone"), ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    }
    GaugeStreakImage = BoardImage("particle11");
    GaugeSparkleImage = BoardImage("particle1");
    SoundGaugeFull = BoardSound("gaugefull1");
    SoundInvalid = BoardSound("invalid");
    IntroAnim = TAnimation::Create(1000);
    // The pair sits side by side at the right end of the bar, clear of the score, gauge,
    // level and time panels.
    MenuButton = HudButton("Menu", 656);
    HintButton = HudButton("Hint", MenuButton->x + MenuButton->w + 2);
    Text = TGameText::Create("gametext.txt", Game->TextPath);
    GaugeFullText = Text ? Text->FindString("Gauge Full") : "";
    NoMoreText = Text ? Text->FindString("No More Moves") : "";
}

void TPlayScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1, 0, 0);
    SetBoardHost(this);
    LevelStart();
}

void TPlayScreen::CoreStart() {
    const bool resuming = StopInit != 0;
    TScreen::CoreStart();
    ResetStops();
    if (resuming) return;
}

int TPlayScreen::SetEscDestination() {
    Game->DestinationTScreen = EscapeDestination ? EscapeDestination : Game->ExitScreen.get();
    return 0;
}

void TPlayScreen::Kill() {
    LevelComplete.Kill();
    SetBoardHost(nullptr);
    ClearCounters();
    Gems.reset();
    Grid.reset();
    ClearBoardParticles();
    Bonuses.Clear();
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
    GaugeFillDelay.Counters.clear();
    DiagonalGaugeParticleCounter = 0;
}

void TPlayScreen::LevelStart() {
    RestartPending = 0;
    OutroCounter = 0;
    TimeTaken = 0;
    LevelStartScore = Score;
    Kills = 0;
    ClearCounters();
    if (MenuButton) MenuButton->MoveTo(MenuButton->x, MenuY);
    if (HintButton) HintButton->MoveTo(HintButton->x, MenuY);
    TGem::MidHandle(0);
    Grid = TGameGrid::Create();
    if (!LevelLoad()) {
        // A level without a playing cell was reported; play the next one instead.
        Gems = std::make_unique<TGemList>();
        OutroLength = OutroCounter = 1;
        return;
    }
    FillGridWithMove();
    Grid->DiagonalMoves = 0;
    Grid->DiagonalGauge = 0;
    Gems->SortAll();
    ClearBoardParticles();
    Bonuses.Clear();
    Grid->RestorePointer();
    if (IntroAnim) IntroAnim->Start();
    else Grid->SetupIntroFlash();
    Game->FixedRateLogic->Init();
}

int TPlayScreen::NextLevel() {
    if (OutroCounter > 0) return 0;
    OutroLength = OutroCounter = Game->CalcAnimLength(4500);
    return 1;
}

void TPlayScreen::Quit() {
    // Until the player and lives exist, the player's death is just the board's burst.
    Grid->StartNoMoreMoves();
}

int TPlayScreen::LevelLoad() {
    if (LevelFile.empty()) return Grid->Load(Level);
    const auto text = LoadText(LevelFile);
    if (!text) {
        ErrorMessage("Error loading file " + LevelFile, 1);
        return 0;
    }
    if (!Grid->LoadFromText(*text, LevelFile)) {
        // A level being tried out that cannot be played ends the program with its reason.
        ErrorMessage("The level file cannot be played: " + LevelFile, 1);
        return 0;
    }
    return 1;
}

void TPlayScreen::NextLevelEnd() {
    TLevelResults results;
    results.Chapter = ChapterOf(Level);
    results.SubLevel = (Level - 1) % 5 + 1;
    results.Score = Score - LevelStartScore;
    results.Kills = Kills;
    results.TimeTicks = TimeTaken;
    ++Level;
    if (!LevelFile.empty() || !LevelFileExists(Level)) Level = 1;
    results.GameFinished = 0;
    LevelComplete.Show(results);
}

void TPlayScreen::LeadOn() {
    // The next level opens on its own chapter's picture and music.
    if (LevelComplete.Results.GameFinished && GameFinished) Game->DestinationTScreen = GameFinished;
    else Game->DestinationTScreen = AfterLevelComplete ? AfterLevelComplete : this;
    Game->GameFade->Init(static_cast<float>(StandardFadeLength), 1, Game->MusicChannel, 1, 0, nullptr);
}

void TPlayScreen::SpecificKeys() {
    const bool debug = Game->Debug != 0 || ControlHeld();
    if (!debug || LevelComplete.Active || Game->Fading()) return;
    if (FrameworkKeyHit(KEY_R)) {
        ClearInput();
        RestartPending = 1;
    } else if (FrameworkKeyHit(KEY_J) && Grid && OutroCounter <= 0) {
        Grid->LevelEndStart();
    }
}

void TPlayScreen::IntroCheck() {
    if (!IntroAnim || !IntroAnim->Active) return;
    // The sweep of light over the gems follows the "go".
    if (IntroAnim->Manage() && !IntroAnim->Active) Grid->SetupIntroFlash();
}

void TPlayScreen::MenuManage() {
    if (IntroAnim && IntroAnim->Active) return;
    if (MenuButton) MenuButton->Manage();
    if (HintButton) HintButton->Manage();
    // The in-game menu is not there yet: the Menu button only answers with its click.
    if (HintButton && HintButton->Clicked) {
        HintButton->Clicked = 0;
        HintPressed();
    } else if (FrameworkKeyHit(KEY_H)) {
        if (HintButton) HintButton->PlayClick();
        HintPressed();
    }
    if (MenuButton) MenuButton->Clicked = 0;
}

void TPlayScreen::HintPressed() {
    if (!Grid->HintStart()) PlayBoardSound(SoundInvalid);
}

void TPlayScreen::Logic() {
    if (LevelComplete.Active) {
        LevelComplete.Manage();
        if (LevelComplete.LeadOn) {
            LevelComplete.LeadOn = 0;
            LeadOn();
        }
        return;
    }
    if (Game->Fading()) return;
    if (RestartPending) LevelStart();
    if (OutroCounter > 0) {
        OutroCounter -= Delta;
        if (OutroCounter <= 0) {
            OutroCounter = 0;
            NextLevelEnd();
            return;
        }
        // The music fades out in the outro's first second.
        const float left = OutroCounter, full = Game->CalcAnimLength(4500);
        if (left > Game->CalcAnimLength(3500) && Game->MusicChannel)
            Game->MusicChannel->SetVolume((1.0f - (full - left) / Game->CalcAnimLength(1000)) *
                                          Game->GetMusicVolume() / 100.0f);
        // Late in the outro the emptied board falls off the screen, gathering speed.
        if (OutroCounter < Game->CalcAnimLength(2500)) {
            Grid->yacc += 0.04f * Delta;
            for (int x = 0; x < Grid->levelwidth; ++x)
                for (int y = 0; y < Grid->levelheight; ++y) Cells[x][y]->sy += Grid->yacc * Delta;
        }
    } else if (!Grid->NoMore) {
        TimeTaken += Delta;
    }
    MenuManage();
    Grid->Manage();
    HUDEffects();
    DebrisParticles.Move();
    ManageWuzzets();
    SparkleParticles.Move();
    EffectParticles.Manage();
    ScoreParticles.Move();
    Bonuses.Manage();
    IntroCheck();
}

void TPlayScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    Grid->Draw();
    BrickRoadDraw();
    DebrisParticles.Draw();
    if (!LevelComplete.Active) {
        HUDDraw();
        if (MenuButton) MenuButton->Draw();
        if (HintButton) HintButton->Draw();
    }
    SparkleParticles.Draw();
    EffectParticles.Draw();
    WuzzetParticles.Draw();
    ScoreParticles.Draw();
    DiagonalTextDraw();
    LevelComplete.Draw();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(1, 1);
    SetColor(255, 255, 255);
}
