#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "media/Graphics.h"
#include "media/GraphicsInternal.h"
#include "media/ImageFont.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "resources/GameFonts.h"

namespace {

const std::string kGameFont = "/usr/share/fonts/truetype/averia-gwf/AveriaSansGWF-Bold.ttf";
std::string lastError;

class GameFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        media::Gfx().batch.SetSink(&capture);
        lastError.clear();
        SetErrorHandler([](const std::string& text, int) { lastError = text; });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        SetImageFont(nullptr);
        Font60 = Font40 = Font31 = Font32 = Font20 = nullptr;
        EndGraphics();
    }
    struct Capture : media::BatchSink {
        std::vector<media::Vertex> vertices;
        void Submit(const media::TextureHandle*, int, const media::Vertex* v, int count, const std::uint16_t*,
                    int) override {
            vertices.insert(vertices.end(), v, v + count);
        }
    } capture;
};

}  // namespace

TEST_F(GameFontsTest, FiveSizesWithKerningThatMeasuresAsDrawn) {
    if (!std::ifstream(kGameFont)) GTEST_SKIP() << "fonts-averia-sans-gwf is not installed";
    ASSERT_TRUE(LoadGameFonts(kGameFont));
    int previous = 1000;
    for (const auto& font : {Font60, Font40, Font32, Font31, Font20}) {
        ASSERT_NE(font, nullptr);
        EXPECT_LT(font->PixelSize(), previous);
        previous = font->PixelSize();
        EXPECT_TRUE(font->KerningOn());
    }
    SetImageFont(Font60);
    const int t = Font60->CharToGlyph(U'T'), o = Font60->CharToGlyph(U'o');
    const int kern = Font60->Kerning(t, o);
    EXPECT_LT(kern, 0);
    EXPECT_EQ(TextWidth("To"), TextWidth("T") + TextWidth("o") + kern);

    // The drawn "o" moves by the kerning too: its quad starts kern pixels further left.
    const auto oLeft = [&] {
        capture.vertices.clear();
        Font60->Draw("To", 0, 0);
        media::Gfx().batch.Flush();
        EXPECT_EQ(capture.vertices.size() % 4, 0u);
        return capture.vertices.size() >= 8 ? capture.vertices[4].x : 0.0f;
    };
    const float kerned = oLeft();
    Font60->SetKerning(false);
    EXPECT_EQ(TextWidth("To"), TextWidth("T") + TextWidth("o"));
    EXPECT_FLOAT_EQ(kerned - oLeft(), static_cast<float>(kern));
}

TEST_F(GameFontsTest, AMissingFontFileIsReported) {
    EXPECT_FALSE(LoadGameFonts(::testing::TempDir() + "/nothing.dat"));
    EXPECT_EQ(lastError, "Error loading file " + ::testing::TempDir() + "/nothing.dat");
}
