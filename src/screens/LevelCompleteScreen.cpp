/*
 * Shows a won level's results on a parchment scroll and runs the scroll from unrolling to rolling
 * up again. Load fetches the scroll's images, sound and OK button, and Show resets the state,
 * starts the music, lays out the sliding result rows and starts the unroll. Each update the owner
 * calls Manage. While the Unroll animation runs, Manage swallows input; when an unroll ends it
 * enables OK, and when a roll-up ends it hides the scroll and sets LeadOn. Draw reads Closedness,
 * a 0-to-1 value, to place the scroll's parts and to clip the writing to the open band.
 */
#include "screens/LevelCompleteScreen.h"

#include <algorithm>
#include <string>

#include "ui/InputSnapshot.h"
#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/ScreenHost.h"
#include "app/Settings.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/GameText.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Shadow.h"
#include "app/TextTable.h"
#include "resources/TextDraw.h"
#include "screens/OKButton.h"
#include "sprites/Animation.h"
#include "ui/Button.h"

namespace {
// The scroll opens or closes over 375 ms. Each result row slides in over 300 ms and then rests for
// 500 ms, and the rows below the first set off 30 ms apart.
constexpr int UNROLL_MS = 375;
constexpr int SLIDE_MS = 300, REST_MS = 500, ROW_DELAY_MS = 30;
constexpr float OK_Y = 600 - 190;

const std::shared_ptr<TImageFont>& ResultsFont(const TAssets& assets) { return assets.Fonts().Font31; }
const std::shared_ptr<TImageFont>& TitleFont(const TAssets& assets) { return assets.Fonts().Font32; }

float Width(const std::string& text) { return static_cast<float>(TextWidth(text)); }

}  // namespace

TLevelCompleteScreen::TLevelCompleteScreen(TScreenContext& context) : TScreen(context) { name = "levelcomplete"; }

void TLevelCompleteScreen::Load() {
    Body = Context().Assets.Picture(TAssetRequest::Picture("scrollbody"));
    ScrollTop = Context().Assets.Picture(TAssetRequest::Picture("scrolltop"));
    ScrollBottom = Context().Assets.Picture(TAssetRequest::Picture("scrollbottom"));
    HeaderImage = Context().Assets.Picture(TAssetRequest::Localised("levelcomplete"));
    ActivateSound = Context().Assets.Sound(TAssetRequest::Sound("scroll"));
    // Rolling up plays the same sound as unrolling.
    DeactivateSound = ActivateSound;
    // The standard OK button, raised onto the scroll.
    OKButton = MakeOKButton();
    // OK stays disabled until the unroll finishes; Manage enables it at that point.
    OKButton->LoadDisabled("OK_disabled");
    OKButton->MoveTo((ScreenWidth - OKButton->w) / 2.0f, OK_Y);
    OKButton->Disabled = 1;
    KeyFocus.Clear();
    KeyFocus.AddButton(OKButton);
    Unroll = TAnimation::Create(UNROLL_MS);
    // Without a current text table, the labels keep the defaults set in the class.
    if (const auto text = Context().Texts.Current()) {
        ScoreLabel = text->FindString("Score");
        MatchesLabel = text->FindString("Matches");
        TimeLabel = text->FindString("Time");
        LevelLabel = text->FindString("Level");
    }
}

void TLevelCompleteScreen::Kill() {
    // Marked hidden first, so Manage and Draw return at once if they are called after the button
    // is released.
    Active = Hidden;
    OKButton.reset();
    SlideLines.Lines.clear();
    TScreen::Kill();
}

void TLevelCompleteScreen::Show(const TLevelResults& results) {
    Results = results;
    Active = Shown;
    // Cleared so that a second Show starts a fresh unroll instead of reporting the previous
    // roll-up.
    RollingUp = 0;
    LeadOn = 0;
    if (OKButton) OKButton->Disabled = 1;
    Context().Audio.LoadMusic("levelend.ogg");
    Context().Audio.PlayMusic(false);
    SetSlideLines();
    // One animation serves both directions. Reverse is cleared only here, and RollUp restarts the
    // animation as it stands.
    Unroll->Reverse = 0;
    Unroll->Start();
    Context().Input.Clear();
    // Escape belongs to the scroll while it is up.
    Context().Host.IgnoreEscapeKey(true);
    Context().Mouse.On();
    Context().Timing.Init();
    Context().Audio.PlayOnOwnChannel(ActivateSound);
}

