/*
 * Ends a run on screen. Load picks the chapter's picture, the music and the words for how the run
 * ended, then builds the OK button, the sliding totals and the high-score name field, which share
 * OK and the key focus. Start plays the music and clears the lost run from the profile. Each
 * update animates the totals and, once no fade is running, handles keys, OK and the name field.
 * Every way out goes through Finish, which enters the run at most once and picks the next screen.
 */
#include "screens/GameOverScreen.h"

#include <algorithm>

#include "app/FixedRateLogic.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/Profile.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "resources/Assets.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/HighScoresScreen.h"
#include "screens/OKButton.h"
#include "screens/Player.h"
#include "ui/Button.h"

namespace {
constexpr float BACKGROUND_DIM = 0.62f;
constexpr int TOTALS_WITH_ENTRY_Y = 190;
constexpr int CHAPTERS = 10, LEVELS_PER_CHAPTER = 5;
}  // namespace

TGameOverScreen::TGameOverScreen(TScreenContext& context) : TScreen(context) { name = "gameover"; }

void TGameOverScreen::Load() {
    Context().Host.ShowLoadingIndicator();
    finalSummary_.clear();
    // The run ends where it was played: its chapter's picture, dimmed under the writing.
    const int chapter = std::clamp((Run.Level - 1) / LEVELS_PER_CHAPTER + 1, 1, CHAPTERS);
    ImageLoad("bg" + std::to_string(chapter) + ".jpg", 0, 0);
    Context().Audio.LoadMusic(Run.Finished ? "gamefinished.ogg" : "gameover.ogg");
    const auto text = Context().Texts.Current();
    // Each word falls back to its English when no text table is loaded.
    const auto said = [&](const char* key, const char* english) { return text ? text->FindOr(key, english) : english; };
    if (Run.Finished) {
        Heading = said("Run Won", "Well Done!");
        Reason = said("Every Level Won", "Every level won!");
    } else {
        Heading = said("Game Over", "Game Over");
        Reason = Run.GaveUp ? said("You Gave Up", "You gave up") : said("No More Moves", "No more moves!");
    }
    OKButton = MakeOKButton();
    KeyFocus.Clear();
    KeyFocus.AddButton(OKButton);
    KeyFocus.SpacePresses = false;  // a name may hold blanks
    Context().Audio.MusicFadesWithScreen(true);
    GameTotals.SetSlideLines(Run, Context().Timing.MS, text.get(), Context().Assets.Fonts().Font31);
    GameTotals.StartY = TOTALS_WITH_ENTRY_Y;
    // Create decides High.HighScore, so the centring test below must come after it.
    High.Create(Context().Players.HighScores(), Run, OKButton, text.get(), Context().Assets.Fonts());
    // The totals stand above the name field, or alone in the middle.
    if (!High.HighScore) GameTotals.CentreVert();
}

void TGameOverScreen::Start() {
    TScreen::Start();
    Context().Audio.PlayMusic(true);
    // Runs on every start, so the profile is reset as soon as the screen shows, not when it is
    // left.
    ResetProfileRun();
}

void TGameOverScreen::ResetProfileRun() {
    // The next run starts afresh, on the level this one was lost on. (A finished run was
    // cleared when its last level was won.)
    if (!Run.Finished && Run.Campaign) THighScoreEntry::ResetLostRun(Context().Players.Profile());
}

void TGameOverScreen::Kill() {
    // Kept before the buttons go: once OKButton is reset, TraceSummary answers from this copy.
    finalSummary_ = TraceSummary();
    // Leaving without the name finished gives the keys back all the same.
    High.Finish();
    High.OKButton.reset();
    OKButton.reset();
    TScreen::Kill();
}

void TGameOverScreen::Logic() {
    GameTotals.Manage();
    // While the screen fades in or out the totals keep moving but no input is taken.
    if (Context().Host.Fading()) return;
    KeyFocus.Manage();
    OKButton->Manage();
    if (OKButton->Clicked) {
        // Cleared first so the click is read once.
        OKButton->Clicked = 0;
        Leave();
        return;
    }
    High.Manage();
    // Enter on the name finished it: the table with the new line follows at once.
    if (High.Added) Leave();
}

TScreen* TGameOverScreen::Finish() {
    // Enter may already have added the run; the Added check inside keeps this from adding it
    // twice.
    High.FinishAndAdd();
    if (High.Added && TableScreen) {
        TableScreen->Highlight = High.AddedRow;
        // The table's way back is where OK would have led, so leaving the table carries on from
        // here.
        TableScreen->Back = Next;
        return TableScreen;
    }
    // With no Next set the run ends at the exit screen.
    return Next ? Next : &Context().Navigator.ExitScreen();
}

void TGameOverScreen::Leave() {
    Context().Navigator.GoTo(Finish());
}

int TGameOverScreen::SetEscDestination() {
    // Escape also enters the run before leaving.
    Context().Navigator.SetDestination(Finish());
    return 0;
}

void TGameOverScreen::ProgramClosing() { High.FinishAndAdd(); }

std::string TGameOverScreen::TraceSummary() const {
    if (!OKButton) return finalSummary_;
    std::string out = "heading " + Heading + " reason " + Reason;
    if (High.Active()) out += " name [" + High.Typed() + "]";
    return out;
}

void TGameOverScreen::Draw() {
    Cls();
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(BACKGROUND_DIM);
    DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    SetAlpha(1);
    const TTextShadowStyle shadow{3, 3, 0.5f};
    SetImageFont(Context().Assets.Fonts().Font60);
    SetColor(255, 236, 170);
    DrawTextCentred(Heading, ScreenWidth / 2.0f, HeadingY - TextHeight() / 2.0f, &shadow);
    SetImageFont(Context().Assets.Fonts().Font31);
    SetColor(255, 255, 255);
    DrawTextCentred(Reason, ScreenWidth / 2.0f, ReasonY - TextHeight() / 2.0f, &shadow);
    SetImageFont(nullptr);
    GameTotals.Draw();
    High.Draw();
    KeyFocus.Draw();
}
