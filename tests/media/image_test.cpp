/*
 * Tests cutting animation frames out of a picture, the flags and layer defaults applied to new
 * images, masking, uploading all frames into one shared texture, and releasing and restoring
 * pixels. The test picture is made of 50 x 50 cells, each holding its own number in the low byte,
 * so a frame's pixel shows which cell it came from. LockImage and UnlockImage mark an image dirty,
 * and its next draw uploads it again.
 */
#include "../support/TestTempDir.h"
#include "HeadlessGraphicsFixture.h"
#include "media/GraphicsInternal.h"
#include "media/ImageCodec.h"

namespace {

// 200 x 100 picture of 50 x 50 cells, each cell a distinct colour.
TPixmap CellPicture() {
    TPixmap pm = TPixmap::Create(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) pm.WritePixel(x, y, 0xFF000000u | ((y / 50) * 4 + x / 50 + 1));
    return pm;
}

}  // namespace

TEST(AnimImage, CellsAreCutLeftToRightTopToBottom) {
    const TPixmap picture = CellPicture();
    // The arguments after the picture are cell width, cell height, first cell, cell count and
    // flags.
    auto all = LoadAnimImage(picture, 50, 50, 0, 8, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->FrameCount(), 8);
    auto tail = LoadAnimImage(picture, 50, 50, 3, 3, 0);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->width, 50);
    EXPECT_EQ(tail->pixmaps[1].ReadPixel(10, 10), 0xFF000005u);  // cell 4: column 0, row 1
    // Cells 6..8 would be needed but the picture holds only cells 0..7, so the request gives null
    // rather than fewer frames.
    EXPECT_EQ(LoadAnimImage(picture, 50, 50, 6, 3, 0), nullptr);
    // A zero cell width gives null.
    EXPECT_EQ(LoadAnimImage(picture, 0, 50, 0, 1, 0), nullptr);
}

TEST(AnimImage, LoadsFromAPictureFileAndMissingFilesGiveNull) {
    const std::string path = TestTempDir() + "gfx_cells.png";
    ASSERT_TRUE(SavePixmapPNG(CellPicture(), path));
    auto image = LoadAnimImage(path, 50, 50, 2, 6, 0);
    ASSERT_NE(image, nullptr);
    // Frames start at cell 2, so frame 5 is cell 7: row 1, column 3, value 4 + 3 + 1 = 8.
    EXPECT_EQ(image->pixmaps[5].ReadPixel(0, 0), 0xFF000008u);
    EXPECT_EQ(LoadAnimImage(path, 50, 50, 6, 3, 0), nullptr);
    EXPECT_EQ(LoadImage(::testing::TempDir() + "/no_such_picture.png"), nullptr);
}

TEST(AnimImage, LayerDefaultsApplyToNewImages) {
    AutoMidHandle(true);
    // With the auto mid handle on, each new image gets its handle at the centre of a cell: 50 x 40
    // gives (25, 20).
    auto image = LoadAnimImage(CellPicture(), 50, 40, 0, 2, 0);
    AutoMidHandle(false);
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->handle_x, 25.0f);
    EXPECT_FLOAT_EQ(image->handle_y, 20.0f);
    // With it turned off again, later images get handle 0.
    EXPECT_FLOAT_EQ(LoadImage(CellPicture(), 0)->handle_x, 0.0f);
}