void TLevelCompleteScreen::Hide() {
    Context().Input.Clear();
    Context().Host.IgnoreEscapeKey(false);
    Active = Hidden;
}

void TLevelCompleteScreen::SetSlideLines() {
    SetImageFont(ResultsFont(Context().Assets));
    // Short scores take the width of a time so the columns do not jump about.
    const float valueWidth =
        Results.Score < 1000 ? Width("0:00") : Width(std::to_string(Results.Score));
    // For example, a score of 850 takes the width of "0:00" and a score of 12345 takes its own
    // width. The label column takes the widest of the three labels, so col2 lands at the same x on
    // every row.
    const float labelWidth = std::max({Width(ScoreLabel), Width(MatchesLabel), Width(TimeLabel)});
    SetImageFont(nullptr);
    // In region 2 and above, a Matches label wider than 170 px narrows the gap from 25 to 10.
    if (Context().Settings.Region >= 2 && Width(MatchesLabel) > 170) colgap = 10;
    w = static_cast<int>(labelWidth) + colgap + static_cast<int>(valueWidth);
    // col1 centres the whole label, gap and value block; for example, w 300 on an 800-wide screen
    // gives col1 250.
    col1 = (ScreenWidth - w) / 2;
    col2 = col1 + static_cast<int>(labelWidth) + colgap;
    h = lines * gap;
    // Three rows of 40 give h 120. The block is centred and then dropped 31 px, so a 600-high
    // screen gives StartY 271.
    StartY = (ScreenHeight - h) / 2 + 31;
    SlideLines.Lines.clear();
    const std::string labels[] = {ScoreLabel, MatchesLabel, TimeLabel};
    for (int row = 0; row < lines; ++row) {
        const float y = static_cast<float>(StartY + row * gap);
        std::shared_ptr<TSlideLine> line;
        if (row == 0) {
            // Row 0 slides from off the left edge to col1 at once. Row 1 first waits 30 ms at -w
            // and row 2 waits 60 ms, and then each makes the same slide.
            line = SlideLines.Add(labels[row], -w, y, col1, y, SLIDE_MS);
        } else {
            // Each row sets off a little after the one above it.
            line = SlideLines.Add(labels[row], -w, y, -w, y, ROW_DELAY_MS * row);
            line->AddPhaseSpecial(-w, y, col1, y, SLIDE_MS);
        }
        line->AddPhaseSpecial(col1, y, col1, y, REST_MS);
    }
    SlideLines.Start();
}

float TLevelCompleteScreen::Closedness() const {
    // Before Load has created the animation, the scroll counts as open.
    if (!Unroll) return 0.0f;
    if (Unroll->Active) {
        // While unrolling, the result is the animation's ratio; while rolling up, it is 1 minus
        // that ratio. Once the animation stops, the result is 1 after a roll-up and 0 after an
        // unroll.
        const float open = 1.0f - Unroll->GetRatio();
        return RollingUp ? open : 1.0f - open;
    }
    return RollingUp ? 1.0f : 0.0f;
}

void TLevelCompleteScreen::RollUp() {
    // RollingUp is set before the restart, so Closedness and Manage treat the run as a roll-up
    // from its first update.
    RollingUp = 1;
    Unroll->Start();
    if (OKButton) OKButton->Disabled = 1;
    Context().Audio.PlayOnOwnChannel(DeactivateSound);
}

