/*
 * Shows the high-score table. Load takes the table and the localised headings, builds a menu with
 * OK and clear, and lays out one slide line per entry, alternating sides. While a yes/no dialog is
 * open it takes the whole update and clears the table on yes; otherwise Logic runs keys, the
 * slides and the highlight clock and leaves on OK. Draw pairs each line with the entry at the same
 * index. Kill resets Highlight and Back, so a caller must set them before every visit.
 */
#include "screens/HighScoresScreen.h"

#include <cmath>

#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "resources/Assets.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/NamePrompt.h"
#include "screens/OKButton.h"
#include "screens/RimmedPanel.h"
#include "ui/Button.h"
#include "ui/DialogYesNo.h"
#include "ui/Menu.h"
#include "resources/LogicClock.h"

namespace {
constexpr int SLIDE_MS = 500, REST_MS = 500, ROW_DELAY_MS = 30;
constexpr float BACKGROUND_DIM = 0.82f;
}  // namespace

THighScoresScreen::THighScoresScreen(TScreenContext& context) : TScreen(context) { name = "highscores"; }

void THighScoresScreen::Load() {
    finalSummary_.clear();
    Table = Context().Players.HighScores();
    if (const auto text = Context().Texts.Current()) {
        TitleWord = text->FindOr("High Scores", "High Scores");
        NameWord = text->FindOr("Name", "Name");
        ScoreWord = text->FindOr("Score", "Score");
        LevelWord = text->FindOr("Level", "Level");
    }
    // The title picture, darkened, keeps the table in the game's world.
    ImageLoad("title.jpg", 0, 0);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->AddButton(MakeOKButton());
    // The OK button is made outside the menu, so it takes the menu's hover and click sounds here.
    Menu->FindButton("OK")->SoundMouseOver = Menu->SoundMouseOver;
    Menu->FindButton("OK")->SoundClick = Menu->SoundClick;
    const auto clear = Menu->AddQuick("clear");
    // Leaving keeps the title music playing.
    Context().Audio.MusicFadesWithScreen(false);
    SetSlideLines();
    // Lines are laid out first because height comes from them; clear sits 50 below the last row.
    clear->MoveTo((ScreenWidth - clear->w) / 2.0f, static_cast<float>(StartY + height + 50));
    KeyFocus.Clear();
    KeyFocus.AddMenu(*Menu);
    KeyFocus.Focus(*Menu, "OK");
}

void THighScoresScreen::SetSlideLines() {
    // w is the table's full width, used to start lines just off the left edge.
    w = col3 - col1;
    height = 0;
    SlideLines.Lines.clear();
    // Without a table there are no lines and height stays 0.
    if (!Table) return;
    int index = 0;
    for (const auto& entry : Table->Entries) {
        // Lines come in from the left and the right in turn, each a moment after the last.
        const float from = index % 2 == 0 ? static_cast<float>(-w) : static_cast<float>(ScreenWidth);
        std::shared_ptr<TSlideLine> line;
        if (index == 0) {
            line = SlideLines.Add(entry.name, from, 0, static_cast<float>(col1), 0, SLIDE_MS);
        } else {
            // Each later line holds where it starts for 30 ms per index (index 3 waits 90 ms)
            // before sliding; every line then rests 500 ms.
            line = SlideLines.Add(entry.name, from, 0, from, 0, ROW_DELAY_MS * index);
            line->AddPhaseSpecial(from, 0, static_cast<float>(col1), 0, SLIDE_MS);
        }
        line->AddPhaseSpecial(static_cast<float>(col1), 0, static_cast<float>(col1), 0, REST_MS);
        // height grows by LineGap per entry and sizes the panel and places the clear button.
        height += LineGap;
        ++index;
    }
    SlideLines.Start();
}

void THighScoresScreen::ClearHighScores() {
    if (!Table) return;
    Table->Zero(THighScoreList::TABLE_SIZE);
    // The lines are rebuilt from the changed table so what is drawn follows it.
    SetSlideLines();
}

void THighScoresScreen::Logic() {
    if (DialogYesNo) {
        DialogYesNo->Manage();
        // While the dialog is up, the rest of the screen, its slides and its highlight clock all
        // stand still.
        if (DialogYesNo->Active) return;
        const bool yes = DialogYesNo->CloseResult == TDialog::RESULT_YES;
        DialogYesNo->Kill();
        DialogYesNo.reset();
        Menu->ClearStates();
        if (yes) ClearHighScores();
        return;
    }
    KeyFocus.Manage();
    TScreen::Logic();
    SlideLines.Manage();
    // highlightClock_ only counts updates the dialog did not take, and it drives the highlighted
    // row's pulse.
    highlightClock_ += Delta;
    // During a fade the lines still move but the buttons are not acted on.
    if (Context().Host.Fading()) return;
    if (Menu->Clicked("OK")) {
        Leave();
    } else if (Menu->Clicked("clear")) {
        DialogYesNo = CreateYesNoDialog(Context().Assets, ClearQuestion);
        DialogYesNo->Start();
    }
}

void THighScoresScreen::Leave() {
    Context().Navigator.GoTo(Back, {.fadeMusic = false});
}

int THighScoresScreen::SetEscDestination() {
    Context().Navigator.SetDestination(Back);
    return 0;
}

void THighScoresScreen::Start() {
    TScreen::Start();
    // Reached from the end of a run, the table brings the title's music, which plays on
    // there.
    if (Highlight >= 0) {
        Context().Audio.LoadMusic("title.ogg");
        Context().Audio.PlayMusic(true);
    }
}

