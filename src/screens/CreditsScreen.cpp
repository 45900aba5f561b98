#include "screens/CreditsScreen.h"

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "resources/GameFonts.h"
#include "resources/TextDraw.h"
#include "resources/TextState.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr float PAGE_X = 414, TITLE_Y = 65;
constexpr int INK_R = 74, INK_G = 48, INK_B = 28;
constexpr float FIRST_LINE_Y = 140, LINE_GAP = 35, TESTER_GAP = 22;
constexpr float OK_DX = 14, OK_DY = -30;

// Each role's key in the text table; the person's name is under the role's key + " Name".
constexpr const char* ROLES[] = {"Producer/Designer", "Programmer", "3D Artist", "2D Artist",
                                 "Music", "Sound Engineer", "Wuzzet Voices"};
}  // namespace

TCreditsScreen::TCreditsScreen() { name = "credits"; }

void TCreditsScreen::Load() {
    ImageLoad("book/book open.jpg", 0, 1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    auto ok = MakeOKButton(OK_DX, OK_DY);
    ok->SoundMouseOver = Menu->SoundMouseOver;
    ok->SoundClick = Menu->SoundClick;
    Menu->AddButton(ok);
    Game->FadeMusic = 0;

    Credits.clear();
    Testers.clear();
    const auto text = shipped::LoadGameText();
    if (!text) return;
    Title = text->FindString("Credits");
    for (const char* role : ROLES) {
        const std::string person = text->FindString(std::string(role) + " Name");
        if (!person.empty()) Credits.push_back({text->FindString(role), person});
    }
    TestersLabel = text->FindString("Testers");
    for (const auto& tester : text->Find("Tester Names"))
        if (!tester.empty()) Testers.push_back(tester);
}

void TCreditsScreen::Logic() {
    TScreen::Logic();
    if (Menu && Menu->Clicked("OK")) {
        Game->DestinationTScreen = Destination ? Destination : Game->ExitScreen.get();
        Game->GameFade->Init(static_cast<float>(StandardFadeLength), 1, nullptr, 1, 0, nullptr);
    }
}

int TCreditsScreen::SetEscDestination() {
    Game->DestinationTScreen = Destination ? Destination : Game->ExitScreen.get();
    return 0;
}

void TCreditsScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    // Ink on the parchment: white letters would vanish into the pale page.
    TextShadowX = TextShadowY = 1;
    TextShadowAlpha = 0.15f;
    SetColor(INK_R, INK_G, INK_B);
    SetImageFont(Font40);
    DrawTextCentred(Title, PAGE_X, TITLE_Y - TextHeight() / 2.0f, 1);
    SetImageFont(Font20);
    float y = FIRST_LINE_Y;
    for (const auto& credit : Credits) {
        DrawTextCentred(credit.Role + ": " + credit.Name, PAGE_X, y, 1);
        y += LINE_GAP;
    }
    if (!Testers.empty()) {
        DrawTextCentred(TestersLabel + ":", PAGE_X, y, 1);
        for (const auto& tester : Testers) {
            y += TESTER_GAP;
            DrawTextCentred(tester, PAGE_X, y, 1);
        }
    }
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
}

std::string TCreditsScreen::TraceSummary() const {
    return "credits=" + std::to_string(Credits.size()) + " testers=" + std::to_string(Testers.size());
}
