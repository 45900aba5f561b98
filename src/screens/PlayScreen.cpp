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
#include "media/Files.h"
#include "media/Graphics.h"

namespace {
bool LevelFileExists(int level) {
    return FileType(Game->DataPrefix + "data/levels/" + std::to_string(level) + ".txt") == FILETYPE_FILE;
}
}  // namespace

TPlayScreen::TPlayScreen() { name = "game"; }

void TPlayScreen::Load() {
    LoadBoardPictures();
    LoadBoardSounds();
    AttachBoardPictures();
    TGameGrid::CreateChannels();
}

void TPlayScreen::Start() {
    TScreen::Start();
    SetBoardHost(this);
    LevelStart();
}

void TPlayScreen::Kill() {
    SetBoardHost(nullptr);
    Gems.reset();
    Grid.reset();
    ClearBoardParticles();
    Bonuses.Clear();
    TScreen::Kill();
}

void TPlayScreen::LevelStart() {
    RestartPending = 0;
    OutroCounter = 0;
    const int chapter = (Level - 1) / 5 + 1;
    if (chapter != Chapter) {
        Chapter = chapter;
        ImageLoad("bg" + std::to_string(Chapter) + ".jpg", 0, 1);
    }
    TGem::MidHandle(0);
    Grid = TGameGrid::Create();
    if (!Grid->Load(Level)) {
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
    Grid->SetupIntroFlash();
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

void TPlayScreen::NextLevelEnd() {
    ++Level;
    if (!LevelFileExists(Level)) Level = 1;
    LevelStart();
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
    if (FrameworkKeyHit(KEY_H)) Grid->HintStart();
    Grid->Manage();
    DebrisParticles.Move();
    ManageWuzzets();
    SparkleParticles.Move();
    EffectParticles.Manage();
    ScoreParticles.Move();
    Bonuses.Manage();
}

void TPlayScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    Grid->Draw();
    DebrisParticles.Draw();
    SparkleParticles.Draw();
    EffectParticles.Draw();
    WuzzetParticles.Draw();
    ScoreParticles.Draw();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    DrawText("Level " + std::to_string(Level) + "   Score " + std::to_string(Score), 10, 10);
}
