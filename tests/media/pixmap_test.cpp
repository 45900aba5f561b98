/*
 * Checks the pixel buffer's bounds rules, the clipping done by Window and Paste, format
 * conversion, colour masking and vertical flipping, each against a small pixmap filled by hand.
 */
#include <gtest/gtest.h>

#include "media/Pixmap.h"

TEST(Pixmap, ReadWriteAndBounds) {
    TPixmap p = TPixmap::Create(3, 2);
    // A width of 3 with a pitch of 12 means four bytes a pixel in the default format.
    ASSERT_EQ(p.pitch, 12);
    p.WritePixel(2, 1, 0x80112233u);
    EXPECT_EQ(p.ReadPixel(2, 1), 0x80112233u);
    const auto before = p.pixels;
    // Every coordinate here lies outside the 3x2 buffer, one of them far outside; each read must
    // give 0 and each write must be dropped, which the whole-buffer comparison below confirms.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {1000000, 1000000}}) {
        EXPECT_EQ(p.ReadPixel(x, y), 0u);
        p.WritePixel(x, y, 0xFFFFFFFFu);
    }
    EXPECT_EQ(p.pixels, before);
    EXPECT_TRUE(TPixmap::Create(0, 5).Empty());
    EXPECT_TRUE(TPixmap::Create(-3, 5).pixels.empty());
}

TEST(Pixmap, WindowAndPasteClip) {
    TPixmap p = TPixmap::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) p.WritePixel(x, y, 0xFF000000u | (y * 4 + x));
    // Pixel values are y * 4 + x, so the window's (1,1) is p's (3,3), which is 3 * 4 + 3 = 15, or
    // 0x0F.
    TPixmap w = p.Window(2, 2, 5, 5);  // clipped to 2x2
    ASSERT_EQ(w.width, 2);
    ASSERT_EQ(w.height, 2);
    EXPECT_EQ(w.ReadPixel(1, 1), 0xFF00000Fu);
    EXPECT_TRUE(p.Window(10, 10, 2, 2).Empty());

    TPixmap target = TPixmap::Create(3, 3);
    // The pasted pixel at (0,0) is 1 * 4 + 2 = 6, and target (1,2) takes p's (3,3), which is 15.
    target.Paste(p, -2, -1);  // p's (2,1) lands on (0,0)
    EXPECT_EQ(target.ReadPixel(0, 0), 0xFF000006u);
    EXPECT_EQ(target.ReadPixel(1, 2), 0xFF00000Fu);
    target.Paste(p, 5, 5);  // entirely outside: nothing happens, nothing crashes
    EXPECT_EQ(target.ReadPixel(2, 2), 0u);
}

TEST(Pixmap, ConvertMaskAndFlip) {
    TPixmap p = TPixmap::Create(2, 2);
    p.WritePixel(0, 0, 0xFF000000u);
    p.WritePixel(1, 0, 0x7F102030u);
    p.WritePixel(0, 1, 0xFF010000u);
    TPixmap rgb = p.Convert(PixelFormat::RGB8);
    EXPECT_EQ(rgb.pitch, 6);
    EXPECT_EQ(rgb.ReadPixel(1, 0), 0xFF102030u);  // alpha dropped
    TPixmap a = p.Convert(PixelFormat::A8);
    EXPECT_EQ(a.ReadPixel(1, 0) >> 24, 0x7Fu);
    // A8 keeps only the alpha, so converting back gives white with the same 0x7F alpha.
    EXPECT_EQ(a.Convert(PixelFormat::RGBA8).ReadPixel(1, 0), 0x7FFFFFFFu);

    // Only exact black loses its alpha; 0xFF010000 has red 1, so it keeps full alpha.
    p.MaskColour(0, 0, 0);
    EXPECT_EQ(p.ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(p.ReadPixel(0, 1) >> 24, 0xFFu);  // near-black stays
    EXPECT_EQ(p.ReadPixel(1, 1) >> 24, 0u);     // untouched transparent black

    // The flip swaps the two rows, so (0,1) moves to (0,0) and (1,0) moves to (1,1).
    p.FlipVertically();
    EXPECT_EQ(p.ReadPixel(0, 0), 0xFF010000u);
    EXPECT_EQ(p.ReadPixel(1, 1), 0x7F102030u);
}
