/*
 * Checks the drawn overlays (the pause picture, the mouse pointer with its extras, the debug
 * panel) by reading the draw records of the headless graphics. It also tests screenshot writing
 * and the pointer sparkle trail. Draws isolates the records a single call adds, so each test can
 * compare the kind, position, alpha and text of each draw in order.
 */
#include <filesystem>
#include <functional>
#include <regex>

#include "../support/TestTempDir.h"
#include "GameFixture.h"
#include "media/HeadlessGraphics.h"
#include "media/ImageCodec.h"
#include "resources/GameImage.h"
#include "resources/Shadow.h"
#include "resources/Assets.h"
#include "sprites/ParticleList.h"
#include "app/PointerSparkle.h"
#include "sprites/Sprite.h"

namespace {

class OverlayTest : public GameFixture {
protected:
    // Returns only the records added during draw, by noting the frame's record count first and
    // slicing from there. Earlier draws in the same frame are left out.
    std::vector<media::DrawRecord> Draws(const std::function<void()>& draw) {
        const std::size_t before = media::CurrentFrameDraws().size();
        draw();
        const auto all = media::CurrentFrameDraws().subspan(before);
        return {all.begin(), all.end()};
    }
};

}  // namespace

TEST_F(OverlayTest, PausedOverlayDimsAndCentresThePicture) {
    game->Pause.SetPicture(TGameImage::CreateFromImage(CreateImage(200, 100), "paused", 0));
    // A 200 by 100 picture gets x 400 and a centred handle, so it sits in the middle of the
    // 800-wide display.
    EXPECT_FLOAT_EQ(game->Pause.Picture->x, 400.0f);
    EXPECT_EQ(game->Pause.Picture->image->midhandled, 1);
    // While not paused, Draw adds no records at all.
    EXPECT_TRUE(Draws([this] { game->Pause.Draw(); }).empty());
    game->Pause.Paused = 1;
    const auto draws = Draws([this] { game->Pause.Draw(); });
    // When paused and dimming, Draw adds a full-width rect at half alpha, then the picture at full
    // alpha.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].kind, media::DrawKind::Rect);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(draws[0].w, 800.0f);
    EXPECT_EQ(draws[1].kind, media::DrawKind::Image);
    EXPECT_FLOAT_EQ(draws[1].alpha, 1.0f);
    game->Pause.DimWhenPaused = 0;
    // With DimWhenPaused cleared, only the picture is drawn.
    EXPECT_EQ(Draws([this] { game->Pause.Draw(); }).size(), 1u);
}

TEST_F(OverlayTest, PointerLoadsDrawsShadowedSecondImageAndParticles) {
    const std::string folder = TestTempDir() + "pointer_images/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SavePixmapPNG(TPixmap::Create(24, 32), folder + "pointer.png"));
    game->Paths.SetImagePath(folder);
    game->Mouse->offsetx = 3;
    game->Mouse->offsety = 4;
    game->Mouse->Load(assets, "pointer");
    ASSERT_NE(game->Mouse->Image, nullptr);
    EXPECT_EQ(game->Mouse->w, 24);
    // The pointer's offsets become the image handle, so an offsetx of 3 gives handle_x 3.
    EXPECT_FLOAT_EQ(game->Mouse->Image->handle_x, 3.0f);
    game->Mouse->Load(assets, "missing");
    // A name with no matching file records an error naming the full path tried, including the .png
    // suffix.
    EXPECT_EQ(lastError, "Error loading bitmap " + folder + "missing.png");

    game->Mouse->Load(assets, "pointer");
    game->Mouse->Image2 = CreateImage(8, 8);
    game->Mouse->Image2xoff = 10;
    game->Mouse->Image2Shadow = TShadow::Create(2, 2, 0.25f);
    game->Input.MovePointer(100, 50);
    // spark is static so that the lambda, which captures nothing, can reach it. It is reset at the
    // end so the image does not outlive the test.
    static std::shared_ptr<TGameImage> spark;
    spark = TGameImage::CreateFromImage(CreateImage(4, 4), "spark", 1);
    game->Mouse->ParticleFunc = [](TMousePointer& mouse) { mouse.ParticleList->AddNew(mouse.X(), mouse.Y(), spark, 0, 1, 0, 100); };
    game->Mouse->Manage();
    // One Manage call runs ParticleFunc once, which adds one particle.
    EXPECT_EQ(game->Mouse->ParticleList->Count(), 1);
    const auto draws = Draws([this] { game->Mouse->Draw(); });
    ASSERT_EQ(draws.size(), 4u);  // particle, shadow, second image, pointer
    EXPECT_EQ(draws[0].image, spark->image.get());
    EXPECT_EQ(draws[1].r, 0);
    // The shadow lands at 112: pointer x 100, plus Image2xoff 10, plus the shadow's x offset 2.
    // The second image itself sits at 110 and the pointer at 100.
    EXPECT_FLOAT_EQ(draws[1].x, 112.0f);
    EXPECT_FLOAT_EQ(draws[2].x, 110.0f);
    EXPECT_FLOAT_EQ(draws[3].x, 100.0f);
    game->Mouse->Off();
    // Off also empties the particle list.
    EXPECT_EQ(game->Mouse->ParticleList->Count(), 0);
    spark.reset();
}

