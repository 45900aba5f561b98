// The game screen's heads-up display: the top bar with score, level, time and the diagonal
// gauge, the brick road along the bottom, and the texts and sprites of the level's start,
// end and dead board. The bar and the road leave the screen as a level ends.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Globals.h"
#include "app/ScreenContext.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "media/Graphics.h"
#include "media/Degrees.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/PlayScreen.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "resources/LogicClock.h"

namespace {
// The text sizes of the HUD: the score fills its panel, level and time share the narrower
// panels with their icons, and the announcements over the board stand out.
const std::shared_ptr<TImageFont>& ScoreFont(const TAssets& assets) { return assets.Fonts().Font32; }
const std::shared_ptr<TImageFont>& PanelFont(const TAssets& assets) { return assets.Fonts().Font20; }
const std::shared_ptr<TImageFont>& AnnounceFont(const TAssets& assets) { return assets.Fonts().Font40; }
constexpr float BANNER_PAD = 12, BANNER_ALPHA = 0.7f;  // the band under "Diagonal move ready!"
constexpr float BRICKS_X = 257;  // the middle of the bricks panel, right of its brick

// Text in a font and colour with a drop shadow; the drawing state is put back afterwards.
void ShadowedText(const std::string& text, const std::shared_ptr<TImageFont>& font, float x, float y,
                  float shadow, float shadowAlpha, float alpha = 1.0f) {
    SetImageFont(font);
    const TTextShadowStyle style{shadow, shadow, shadowAlpha, alpha};
    DrawTextCentred(text, x, y, &style);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
}

// The font's line height, for placing a line by its middle.
float LineHeight(const std::shared_ptr<TImageFont>& font) {
    SetImageFont(font);
    const float h = static_cast<float>(TextHeight());
    SetImageFont(nullptr);
    return h;
}
}  // namespace

float TPlayScreen::OutroSlide() const {
    if (OutroCounter <= 0) return 0.0f;
    const float slide = LogicClock().TicksForMs(1500);
    // Once the bar has slid off it stays off for the rest of the outro.
    return std::clamp((OutroLength - OutroCounter) / slide, 0.0f, 1.0f);
}

float TPlayScreen::GetHUDY() {
    const float o = OutroSlide();
    const float menuY = MenuY - 150.0f * o;
    if (MenuButton) MenuButton->MoveTo(MenuButton->x, menuY);
    if (HintButton) HintButton->MoveTo(HintButton->x, menuY);
    return -150.0f * o;
}

void TPlayScreen::HUDDraw() {
    const float y = GetHUDY();
    if (y <= -150.0f) return;
    SetBlend(ALPHABLEND);
    if (UI) UI->Draw(0, y);
    ScoreDraw(115, y + 6);
    BricksDraw(BRICKS_X, y + 19);
    LevelDraw(480, y + 19);
    TimeDraw(640, y + 19);
    StatusTextDraw();
    XDraw(y);
}

void TPlayScreen::BrickRoadDraw() {
    if (!BrickRoad) return;
    SetBlend(ALPHABLEND);
    BrickRoad->Draw(0, static_cast<float>(ScreenHeight - BrickRoad->h) + 100.0f * OutroSlide());
}

void TPlayScreen::ScoreDraw(float x, float y) {
    const std::string digits = Player.ScoreText();
    // Panel texts are centred on the panel's middle line, 25 pixels below the bar's top.
    const auto& font = ScoreFont(Context().Assets);
    SetColor(255, 236, 170);
    ShadowedText(digits, font, x - 20, y + 19 - LineHeight(font) / 2, 1.5f, 0.4f);
}

int TPlayScreen::BricksLeft() const {
    if (!Board.Grid) return 0;
    int left = 0;
    for (int x = 0; x < Board.Grid->levelwidth; ++x)
        for (int y = 0; y < Board.Grid->levelheight; ++y) {
            const TCell& cell = *Board.Cells[x][y];
            if (cell.active && (cell.gold || cell.armour)) ++left;
        }
    return left;
}

void TPlayScreen::BricksDraw(float x, float y) {
    // The number of cells with a brick left, right of the brick painted in its panel.
    char text[16];
    std::snprintf(text, sizeof text, "%d", BricksLeft());
    const auto& font = PanelFont(Context().Assets);
    SetColor(255, 236, 170);
    ShadowedText(text, font, x, y + 6 - LineHeight(font) / 2, 1.0f, 0.6f);
}

void TPlayScreen::LevelDraw(float x, float y) {
    if (LevelImage) LevelImage->Draw(x - 60, y + 7);
    const std::string text = Player.LevelText();
    const auto& font = PanelFont(Context().Assets);
    SetColor(255, 236, 170);
    ShadowedText(text, font, x - 15, y + 6 - LineHeight(font) / 2, 1.0f, 0.6f);
}

