/*
 * Tests the pictures TAssets hands out as TGameImage: their names, animation strips, memory
 * estimates, error texts, shadowed drawing and reuse of held pictures. The fixture starts headless
 * graphics and writes four pictures, one of them a JPEG, into a temporary folder that has
 * Localised and sub folders. It points the registry's Picture folder there and keeps the last
 * error text in lastError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/JpegBomb.h"
#include "../support/TestTempDir.h"
#include "media/Graphics.h"
#include "media/ImageCodec.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/Shadow.h"
#include "media/HeadlessGraphics.h"

namespace {

std::string lastError;

class GameImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        folder = TestTempDir() + "game_image/";
        std::filesystem::create_directories(folder + "Localised");
        Save("go", 33, 17, "Localised/go.png");
        Save("back", 100, 50, "back.jpg");
        Save("gem", 64, 32, "gem.png");
        Save("gem2", 10, 10, "sub/gem.png");
        registry.SetFolder(ResourceKind::Picture, folder);
        lastError.clear();
        SetErrorHandler([](const std::string& text, int) { lastError = text; });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        EndGraphics();
    }
    // The first argument goes unused; the file's extension picks JPEG or PNG encoding.
    void Save(const std::string&, int w, int h, const std::string& file) {
        std::filesystem::create_directories(std::filesystem::path(folder + file).parent_path());
        TPixmap pm = TPixmap::Create(w, h);
        if (file.ends_with(".jpg")) ASSERT_TRUE(SavePixmapJPEG(pm, folder + file));
        else ASSERT_TRUE(SavePixmapPNG(pm, folder + file));
    }

    std::string folder;
    TResourceRegistry registry;
    TAssets assets{&registry};
};

}  // namespace

TEST_F(GameImageTest, NamedByUpperCasedBaseNameFromTheDefaultOrTheirOwnExtension) {
    const auto go = assets.Picture(TAssetRequest::Picture("Localised/go"));
    ASSERT_TRUE(go && go->image);
    // Held under its upper-cased base name, so neither folder nor case matters to HeldPicture.
    EXPECT_EQ(go->name, "GO");
    EXPECT_EQ(assets.HeldPicture("Go"), go);
    // An explicit extension replaces the default ".png".
    EXPECT_EQ(assets.Picture(TAssetRequest::Picture("back.jpg"))->w, 100);  // the ".jpg" file, not "back.png"
    // The same base name from another folder is the one found by name afterwards.
    assets.Picture(TAssetRequest::Picture("gem"));
    // sub/gem.png is 10 pixels wide, against 64 for gem.png.
    EXPECT_EQ(assets.Picture(TAssetRequest::Picture("sub/gem"))->w, 10);
    // Read last, the sub-folder gem now answers to the name.
    EXPECT_EQ(assets.HeldPicture("gem")->w, 10);
}

TEST_F(GameImageTest, AnimationStripsAndMemoryFigures) {
    // A 64-wide sheet in 16-wide frames gives four frames.
    const auto strip = assets.Picture(TAssetRequest::Strip("gem", 16, 32, 4, 0));
    EXPECT_EQ(strip->FrameCount(), 4);
    EXPECT_EQ(strip->midhandled, 0);
    // 16 x 4 frames wide, 32 high, 4 bytes per pixel: 8192 bytes. Both sides are already powers of
    // two, so the VRAM figure is the same.
    EXPECT_EQ(strip->CalcRAM(), 16 * 4 * 32 * 4);
    EXPECT_EQ(strip->CalcVRAM(), 16 * 4 * 32 * 4);

    const auto back = assets.Picture(TAssetRequest::Picture("back.jpg"));
    // 100 x 50 x 4 = 20000 bytes; for VRAM each side rounds up to a power of two, giving 128 x 64
    // x 4 = 32768.
    EXPECT_EQ(back->CalcRAM(), 20000);
    EXPECT_EQ(back->CalcVRAM(), 128 * 4 * 64);
    // 0 gives 1, a power of two returns itself, and 65 rounds up to 128.
    EXPECT_EQ(NextPowerOfTwo(0), 1);
    EXPECT_EQ(NextPowerOfTwo(64), 64);
    EXPECT_EQ(NextPowerOfTwo(65), 128);
}

TEST_F(GameImageTest, UnreadablePicturesAreReportedByTheirPath) {
    std::ofstream(folder + "bomb.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(kProgressiveBomb.data()), static_cast<std::streamsize>(kProgressiveBomb.size()));
    assets.Picture(TAssetRequest::Picture("bomb.jpg"));
    // A plain picture is reported as "bitmap" and a strip as "anim bitmap", each with the full
    // path; a name without an extension gets ".png".
    EXPECT_EQ(lastError, "Error loading bitmap " + folder + "bomb.jpg");
    assets.Picture(TAssetRequest::Picture("nothing"));
    EXPECT_EQ(lastError, "Error loading bitmap " + folder + "nothing.png");
    assets.Picture(TAssetRequest::Strip("nothing", 8, 8, 2, 0));
    EXPECT_EQ(lastError, "Error loading anim bitmap " + folder + "nothing.png");
}

TEST_F(GameImageTest, DrawPutsABlackShadowUnderneath) {
    // Handle mode 0, so the picture is placed by its corner and the draw positions are exact.
    const auto gem = assets.Picture(TAssetRequest::Picture("gem", 0));
    // The shadow is offset by 3 and 4 pixels at alpha 0.25.
    const auto shadow = TShadow::Create(3, 4, 0.25f);
    media::CurrentFrameDraws();
    const std::size_t before = media::CurrentFrameDraws().size();
    gem->Draw(10, 20, 0, shadow.get());
    // Only the draws added by this call: the shadow first, then the picture.
    const auto draws = media::CurrentFrameDraws().subspan(before);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].r, 0);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.25f);
    // The shadow lies at (10 + 3, 20 + 4), black and at the shadow's alpha; the picture follows at
    // (10, 20) in full colour.
    EXPECT_FLOAT_EQ(draws[0].x, 13.0f);
    EXPECT_FLOAT_EQ(draws[0].y, 24.0f);
    EXPECT_EQ(draws[1].r, 255);
    EXPECT_FLOAT_EQ(draws[1].alpha, 1.0f);
    EXPECT_FLOAT_EQ(draws[1].x, 10.0f);
}

TEST_F(GameImageTest, AskingAgainForAPictureHeldFromTheSameFileGivesTheOneHeld) {
    const auto gem = assets.Picture(TAssetRequest::Picture("gem"));
    // Moves the handle off the centre of the 64 x 32 picture.
    SetImageHandle(gem->image, 5, 5);  // moved by its user since
    EXPECT_EQ(assets.Picture(TAssetRequest::Picture("gem")), gem) << "read from the file again";
    // The held picture comes back with its handle reset to the centre, 64 / 2 = 32.
    EXPECT_FLOAT_EQ(gem->image->handle_x, 32.0f) << "handed over as a fresh load would be";
    // Changed in memory since it was read, the file is read again.
    const auto back = assets.Picture(TAssetRequest::Picture("back.jpg"));
    // A lock and unlock counts as a change in memory, so the next request reads the file again and
    // gives a new object.
    LockImage(back->image);
    UnlockImage(back->image);
    EXPECT_NE(assets.Picture(TAssetRequest::Picture("back.jpg")), back);
}