int TLevelCompleteScreen::Manage() {
    // Returns 0 only while hidden, and 1 on every other path.
    if (Active == Hidden) return 0;
    SlideLines.Manage();
    if (Unroll->Active) {
        Unroll->Manage();
        // The animation ended on this update.
        if (!Unroll->Active) {
            if (RollingUp) {
                // Rolled up: straight on, with nothing more to click.
                Hide();
                LeadOn = 1;
                return 1;
            }
            // The scroll is fully open, and only now can OK be pressed.
            if (OKButton) OKButton->Disabled = 0;
        }
        // Nothing answers while the scroll moves.
        Context().Input.Clear();
        return 1;
    }
    KeyFocus.Manage();
    if (OKButton) OKButton->Manage();
    // Clicked is read and cleared so that one press rolls up only once. A button-1 hit or Escape
    // does the same, and the input is cleared behind it.
    const bool ok = OKButton && OKButton->Clicked;
    if (OKButton) OKButton->Clicked = 0;
    if (ok || Context().Input.ButtonHits(1) > 0 || Context().Input.KeyHit(KEY_ESCAPE)) {
        Context().Input.Clear();
        RollUp();
    }
    return 1;
}

void TLevelCompleteScreen::Draw() {
    if (Active == Hidden) return;
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    // At r 0 the top roller sits at y 140 and the bottom at 500; at r 1 they close to 285 and 355,
    // and the header rises from 50 to -50.
    const float r = Closedness();
    DrawResults(r);
    if (ScrollTop) ScrollTop->Draw(ScreenWidth / 2.0f, 300 - 160 + 145 * r);
    if (ScrollBottom) ScrollBottom->Draw(ScreenWidth / 2.0f, 300 + 200 - 145 * r);
    if (HeaderImage) {
        TShadow shadow;
        shadow.Init(3, 3, 0.4f);
        HeaderImage->Draw(ScreenWidth / 2.0f, HeaderY - 100 * r, 0, &shadow);
    }
    if (OKButton) OKButton->Draw();
    // The focus mark appears only while the scroll is fully open.
    if (!Unroll->Active && !RollingUp) KeyFocus.Draw();
}

void TLevelCompleteScreen::DrawResults(float r) {
    const float open = 1.0f - r;
    // Nothing is drawn once the scroll is fully closed.
    if (!Body || open <= 0.0f) return;
    // The body is squashed vertically about the screen's centre by the open fraction.
    SetScale(1, open);
    Body->Draw(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    SetScale(1, 1);
    // Only the unrolled band of parchment carries writing.
    const int bandH = static_cast<int>(Body->h * open);
    const int bandY = ScreenHeight / 2 - bandH / 2;
    SetViewport(0, bandY, ScreenWidth, bandH);
    SetImageFont(TitleFont(Context().Assets));
    SetColor(50, 50, 50);
    // Shows the level label with the chapter and sub-level; chapter 3, sub-level 2 reads "<label>
    // 3 - 2".
    DrawTextCentred(LevelLabel + " " + std::to_string(Results.Chapter) + " - " + std::to_string(Results.SubLevel),
                    ScreenWidth / 2.0f, 184 - TextHeight() / 2.0f);
    SetColor(70, 70, 70);
    DrawLine(275, 240, 275 + 252, 240);
    DrawLine(276, 241, 276 + 250, 241);
    SetImageFont(ResultsFont(Context().Assets));
    // Listed in the same order as the row labels: score, matches (Kills), then the time as M:SS.
    const std::string values[] = {std::to_string(Results.Score), std::to_string(Results.Kills),
                                  RunClockText(Results.TimeTicks, Context().Timing.MS)};
    int row = 0;
    for (const auto& line : SlideLines.Lines) {
        // x follows the slide. The value keeps the col2 - col1 offset from its label, so the label
        // and value move together.
        const float x = line->GetX(), y = line->GetY() - TextHeight() / 2.0f;
        SetColor(50, 50, 50);
        DrawText(line->text, x, y);
        DrawText(values[row], x + col2 - col1, y);
        ++row;
    }
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
    // Restores the full-screen viewport for whatever draws next.
    SetViewport(0, 0, ScreenWidth, ScreenHeight);
}
