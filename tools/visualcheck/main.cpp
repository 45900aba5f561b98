// quellmarch-visualcheck: one screen of the framework's visuals in a real window (the
// text font at its five sizes with shadows and wrapping, the test bitmap font with colours
// and a curved baseline, a particle burst, a glowing sprite and the paused overlay's dim),
// saved as "YYYY-MM-DD HHNNSS screenshot.png" in the output folder through the game's own
// screenshot operation.
//
//   quellmarch-visualcheck <data folder> <bitmap font name> <output folder>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Platform.h"
#include "resources/ProgramRandom.h"
#include "media/Degrees.h"
#include "resources/BitmapFont.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "resources/ShippedFiles.h"
#include "resources/GameImage.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "sprites/ParticleList.h"
#include "sprites/Sprite.h"

namespace {

// A soft round spark: white, alpha falling off from the centre.
std::shared_ptr<TGameImage> SparkImage(int size) {
    // The spark is square and size pixels wide; the image is filled by hand between LockImage and
    // UnlockImage, and only then wrapped as a game image named "spark".
    auto image = CreateImage(size, size, 1, FILTEREDIMAGE);
    TPixmap& pixels = LockImage(image);
    // c is the centre in pixel coordinates, so for size 16 it is 7.5 and the middle four pixels
    // lie equally close to it.
    const float c = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // d is the distance from the centre scaled so that 1 is the edge midpoint; corners
            // give about 1.41 and so get zero alpha.
            const float d = std::hypot(x - c, y - c) / c;
            const float a = std::max(0.0f, 1.0f - d);
            // Alpha goes in the top byte over white RGB. Squaring softens the falloff: at d 0.5, a
            // is 0.5 and alpha is 63, not 127.
            pixels.WritePixel(x, y, (static_cast<std::uint32_t>(a * a * 255) << 24) | 0xFFFFFFu);
        }
    UnlockImage(image);
    return TGameImage::CreateFromImage(image, "spark", 1);
}

