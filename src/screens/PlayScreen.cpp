#include "screens/PlayScreen.h"

#include <algorithm>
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
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/GameText.h"
#include "persistence/HighScoreList.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/ImageBank.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"

namespace {
constexpr int GAME_OVER_FADE_FADES = 3;  // the game-over fade is three standard fades long

bool ControlHeld() { return FrameworkKeyDown(KEY_LCONTROL) || FrameworkKeyDown(KEY_RCONTROL) || FrameworkKeyDown(KEY_CONTROL); }

std::shared_ptr<TButton> HudButton(const std::string& name, float x) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, name + "MO", "buttonMO", "buttonclick");
    button->MoveTo(x, TPlayScreen::MenuY);
    return button;
}
}  // namespace

TPlayScreen::TPlayScreen() { name = "game"; }

void TPlayScreen::Load() {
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
    SetBoardHost(this);
    LevelStart();
}

void TPlayScreen::CoreStart() {
    TScreen::CoreStart();
    GameStart();
}

void TPlayScreen::GameStart() {
    Player.InitStats();
    Player.ReadProfile(Game->StartCurrentProfile(), 0);
}

void TPlayScreen::Kill() {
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
    Player.NewLevelStats();
    ClearCounters();
    if (MenuButton) MenuButton->MoveTo(MenuButton->x, MenuY);
    if (HintButton) HintButton->MoveTo(HintButton->x, MenuY);
    const int chapter = (Player.Level - 1) / 5 + 1;
    if (chapter != Chapter) {
        Chapter = chapter;
        ImageLoad("bg" + std::to_string(Chapter) + ".jpg", 0, 1);
    }
    TGem::MidHandle(0);
    Grid = TGameGrid::Create();
    if (!Grid->Load(Player.Level)) {
        // A level without a playing cell was reported; play the next one instead.
        Gems = std::make_unique<TGemList>();
        OutroLength = OutroCounter = 1;
        return;
    }
    Player.Target = Grid->Gold;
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
    if (!Player.Alive || OutroCounter > 0 || (IntroAnim && IntroAnim->Active)) return 0;
    OutroLength = OutroCounter = Game->CalcAnimLength(4500);
    Player.NoChecks = 1;
    return 1;
}

void TPlayScreen::Quit() {
    Player.Lives = 0;
    if (!Player.Alive || Game->Fading()) return;
    ClearCounters();
    Player.Die(Game->CurrentProfile);
    Grid->StartNoMoreMoves();
}

void TPlayScreen::NextLevelEnd() {
    Player.UpdateTotals();
    ++Player.Level;
    Player.Unlocked = std::max(Player.Unlocked, Player.Level);
    if (Player.Level > Game->MaxLevels) {
        // The campaign is won: the next run starts from the first level, with the whole map
        // open.
        TPlayer::ProfileGameOver(Game->CurrentProfile, 1);
        Player.InitStats();
        Player.ReadProfile(Game->CurrentProfile, 0);
    } else {
        Player.WriteProfile(Game->CurrentProfile);
    }
    LevelStart();
}

void TPlayScreen::GameOver() {
    TPlayer::ProfileGameOver(Game->CurrentProfile, 1);
    if (Game->HighScores) Game->HighScores->AddRun(Player.Name, Player.Score, Player.Level);
    // The screen fades out with the music and starts again on the new run.
    Game->GameFade->Init(static_cast<float>(GAME_OVER_FADE_FADES * StandardFadeLength), 1, Game->MusicChannel, 1, 0,
                         nullptr);
    Game->DestinationTScreen = this;
}

void TPlayScreen::SpecificKeys() {
    const bool debug = Game->Debug != 0 || ControlHeld();
    if (!debug) return;
    if (FrameworkKeyHit(KEY_Q)) {
        Quit();
        return;
    }
    if (!Player.Alive || Game->Fading()) return;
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
    if (RestartPending) LevelStart();
    if (OutroCounter > 0) {
        OutroCounter -= Delta;
        if (OutroCounter <= 0) {
            OutroCounter = 0;
            NextLevelEnd();
            return;
        }
        // Late in the outro the emptied board falls off the screen, gathering speed.
        if (OutroCounter < Game->CalcAnimLength(2500)) {
            Grid->yacc += 0.04f * Delta;
            for (int x = 0; x < Grid->levelwidth; ++x)
                for (int y = 0; y < Grid->levelheight; ++y) Cells[x][y]->sy += Grid->yacc * Delta;
        }
    }
    const int death = Player.Manage(OutroCounter > 0 || Grid->TargetMet);
    if (death < 0) {
        GameOver();
        return;
    }
    if (death > 0 && IntroAnim) IntroAnim->Start();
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
    HUDDraw();
    if (MenuButton) MenuButton->Draw();
    if (HintButton) HintButton->Draw();
    SparkleParticles.Draw();
    EffectParticles.Draw();
    WuzzetParticles.Draw();
    ScoreParticles.Draw();
    DiagonalTextDraw();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(1, 1);
    SetColor(255, 255, 255);
}
