#include "screens/GameOverScreen.h"

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/Profile.h"
#include "screens/Player.h"
#include "screens/OKButton.h"
#include "ui/Button.h"

TGameOverScreen::TGameOverScreen() { name = "gameover"; }

void TGameOverScreen::Load() {
    Game->ShowLoadingIndicator();
    Game->MusicLoad("gameover.ogg", 1);
    OKButton = MakeOKButton();
    Game->FadeMusic = 1;
    GameTotals.SetSlideLines(Run, Game->FixedRateLogic->MS);
    GameTotals.StartY = 150;
    High.Create(Game->HighScores, Run, OKButton);
    // The totals stand above the name field, or alone in the middle.
    if (!High.HighScore) GameTotals.CentreVert();
}

void TGameOverScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1, 0, 0);
    ResetProfileRun();
}

void TGameOverScreen::ResetProfileRun() {
    const auto& profile = Game->CurrentProfile;
    if (!profile || !Run.Campaign) return;
    // The next run starts afresh, on the level this one was lost on.
    const int level = profile->CurrentLevel;
    TPlayer::ProfileGameOver(profile, 0);
    profile->CurrentLevel = level;
    profile->Save();
}

void TGameOverScreen::Kill() {
    // Leaving without the name finished gives the keys back all the same.
    High.Finish();
    High.OKButton.reset();
    OKButton.reset();
    TScreen::Kill();
}

void TGameOverScreen::Logic() {
    GameTotals.Manage();
    if (Game->Fading()) return;
    OKButton->Manage();
    if (OKButton->Clicked) {
        OKButton->Clicked = 0;
        Leave();
    }
    High.Manage();
}

void TGameOverScreen::Leave() {
    Game->DestinationTScreen = Next ? Next : Game->ExitScreen.get();
    Game->GameFade->Init(static_cast<float>(StandardFadeLength), 1, Game->MusicChannel, 1, 0, nullptr);
    High.FinishAndAdd();
}

int TGameOverScreen::SetEscDestination() {
    Game->DestinationTScreen = Next ? Next : Game->ExitScreen.get();
    return 0;
}

void TGameOverScreen::Draw() {
    Cls();
    SetBlend(ALPHABLEND);
    GameTotals.Draw();
    High.Draw();
}
