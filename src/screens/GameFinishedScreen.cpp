/*
 * Shows the closing page after the campaign and hands the finished run to the high-score table.
 * Load reads the heading, the thank-you and the epilogue, and Draw wraps them to the page each
 * frame. SetFinishedRun marks the run as pending. The flag is consumed once, either when the page
 * leads on (OK, a mouse click or Escape, through LeadsTo) or by ProgramClosing. So a run goes to
 * the name entry only when it qualifies, or goes in unasked if the program closes first.
 */
#include "screens/GameFinishedScreen.h"

#include <algorithm>

#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "persistence/StoryText.h"
#include "resources/ResourceRegistry.h"
#include "persistence/HighScoreList.h"
#include "resources/Assets.h"
#include "resources/TextDraw.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoreEntry.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "resources/ShippedFiles.h"

namespace {
// With 3 fades, Escape reports 3 * StandardFadeLength as its wait, matching what Close asks the
// navigator for.
constexpr int CLOSE_FADES = 3;  // the page fades out slowly, with the music
constexpr float PAGE_X = 410, PAGE_LEFT = 245;
constexpr float TITLE_Y = 65, DIVIDER_Y = 125, FIRST_LINE_Y = 152, LINE_GAP = 26, PAGE_FOOT_Y = 484;
}  // namespace

TGameFinishedScreen::TGameFinishedScreen(TScreenContext& context) : TScreen(context) { name = "gamefinished"; }

void TGameFinishedScreen::Load() {
    Context().Host.ShowLoadingIndicator();
    ImageLoad("book/book open.jpg", 0, 1);
    Context().Audio.LoadMusic("gamefinished.ogg");
    OKButton = MakeOKButton(13, -30);
    KeyFocus.Clear();
    KeyFocus.AddButton(OKButton);
    Context().Audio.MusicFadesWithScreen(true);
    // These defaults stand when no text table is loaded: the English heading and no thank-you.
    Title = "Congratulations!";
    Text.clear();
    if (auto text = Context().Texts.Current()) {
        Title = text->FindString("End Game Text1");
        Text = text->FindString("End Game Text2");
    }
    Epilogue.clear();
    // If the story file cannot be located, the epilogue stays empty and only the thank-you is
    // shown.
    if (const auto file = Resources().Locate(shipped::Story()))
        Epilogue = TStoryText::Load(*file).EpilogueLines();
}

void TGameFinishedScreen::Start() {
    // Closing is cleared so that a page shown again after closing accepts input once more.
    Closing = 0;
    TScreen::Start();
    Context().Audio.PlayMusic(true);
}

void TGameFinishedScreen::Kill() {
    OKButton.reset();
    TScreen::Kill();
}

void TGameFinishedScreen::Logic() {
    // While closing or during any fade, input is ignored, so a second click cannot navigate twice.
    if (Closing || Context().Host.Fading()) return;
    KeyFocus.Manage();
    OKButton->Manage();
    if (OKButton->Clicked) {
        OKButton->Clicked = 0;
        Close();
    } else if (Context().Input.ButtonHits(1) > 0) {
        OKButton->PlayClick();
        Close();
    }
}

void TGameFinishedScreen::SetFinishedRun(const TRunSummary& run) {
    FinishedRun = run;
    // The run is marked finished whatever the caller passed.
    FinishedRun.Finished = 1;
    RunPending = 1;
}

void TGameFinishedScreen::ProgramClosing() {
    if (!RunPending) return;
    RunPending = 0;
    THighScoreEntry::EnterUnasked(Context().Players.HighScores(), FinishedRun);
}

TScreen* TGameFinishedScreen::LeadsTo() {
    // The run goes to the name entry only when there is an entry screen, a high-score list exists
    // and the score qualifies.
    if (RunPending && EntryScreen && Context().Players.HighScores() && Context().Players.HighScores()->Qualifies(FinishedRun.Score)) {
        RunPending = 0;
        EntryScreen->Run = FinishedRun;
        return EntryScreen;
    }
    // Otherwise the pending flag is cleared here, so ProgramClosing will not enter this run later.
    RunPending = 0;
    // With no Next set, the page leads to the navigator's exit screen.
    return Next ? Next : &Context().Navigator.ExitScreen();
}

void TGameFinishedScreen::Close() {
    Closing = 1;
    Context().Navigator.GoTo(LeadsTo(), {.fades = CLOSE_FADES});
}

int TGameFinishedScreen::SetEscDestination() {
    // Escape also goes through LeadsTo, so it consumes the pending run just as OK does.
    Context().Navigator.SetDestination(LeadsTo());
    return CLOSE_FADES * StandardFadeLength;
}

std::vector<std::string> TGameFinishedScreen::PageLines() const {
    SetImageFont(Context().Assets.Fonts().Font20);
    std::vector<std::string> paragraphs = Epilogue;
    if (!Text.empty()) {
        // A blank paragraph separates the epilogue from the thank-you, but only when both are
        // present.
        if (!paragraphs.empty()) paragraphs.emplace_back();
        paragraphs.push_back(Text);
    }
    // Font20 is set first because wrapping measures the text in the current font. The font is
    // reset afterwards.
    auto lines = WrapLines(paragraphs, static_cast<float>(PageWidth));
    SetImageFont(nullptr);
    return lines;
}

void TGameFinishedScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    // Dark ink on the parchment, as the story is written in the book; no shadow, which
    // would only blur it.
    SetColor(InkR, InkG, InkB);
    SetImageFont(Context().Assets.Fonts().Font40);
    DrawTextCentred(Title, PAGE_X, TITLE_Y - TextHeight() / 2.0f, 0);
    DrawLine(PAGE_LEFT, DIVIDER_Y, PAGE_LEFT + PageWidth, DIVIDER_Y);
    const auto lines = PageLines();
    // The page's lines share the room between the divider and the ornament at the page's
    // foot, above the OK button.
    const float gap = lines.empty() ? LINE_GAP : std::min(LINE_GAP, (PAGE_FOOT_Y - FIRST_LINE_Y) / lines.size());
    SetImageFont(Context().Assets.Fonts().Font20);
    float y = FIRST_LINE_Y;
    for (std::size_t i = 0; i < lines.size(); ++i, y += gap) {
        // The thank-you after the story is centred under it.
        if (!Text.empty() && i + 1 == lines.size() && lines[i] == Text) DrawTextCentred(lines[i], PAGE_X, y, 0);
        else DrawTextLeft(lines[i], PAGE_LEFT, y, 0);
    }
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
    OKButton->Draw();
    KeyFocus.Draw();
}