void Background() {
    SetBlend(SOLIDBLEND);
    // The gradient is drawn in 4-pixel bands, darkening from (70, 42, 88) at the top to nearly
    // (30, 20, 48) at the bottom.
    for (int y = 0; y < ScreenHeight; y += 4) {
        const float t = static_cast<float>(y) / ScreenHeight;
        SetColor(static_cast<int>(70 - 40 * t), static_cast<int>(42 - 22 * t), static_cast<int>(88 - 40 * t));
        DrawRect(0, static_cast<float>(y), static_cast<float>(ScreenWidth), 4);
    }
    // White and alpha blending are restored so that the text and sprites drawn after the
    // background are neither tinted nor opaque.
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quellmarch-visualcheck <data folder> <bitmap font name> <output folder>\n");
        return 2;
    }
    const std::string data = argv[1], bitmapFontName = argv[2], output = argv[3];
    // Graphics is only tried when MediaInit succeeds, so one message covers both failures.
    if (!MediaInit(MediaBackend::Real) || !Graphics(800, 600, 0, 60)) {
        std::fprintf(stderr, "quellmarch-visualcheck: cannot open a window\n");
        return 1;
    }
    TGame game;
    game.Display.WindowWidth = GraphicsWidth();
    game.Display.WindowHeight = GraphicsHeight();
    // The screenshot operation saves under this sub path, so the trailing slash puts the file
    // inside the output folder.
    game.Paths.SubPath = output + "/";
    // A fixed seed gives the same spark burst on every run, so screenshots can be compared.
    SeedRnd(7);
    game.Paths.SetFontPath(data + "/fonts");
    if (!Assets().LoadFonts(TAssetRequest::Font(shipped::GameFont().name, 0))) return 1;
    // The test bitmap font lies outside the data folder: an owner of its own finds it there.
    TResourceRegistry testFonts;
    // The registry looks in the font's own directory, and the font is then created from the name
    // without its directory.
    testFonts.SetFolder(ResourceKind::Font, ExtractDir(bitmapFontName));
    TAssets testFontAssets(&testFonts);
    auto bitmapFont = TBitmapFont::Create(testFontAssets, StripDir(bitmapFontName));

    // A burst of sparks, run for a while so that they have spread, fallen and faded a bit.
    const auto spark = SparkImage(16);
    TParticleList sparks;
    for (int i = 0; i < ScaledParticleCount(400); ++i) {
        const double angle = Rnd(0, 360), speed = Rnd(0.3, 2.5);
        // Velocity is sin for x and minus cos for y, so an angle of 0 flies straight up the screen
        // and 90 flies right.
        auto p = sparks.AddNew(600, 470, spark, static_cast<float>(SinDeg(angle) * speed),
                               static_cast<float>(-CosDeg(angle) * speed), 0.02f, 0, 1, 0, 0, 
                               static_cast<float>(Rnd(0.4, 1.2)));
        p->SetFade(0, 200, Rand(600, 1400));
        p->Color = TColor::Create(255, Rand(150, 255), Rand(40, 160));
    }
    // With Delta fixed at 1, each of the 45 Manage calls advances the burst by exactly one step.
    Delta = 1.0f;
    for (int i = 0; i < 45; ++i) sparks.Manage();

    auto gem = TSprite::Create(spark, 160, 470);
    gem->SetScaleXY(4.0f);
    gem->Color = TColor::Create(120, 200, 255);
    gem->SetGlow(1, 0.6f);

    // Three frames are drawn and the screenshot is taken only in the last one, before Flip shows
    // it.
    for (int frame = 0; frame < 3; ++frame) {
        Cls();
        Background();
        const auto gold = TColor::Create(255, 214, 120);
        const auto shadow = TShadow::Create(3, 3, 0.5f);
        TFont title;
        title.Init(Assets().Fonts().Font60, gold, shadow, 0, nullptr, nullptr, "title");
        title.Apply();
        // The title's shadow comes from its TShadow, while the smaller texts use fixed offsets and
        // alphas.
        const TTextShadowStyle titleShadow = shadow->ForText(), lineShadow{2, 2, 0.5f}, smallShadow{1, 1, 0.6f};
        DrawTextCentred("Quellmarch", 400, 14, &titleShadow);
        // This undoes the gold colour set by title.Apply, so the next line starts from the
        // restored colour.
        TColor::Restore();
        SetImageFont(Assets().Fonts().Font40);
        DrawTextLeft("Chapter Two: The Mossy Bridge", 30, 96, &lineShadow);
        SetImageFont(Assets().Fonts().Font31);
        SetColor(190, 240, 170);
        DrawTextLeft("Level 7  -  3 bricks left", 30, 150, &lineShadow);
        SetImageFont(Assets().Fonts().Font32);
        SetColor(255, 255, 255);
        DrawTextRight("Score 012,345", 770, 150, &lineShadow);
        TColor::Restore();

        auto body = TLabel::CreateSpecial(
            "Swap two neighbouring gems to line up three or more of one colour.   Free every "
            "Wuzzet and break all the bricks! 0123456789 ?!&%",
            30, 206, 0, 420);
        body->ImageFont = Assets().Fonts().Font20;
        body->Shadow = TShadow::Create(smallShadow.X, smallShadow.Y, smallShadow.Alpha);
        // Wrapping is computed before Draw, after the font and shadow are set, so that it measures
        // with the 20-size font.
        body->PreCalcWordWrap();
        body->Draw(0, 0);
        SetImageFont(Assets().Fonts().Font20);
        DrawTextCentred("Font sizes 60, 40, 31, 32 and 20", 620, 206, &smallShadow);

        // If the test bitmap font or its image failed to load, its two lines are left out and the
        // rest of the screen is still drawn.
        if (bitmapFont && bitmapFont->Image) {
            std::vector<std::shared_ptr<TColor>> rainbow = {TColor::Create(255, 120, 120), TColor::Create(255, 220, 120),
                                                            TColor::Create(140, 255, 140), TColor::Create(130, 200, 255)};
            bitmapFont->Draw("Bitmap font: colours \xC5\x81\xC5\x92\xE2\x82\xAC", 30, 330, 0, 0, 1, 1, nullptr, 0, 0,
                             &rainbow);
            TColor::Restore();
            // The curvature applies only to this aligned line and is cleared straight after, so
            // the next frame's coloured line stays straight.
            bitmapFont->SetCurvature(300, -18);
            bitmapFont->DrawAlignedWithShadow("on a curved baseline", 620, 330, 1, smallShadow, 1, 1);
            bitmapFont->ClearCurvature();
        }

        gem->Draw();
        sparks.Draw();
        SetImageFont(Assets().Fonts().Font20);
        // The count shows how many sparks are still alive after the 45 steps, not the 400
        // requested.
        DrawTextCentred(std::to_string(sparks.Count()) + " sparks", 600, 560, &smallShadow);
        DrawTextCentred("glow", 160, 540, &smallShadow);
        if (frame == 2) {
            game.TakeScreenshot();
        }
        Flip(1);
    }
    EndGraphics();
    return 0;
}
