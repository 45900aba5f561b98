#include "screens/GameFinishedScreen.h"

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "resources/GameFonts.h"
#include "resources/TextDraw.h"
#include "resources/TextState.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr int CLOSE_FADES = 3;  // the page fades out slowly, with the music
constexpr float PAGE_X = 410, PAGE_LEFT = 245;
}  // namespace

TGameFinishedScreen::TGameFinishedScreen() { name = "gamefinished"; }

void TGameFinishedScreen::Load() {
    Game->ShowLoadingIndicator();
    ImageLoad("book/book open.jpg", 0, 1);
    Game->MusicLoad("gamefinished.ogg", 1);
    OKButton = MakeOKButton(13, -30);
    Game->FadeMusic = 1;
    Title = "Congratulations!";
    Text.clear();
    if (auto text = shipped::LoadGameText()) {
        Title = text->FindString("End Game Text1");
        Text = text->FindString("End Game Text2");
    }
}

void TGameFinishedScreen::Start() {
    Closing = 0;
    TScreen::Start();
    Game->MusicPlay(1, 0, 0);
}

void TGameFinishedScreen::Kill() {
    OKButton.reset();
    TScreen::Kill();
}

void TGameFinishedScreen::Logic() {
    if (Closing || Game->Fading()) return;
    OKButton->Manage();
    if (OKButton->Clicked) {
        OKButton->Clicked = 0;
        Close();
    } else if (Game->Mouse->h1 > 0) {
        OKButton->PlayClick();
        Close();
    }
}

void TGameFinishedScreen::Close() {
    Closing = 1;
    Game->DestinationTScreen = Next ? Next : Game->ExitScreen.get();
    Game->GameFade->Init(static_cast<float>(CLOSE_FADES * StandardFadeLength), 1, Game->MusicChannel, 1, 0, nullptr);
}

int TGameFinishedScreen::SetEscDestination() {
    Game->DestinationTScreen = Next ? Next : Game->ExitScreen.get();
    return CLOSE_FADES * StandardFadeLength;
}

void TGameFinishedScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    TextShadowX = TextShadowY = 1;
    TextShadowAlpha = 0.4f;
    SetColor(255, 255, 255);
    SetImageFont(Font40);
    DrawTextCentred(Title, PAGE_X, 200 - TextHeight() / 2.0f, 1);
    SetColor(0, 0, 0);
    DrawLine(PAGE_LEFT + 1, 301, PAGE_LEFT + 1 + PageWidth, 301);
    SetColor(255, 255, 255);
    DrawLine(PAGE_LEFT, 300, PAGE_LEFT + PageWidth, 300);
    // The closing words are wrapped to the book's page.
    SetImageFont(Font20);
    const auto lines = WrapLines(SplitLines(Text), static_cast<float>(PageWidth));
    float y = 335;
    for (const auto& line : lines) {
        DrawTextCentred(line, PAGE_X, y, 1);
        y += TextHeight() + 4;
    }
    SetImageFont(nullptr);
    OKButton->Draw();
}
