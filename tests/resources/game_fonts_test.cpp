/*
 * Tests the game fonts TAssets reads from a TrueType file in a system font folder; tests that need
 * the file skip when it is absent. The fixture points the registry's Font folder there, starts
 * headless graphics and redirects the graphics batch to a Capture sink that keeps every submitted
 * vertex, so drawn glyph positions can be measured. It checks the five sizes LoadFonts builds and
 * their kerning against both TextWidth and drawn positions. It also checks that single sizes are
 * reused per pixel size, and how a missing file is reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "media/Graphics.h"
#include "media/GraphicsInternal.h"
#include "media/ImageFont.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"

namespace {

// An absolute system path; the tests that read this file skip when it cannot be opened.
const std::string kFontFolder = "/usr/share/fonts/truetype/averia-gwf/", kFontName = "AveriaSansGWF-Bold.ttf";
std::string lastError;

class GameFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        media::Gfx().batch.SetSink(&capture);
        lastError.clear();
        registry.SetFolder(ResourceKind::Font, kFontFolder);
        SetErrorHandler([](const std::string& text, int) { lastError = text; });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        // Clears the current font so it does not point at a font about to be freed.
        SetImageFont(nullptr);
        // Members are destroyed only after TearDown returns, so without this reset the fonts would
        // outlive EndGraphics.
        assets.reset();  // the fonts go before the display they were drawn for
        EndGraphics();
    }
    TResourceRegistry registry;
    std::unique_ptr<TAssets> assets = std::make_unique<TAssets>(&registry);
    struct Capture : media::BatchSink {
        std::vector<media::Vertex> vertices;
        void Submit(const media::TextureHandle*, int, const media::Vertex* v, int count, const std::uint16_t*,
                    int) override {
            // Only the vertices are kept; each glyph arrives as a quad of four.
            vertices.insert(vertices.end(), v, v + count);
        }
    } capture;
};

}  // namespace

TEST_F(GameFontsTest, FiveSizesWithKerningThatMeasuresAsDrawn) {
    if (!std::ifstream(kFontFolder + kFontName)) GTEST_SKIP() << "fonts-averia-sans-gwf is not installed";
    // LoadFonts fills all five fixed sizes from one request, whose pixel size is given as 0.
    ASSERT_TRUE(assets->LoadFonts(TAssetRequest::Font(kFontName, 0)));
    const auto& fonts = assets->Fonts();
    const auto& Font60 = fonts.Font60;
    // Starts above any size, so the first font passes; each later font must be strictly smaller
    // than the one before.
    int previous = 1000;
    for (const auto& font : {fonts.Font60, fonts.Font40, fonts.Font32, fonts.Font31, fonts.Font20}) {
        ASSERT_NE(font, nullptr);
        EXPECT_LT(font->PixelSize(), previous);
        previous = font->PixelSize();
        EXPECT_TRUE(font->KerningOn());
    }
    SetImageFont(Font60);
    // "T" followed by "o" is a pair this font kerns closer, checked as a negative value.
    const int t = Font60->CharToGlyph(U'T'), o = Font60->CharToGlyph(U'o');
    const int kern = Font60->Kerning(t, o);
    EXPECT_LT(kern, 0);
    // TextWidth adds the kerning between neighbouring glyphs.
    EXPECT_EQ(TextWidth("To"), TextWidth("T") + TextWidth("o") + kern);

    // The drawn "o" moves by the kerning too: its quad starts kern pixels further left.
    const auto oLeft = [&] {
        capture.vertices.clear();
        Font60->Draw("To", 0, 0);
        // Flush sends the batched quads to the capture sink.
        media::Gfx().batch.Flush();
        EXPECT_EQ(capture.vertices.size() % 4, 0u);
        return capture.vertices.size() >= 8 ? capture.vertices[4].x : 0.0f;
    };
    const float kerned = oLeft();
    Font60->SetKerning(false);
    EXPECT_EQ(TextWidth("To"), TextWidth("T") + TextWidth("o"));
    // Kerning on places "o" kern pixels from its unkerned spot, so kerned minus unkerned equals
    // kern, a negative number.
    EXPECT_FLOAT_EQ(kerned - oLeft(), static_cast<float>(kern));
}

TEST_F(GameFontsTest, EachSizeIsReadOnceAndKeptWhileHeld) {
    if (!std::ifstream(kFontFolder + kFontName)) GTEST_SKIP() << "fonts-averia-sans-gwf is not installed";
    // The pixel size is part of the key: 20 and 40 each cost a read.
    const auto request = TAssetRequest::Font(kFontName, 20);
    const auto first = assets->Font(request);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(assets->Font(request), first);
    EXPECT_EQ(assets->FilesRead(), 1u);
    TAssetRequest larger = request;
    larger.pixels = 40;
    EXPECT_NE(assets->Font(larger), first);
    EXPECT_EQ(assets->FilesRead(), 2u);
    // Not the font's kind, or a name that leaves its folder: nothing is read.
    EXPECT_EQ(assets->Font(TAssetRequest::Picture(kFontName)), nullptr);
    // A name starting with "../" leaves the font folder and is refused before any read.
    EXPECT_EQ(assets->Font(TAssetRequest::Font("../" + kFontName, 20).IfPresent()), nullptr);
    EXPECT_EQ(assets->FilesRead(), 2u);
    // A screen's fonts leave with it and are read again when asked again.
    assets->EndScreen();
    EXPECT_NE(assets->Font(request), nullptr);
    EXPECT_EQ(assets->FilesRead(), 3u);
}

TEST_F(GameFontsTest, AMissingFontFileIsReportedAndLeavesTheLoadedSizes) {
    // The temporary folder holds no nothing.dat, so the load fails.
    registry.SetFolder(ResourceKind::Font, ::testing::TempDir());
    EXPECT_FALSE(assets->LoadFonts(TAssetRequest::Font("nothing.dat", 0)));
    // The message carries the folder and the file name.
    EXPECT_EQ(lastError, "Error loading file " + registry.Folder(ResourceKind::Font) + "nothing.dat");
    // A failed LoadFonts leaves the sizes unset.
    EXPECT_EQ(assets->Fonts().Font20, nullptr);
    // One the game can do without is absent quietly.
    lastError.clear();
    EXPECT_EQ(assets->Font(TAssetRequest::Font("nothing.dat", 20).IfPresent()), nullptr);
    EXPECT_EQ(lastError, "");
}