void TPlayScreen::TimeDraw(float x, float y) {
    if (TimeImage) TimeImage->Draw(x - 50, y + 7);
    const std::string text = Player.TimeText();
    const auto& font = PanelFont(Context().Assets);
    SetColor(255, 236, 170);
    ShadowedText(text, font, x - 10, y + 6 - LineHeight(font) / 2, 1.0f, 0.6f);
}

void TPlayScreen::StatusTextDraw() {
    const float slide = LogicClock().TicksForMs(1500);
    const float firstPart = OutroLength - slide;
    if (WellDone && OutroCounter > firstPart && OutroCounter > 0) {
        const float r = (OutroCounter - firstPart) / slide;
        // It pops in from far larger and has settled at its own size after about a third.
        const float scale = r > 0.65f ? 1.0f + (1.0f - static_cast<float>(CosDeg((r - 0.65f) * 4.0f * 90.0f))) * 5.0f : 1.0f;
        WellDone->ScaleX = WellDone->ScaleY = scale;
        WellDone->Draw();
    }
    if (Go && IntroAnim && IntroAnim->Active && !HintScroll.Active) {
        const float r = IntroAnim->GetRatio();
        Go->y = ScreenHeight - Go->h2 - r * (ScreenHeight + Go->h2);
        Go->ScaleX = Go->ScaleY = 1.0f + r / 2.0f;
        Go->Alpha = std::min(1.0f, 1.5f * r);
        Go->Draw();
    }
    if (Board.Grid && Board.Grid->NoMore == 1 && Board.Grid->JiggleDirection == 0 && !NoMoreText.empty()) {
        SetColor(255, 255, 255);
        const auto& font = AnnounceFont(Context().Assets);
        ShadowedText(NoMoreText, font, ScreenWidth / 2.0f, ScreenHeight / 2.0f - 80.0f - LineHeight(font) / 2, 2.0f,
                     0.4f);
    }
}

void TPlayScreen::XDraw(float y) {
    if (!Board.Grid || !XInactiveImage || !XInactiveImage->image) return;
    SetBlend(ALPHABLEND);
    const float max = Board.Grid->DiagonalGaugeMax;
    const int gauge = Board.Grid->DiagonalGauge;
    if (gauge <= 0) {
        XInactiveImage->Draw(DiagonalGaugeX, y + DiagonalGaugeY);
        return;
    }
    if (gauge >= max) {
        if (XActive2Image) XActive2Image->Draw(DiagonalGaugeX, y + DiagonalGaugeY);
        return;
    }
    // The lit part grows from the right edge of the picture, one fifth per freed creature.
    const auto& image = XInactiveImage->image;
    const float w = static_cast<float>(XInactiveImage->w), h = static_cast<float>(XInactiveImage->h);
    const float lit = std::floor(gauge / max * w + 0.5f);
    const float left = DiagonalGaugeX - image->handle_x, top = y + DiagonalGaugeY - image->handle_y;
    DrawSubImageRect(image, left, top, w - lit, h, 0, 0, w - lit, h);
    if (XActive1Image && XActive1Image->image)
        DrawSubImageRect(XActive1Image->image, left + w - lit, top, lit, h, w - lit, 0, lit, h);
}

void TPlayScreen::DiagonalTextDraw() {
    if (!Board.Grid || Board.Grid->DiagonalTextCounter <= 0 || Board.Grid->DiagonalTextLength <= 0 || GaugeFullText.empty() ||
        HintScroll.Active)
        return;
    const float d = Board.Grid->DiagonalTextCounter / Board.Grid->DiagonalTextLength;
    const float alpha = std::min(1.0f, 4.0f * d);
    const float scale = d > 0.75f ? 1.0f + 2.0f * (d - 0.75f) : 1.0f;
    SetBlend(ALPHABLEND);
    // On a dark band: the pale gold letters would vanish against the sky and light gems.
    SetImageFont(AnnounceFont(Context().Assets));
    const float bandW = TextWidth(GaugeFullText) * scale + 2 * BANNER_PAD, bandH = TextHeight() * scale + BANNER_PAD;
    SetImageFont(nullptr);
    SetColor(40, 24, 8);
    SetAlpha(BANNER_ALPHA * alpha);
    DrawRect(ScreenWidth / 2.0f - bandW / 2, 50.0f - BANNER_PAD / 2, bandW, bandH);
    SetScale(scale, scale);
    SetColor(255, 230, 120);
    ShadowedText(GaugeFullText, AnnounceFont(Context().Assets), ScreenWidth / 2.0f, 50.0f, 2.0f, 0.4f, alpha);
    SetScale(1.0f, 1.0f);
}