TEST(MaskedImage, MaskColourBecomesTransparentOnlyInOpaquePictures) {
    SetMaskColor(0, 0, 0);
    TPixmap opaque = TPixmap::Create(2, 1);
    opaque.WritePixel(0, 0, 0xFF000000u);
    opaque.WritePixel(1, 0, 0xFFFFFFFFu);
    // With the mask colour black, the black pixel's alpha drops to 0 and the white pixel stays as
    // it was. Without MASKEDIMAGE, black stays opaque.
    auto masked = LoadImage(opaque, MASKEDIMAGE);
    EXPECT_EQ(masked->pixmaps[0].ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(masked->pixmaps[0].ReadPixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(LoadImage(opaque, 0)->pixmaps[0].ReadPixel(0, 0), 0xFF000000u);

    // A picture with its own transparency keeps opaque black (an outline) opaque.
    TPixmap withAlpha = opaque;
    withAlpha.WritePixel(1, 0, 0x00FFFFFFu);
    EXPECT_EQ(LoadImage(withAlpha, MASKEDIMAGE)->pixmaps[0].ReadPixel(0, 0), 0xFF000000u);
}

TEST_F(HeadlessGraphicsTest, FramesShareOneTextureAndUnlockSendsPixelsAgain) {
    const int before = LastFrameStats().textures;
    auto image = LoadAnimImage(CellPicture(), 50, 50, 0, 8, FILTEREDIMAGE);
    PrecacheImage(image);
    // All eight frames go into one texture, raising the texture count by one.
    EXPECT_EQ(LastFrameStats().textures, before + 1);
    ASSERT_NE(image->frames, nullptr);
    ASSERT_EQ(image->frames->frames.size(), 8u);
    // Frames do not overlap, border texels included.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            const auto& fa = image->frames->frames[a];
            const auto& fb = image->frames->frames[b];
            // A frame covers x..x + 49, plus a one-texel border from x - 1 to x + 50. Two frames
            // are apart when one border ends before the other begins.
            const bool apart = fa.x + 51 <= fb.x - 1 || fb.x + 51 <= fa.x - 1 || fa.y + 51 <= fb.y - 1 ||
                               fb.y + 51 <= fa.y - 1;
            EXPECT_TRUE(apart) << a << " " << b;
        }
    EXPECT_FALSE(image->dirty);
    LockImage(image, 2).WritePixel(0, 0, 0xFFFFFFFFu);
    // Unlocking marks the image dirty; its next draw uploads it again and clears the flag.
    UnlockImage(image, 2);
    EXPECT_TRUE(image->dirty);
    DrawImage(image, 0, 0, 2);
    EXPECT_FALSE(image->dirty);
    EXPECT_TRUE(LockImage(image, 8).Empty());  // no such frame
}

// Pictures from files let their pixels go once uploaded and read them back when needed;
// pixels that were written to are never let go (the file no longer holds them).
TEST(AnimImage, ReleasedPixelsComeBackCutAsLoadedAndWrittenPixelsAreKept) {
    const std::string path = TestTempDir() + "gfx_release.png";
    ASSERT_TRUE(SavePixmapPNG(CellPicture(), path));
    auto strip = LoadAnimImage(path, 50, 50, 3, 3, 0);
    ASSERT_NE(strip, nullptr);
    // Releasing empties each frame's pixmap but keeps the frame count.
    media::ReleasePixels(*strip);
    EXPECT_TRUE(strip->pixmaps[1].Empty());
    EXPECT_EQ(strip->FrameCount(), 3);
    // Restoring reads the file again and cuts the same three cells, starting at cell 3.
    ASSERT_TRUE(media::RestorePixels(*strip));
    EXPECT_EQ(strip->pixmaps[1].ReadPixel(10, 10), 0xFF000005u);  // cell 4 again
    EXPECT_EQ(strip->pixmaps[2].ReadPixel(10, 10), 0xFF000006u);

    LockImage(strip, 0).WritePixel(0, 0, 0xFF123456u);
    UnlockImage(strip, 0);
    // Frame 0 was written to, so releasing keeps its pixels.
    media::ReleasePixels(*strip);
    EXPECT_EQ(strip->pixmaps[0].ReadPixel(0, 0), 0xFF123456u);

    auto made = CreateImage(8, 8);  // made in memory: nothing to read back
    media::ReleasePixels(*made);
    EXPECT_FALSE(made->pixmaps[0].Empty());
}
