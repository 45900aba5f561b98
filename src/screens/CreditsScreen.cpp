/*
 * Builds the credits page from the current text table and draws it on the open book, centred, in
 * ink with a light shadow. Load fills the role list and the library list, and Draw walks them from
 * top to bottom. OK and Escape both lead to Destination, and the music is left playing.
 */
#include "screens/CreditsScreen.h"

#include "app/Navigator.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "resources/Assets.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "app/TextTable.h"

namespace {
// PAGE_X is the centre of every line. TITLE_Y is the middle of the title, so Draw subtracts half
// the font's height from it.
constexpr float PAGE_X = 414, TITLE_Y = 65;
constexpr int INK_R = 74, INK_G = 48, INK_B = 28;
// Role lines are LINE_GAP apart. The library list that follows them is packed tighter, at
// LIST_GAP.
constexpr float FIRST_LINE_Y = 140, LINE_GAP = 35, LIST_GAP = 22;
constexpr float OK_DX = 14, OK_DY = -30;

// Each part's key in the text table; what made it is under the key + " Name". A part whose
// name is missing is left out rather than shown with a blank.
constexpr const char* ROLES[] = {"Producer/Designer", "Programmer", "2D Artist", "Music", "Sound Engineer",
                                 "Wuzzet Voices"};
}  // namespace

TCreditsScreen::TCreditsScreen(TScreenContext& context) : TScreen(context) { name = "credits"; }

void TCreditsScreen::Load() {
    ImageLoad("book/book open.jpg", 0, 1);
    // The menu and its OK button are made before the text is read, so they exist even when no text
    // table is loaded and Load returns early.
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    // The OK button takes the menu's hover and click sounds, so it sounds like the other menu
    // buttons.
    auto ok = MakeOKButton(OK_DX, OK_DY);
    ok->SoundMouseOver = Menu->SoundMouseOver;
    ok->SoundClick = Menu->SoundClick;
    Menu->AddButton(ok);
    Context().Audio.MusicFadesWithScreen(false);

    // The lists are emptied first, so a second Load does not double them. With no text table, the
    // title and label keep their defaults and both lists stay empty.
    Credits.clear();
    MadeWith.clear();
    const auto text = Context().Texts.Current();
    if (!text) return;
    Title = text->FindString("Credits");
    for (const char* role : ROLES) {
        const std::string person = text->FindString(std::string(role) + " Name");
        if (!person.empty()) Credits.push_back({text->FindString(role), person});
    }
    MadeWithLabel = text->FindString("Made With");
    for (const auto& line : text->Find("Made With List"))
        if (!line.empty()) MadeWith.push_back(line);
}

void TCreditsScreen::Logic() {
    TScreen::Logic();
    if (Menu && Menu->Clicked("OK")) {
        // The music is not faded on the way back, which matches the setting made in Load.
        Context().Navigator.GoTo(Destination, {.fadeMusic = false});
    }
}

int TCreditsScreen::SetEscDestination() {
    // Escape goes to the same screen as OK.
    Context().Navigator.SetDestination(Destination);
    return 0;
}

void TCreditsScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    // Ink on the parchment: white letters would vanish into the pale page.
    const TTextShadowStyle shadow{1, 1, 0.15f};
    SetColor(INK_R, INK_G, INK_B);
    SetImageFont(Context().Assets.Fonts().Font40);
    DrawTextCentred(Title, PAGE_X, TITLE_Y - TextHeight() / 2.0f, &shadow);
    SetImageFont(Context().Assets.Fonts().Font20);
    float y = FIRST_LINE_Y;
    for (const auto& credit : Credits) {
        DrawTextCentred(credit.Role + ": " + credit.Name, PAGE_X, y, &shadow);
        y += LINE_GAP;
    }
    if (!MadeWith.empty()) {
        // The label is drawn only when the list has at least one line, and the first list line
        // sits LIST_GAP below it.
        DrawTextCentred(MadeWithLabel + ":", PAGE_X, y, &shadow);
        for (const auto& line : MadeWith) {
            y += LIST_GAP;
            DrawTextCentred(line, PAGE_X, y, &shadow);
        }
    }
    // The font and colour are set back so that later drawing does not inherit the ink.
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
}

std::string TCreditsScreen::TraceSummary() const {
    return "credits=" + std::to_string(Credits.size()) + " madewith=" + std::to_string(MadeWith.size());
}