TEST_F(OverlayTest, DebugPanelListsEveryLine) {
    TDebugPanel& panel = game->DebugPanel;
    const TDebugPanel::Loop loop{.screen = "first", .fast = 1};
    // A panel with On still 0 draws nothing.
    EXPECT_TRUE(Draws([&] { panel.Draw(loop); }).empty());
    panel.On = 1;
    panel.X = 5;
    panel.Y = 95;
    panel.Shadow = 0;
    game->Settings.Driver = 1;
    game->Input.MovePointer(10, 10);
    // StorePointer records 10,10. Moving to x 15 afterwards gives the X line a diff of 5 and the Y
    // line a diff of 0.
    panel.StorePointer();
    game->Input.MovePointer(15, game->Input.PointerY());
    panel.Debug4 = 0.5f;
    const auto draws = Draws([&] { panel.Draw(loop); });
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].kind, media::DrawKind::Rect);
    // The background rect spans 41 lines of 12 pixels, plus 10: 492 + 10 = 502.
    EXPECT_FLOAT_EQ(draws[0].h, 41 * 12 + 10);
    std::vector<std::string> texts;
    for (const auto& d : draws)
        if (d.kind == media::DrawKind::Text) texts.push_back(d.text);
    // Only text records are collected, so the indices below count drawn lines and skip the empty
    // ones.
    ASSERT_EQ(texts.size(), 34u);  // the empty lines draw nothing
    EXPECT_EQ(texts[1], "VSync   1");
    EXPECT_EQ(texts[7], "Fast    1");
    EXPECT_EQ(texts[11], "Gfx Driver = OpenGL");
    EXPECT_EQ(texts[17], "Current Screen = first");
    EXPECT_EQ(texts[20], "Window Size    = 0x0");
    EXPECT_EQ(texts[30], "Debug4 = 0.5");
    EXPECT_EQ(texts[31], "Stored Coords = 10,10");
    EXPECT_EQ(texts[32], "Mouse X = 15 (Diff = 5)");
    EXPECT_EQ(texts[33], "Mouse Y = 10 (Diff = 0)");
    // Consecutive lines are 12 pixels apart, the same spacing that sizes the rect.
    EXPECT_FLOAT_EQ(draws[2].y - draws[1].y, 12.0f);

    panel.Toggle(true);
    EXPECT_EQ(panel.On, 0) << "the debug key hides a shown panel";
    // A second toggle brings the panel back as just two draws, the first a rect 22 high.
    panel.Toggle(true);
    const auto fpsOnly = Draws([&] { panel.Draw(loop); });
    ASSERT_EQ(fpsOnly.size(), 2u);
    EXPECT_FLOAT_EQ(fpsOnly[0].h, 22.0f);
}

TEST_F(OverlayTest, ScreenshotIsADatedRgbPng) {
    const std::string folder = TestTempDir() + "shots/";
    // The folder is emptied first, so the count of one file below can only be this screenshot.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game->Paths.SubPath = folder;
    const std::string name = std::filesystem::path(game->ScreenshotPath()).filename().string();
    // The name is a date, a six-digit time and "screenshot.png". It is matched by pattern because
    // the clock value varies between runs.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d{4}-\d\d-\d\d \d{6} screenshot\.png)"))) << name;
    game->Input.PressKey(65);
    game->TakeScreenshot();
    // Taking a screenshot clears the pending presses of key 65.
    EXPECT_EQ(game->Input.KeyPresses(65), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        const auto shot = LoadPixmap(entry.path().string());
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(shot->width, 800);
    }
    EXPECT_EQ(files, 1);
}

TEST_F(OverlayTest, PointerSparklesTrailOnlyWhileMoving) {
    TAssets assets;
    SetAssets(&assets);
    assets.Adopt(TGameImage::CreateFromImage(CreateImage(16, 16), "PARTICLE1", 1));
    game->Settings.Particles = 100;
    // The sparkle function reads Settings.Particles on each call, so setting it to 0 later stops
    // new particles without replacing the function.
    game->Mouse->ParticleFunc = [this](TMousePointer& mouse) { PointerSparkle(mouse, game->Settings.Particles); };
    game->Mouse->SparkleLength = 15;
    for (int i = 0; i < 60; ++i) {
        game->Input.MovePointer(100 + i, 100);
        game->Mouse->Manage();
    }
    EXPECT_EQ(game->Mouse->ParticleList->Count(), 5);  // at once, then one every 15 ticks
    // 130 updates without pointer movement let every particle made during the movement expire.
    for (int i = 0; i < 130; ++i) game->Mouse->Manage();  // resting: none new, the old ones fade
    EXPECT_EQ(game->Mouse->ParticleList->Count(), 0);
    game->Settings.Particles = 0;
    for (int i = 0; i < 60; ++i) {
        game->Input.MovePointer(300 + i, game->Input.PointerY());
        game->Mouse->Manage();
    }
    EXPECT_EQ(game->Mouse->ParticleList->Count(), 0);
    // The function and the assets are cleared so they do not reach later tests through the shared
    // game object.
    game->Mouse->ParticleFunc = nullptr;
    SetAssets(nullptr);
}