bool THighScoresScreen::OwnRow(std::size_t row) const {
    const auto& profile = Context().Players.Profile();
    // No match without a profile, a table, a row in range or a profile name.
    if (!profile || !Table || row >= Table->Entries.size() || profile->Name.empty()) return false;
    // The profile name is cut to the table's name length before comparing: with a length of 10, a
    // 12-character name matches an entry holding its first 10.
    return Table->Entries[row].name == profile->Name.substr(0, static_cast<std::size_t>(Table->MaxNameLength));
}

void THighScoresScreen::Draw() {
    Cls();
    if (Image) {
        SetBlend(SOLIDBLEND);
        DrawImage(Image, 0, 0, 0);
    }
    SetBlend(ALPHABLEND);
    SetColor(0, 0, 0);
    SetAlpha(BACKGROUND_DIM);
    DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    // A panel behind the table, with a gold rim, holds the lines together.
    const float panelX = col1 - 30.0f, panelY = StartY - 48.0f;
    const float panelW = (col3 - col1) + 60.0f, panelH = height + 64.0f;
    DrawRimmedPanel({.x = panelX, .y = panelY, .w = panelW, .h = panelH,
                     .fillR = 30, .fillG = 22, .fillB = 12, .fillAlpha = 0.85f,
                     .rimR = 200, .rimG = 160, .rimB = 80});
    DrawLine(col1 - 10.0f, StartY - 8.0f, col3 + 10.0f, StartY - 8.0f);
    const TTextShadowStyle shadow{2, 2, 0.6f};
    SetImageFont(Context().Assets.Fonts().Font60);
    SetColor(255, 236, 170);
    DrawTextCentredX(TitleWord, 40, &shadow);
    SetImageFont(Context().Assets.Fonts().Font20);
    SetColor(255, 214, 120);
    const float headY = static_cast<float>(StartY - 36);
    DrawTextLeft(NameWord, static_cast<float>(col1), headY, &shadow);
    DrawTextRight(ScoreWord, static_cast<float>(col2), headY, &shadow);
    DrawTextRight(LevelWord, static_cast<float>(col3), headY, &shadow);
    int row = 0;
    // With no table the iterator is a placeholder and the loop's first check stops it.
    auto entry = Table ? Table->Entries.begin() : std::vector<THighScore>::const_iterator();
    for (const auto& line : SlideLines.Lines) {
        if (!Table || entry == Table->Entries.end()) break;
        const float x = line->GetX();
        const float y = static_cast<float>(StartY + row * LineGap);
        const auto index = static_cast<std::size_t>(row);
        // The run just entered has a bright band behind it; the player's own runs are gold,
        // everyone else's white.
        if (row == Highlight) {
            // The clock is turned into milliseconds and divided by 250, so the band breathes with
            // a period of about 1.57 s, its alpha running from 0.25 to 0.45.
            const float pulse = 0.5f + 0.5f * std::sin(std::trunc(LogicClock().MsForTicks(std::trunc(highlightClock_))) / 250.0f);
            SetColor(255, 200, 90);
            SetAlpha(0.25f + 0.2f * pulse);
            DrawRect(col1 - 16.0f, y - 1.0f, (col3 - col1) + 32.0f, static_cast<float>(LineGap));
            SetAlpha(1.0f);
        }
        int r = 255, g = 255, b = 255;
        if (row == Highlight) {
            r = 255; g = 250; b = 200;
        } else if (OwnRow(index)) {
            r = 255; g = 214; b = 120;
        }
        // Once in place a line glows once and settles.
        if (line->Active && line->CurrentPhase == line->TotalPhases - 1) {
            // s is 0 at both ends of the phase's ratio and 1 halfway, so each colour rises to
            // white and back.
            const float s = std::fabs(std::sin(static_cast<float>(M_PI) * line->GetRatioInv()));
            r = static_cast<int>(r + (255 - r) * s);
            g = static_cast<int>(g + (255 - g) * s);
            b = static_cast<int>(b + (255 - b) * s);
        }
        SetColor(r, g, b);
        DrawTextLeft(entry->name, x, y, &shadow);
        // Score and level are right-aligned at their column's offset from the line's current x, so
        // they slide with the name.
        DrawTextRight(std::to_string(entry->score), x + col2 - col1, y, &shadow);
        DrawTextRight(std::to_string(entry->level), x + col3 - col1, y, &shadow);
        ++row;
        ++entry;
    }
    SetColor(255, 255, 255);
    if (Menu) Menu->Draw(0, 0);
    // The dialog is drawn last, over the table, and the focus marker is hidden while it is up.
    if (!DialogYesNo) KeyFocus.Draw();
    if (DialogYesNo) DialogYesNo->Draw();
    SetImageFont(nullptr);
}

void THighScoresScreen::Kill() {
    finalSummary_ = TraceSummary();
    // Cleared on every exit: a later visit from elsewhere shows no new row and returns Home unless
    // the caller sets them again.
    Highlight = -1;
    highlightClock_ = 0;
    Back = Home;
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    SlideLines.Lines.clear();
    TScreen::Kill();
}

std::string THighScoresScreen::TraceSummary() const {
    if (!Menu) return finalSummary_;
    bool moving = false;
    for (const auto& line : SlideLines.Lines) moving = moving || line->Active;
    std::string out = "lines " + std::to_string(SlideLines.Lines.size());
    if (moving) out += " moving";
    if (Highlight >= 0) out += " new " + std::to_string(Highlight + 1);
    std::string own;
    for (std::size_t row = 0; Table && row < Table->Entries.size(); ++row)
        if (OwnRow(row)) {
            if (!own.empty()) own += ',';
            own += std::to_string(row + 1);
        }
    if (!own.empty()) out += " own " + own;
    if (DialogYesNo) out += " question";
    return out;
}
