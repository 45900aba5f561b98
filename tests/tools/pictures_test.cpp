#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "media/ImageCodec.h"

// Checks the built data folder against data/pictures.tsv: every picture the game ships
// exists, decodes, has the listed size and frame grid, and no strip frame is left blank.

namespace {
struct Listed {
    std::string path;
    int width, height, frames;
};

std::vector<Listed> ReadList() {
    // The list lives in the source tree: <root>/data/pictures.tsv, two folders above this file.
    const auto root = std::filesystem::path(QUELLMARCH_SOURCE_DIR);
    std::ifstream in(root / "data" / "pictures.tsv");
    std::vector<Listed> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Listed l;
        std::string w, h, f;
        std::getline(fields, l.path, '\t');
        std::getline(fields, w, '\t');
        std::getline(fields, h, '\t');
        std::getline(fields, f, '\t');
        l.width = std::stoi(w);
        l.height = std::stoi(h);
        l.frames = std::stoi(f);
        out.push_back(l);
    }
    return out;
}

bool FrameHasInk(const TPixmap& p, int x0, int w) {
    for (int y = 0; y < p.height; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (p.ReadPixel(x, y) >> 24) return true;
    return false;
}
}  // namespace

TEST(ShippedPictures, EveryListedPictureIsBuiltWithItsSizeAndFrames) {
    const std::filesystem::path data = std::filesystem::path(QUELLMARCH_BUILD_DIR) / "Data";
    if (!std::filesystem::exists(data / "graphics"))
        GTEST_SKIP() << "no generated data folder in this build (data generation is off)";
    const auto list = ReadList();
    ASSERT_GE(list.size(), 200u);
    for (const auto& l : list) {
        SCOPED_TRACE(l.path);
        const auto file = data / l.path;
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool jpeg = l.path.ends_with(".jpg");
        // The extension tells the truth: strips and sprites are PNG, backgrounds JPEG.
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(bytes[0], jpeg ? 0xFF : 0x89);
        auto pixmap = DecodeImage(bytes);
        ASSERT_TRUE(pixmap.has_value());
        EXPECT_EQ(pixmap->width, l.width * l.frames);
        EXPECT_EQ(pixmap->height, l.height);
        // Pictures loaded as masked lose their pure black pixels: none may rely on one.
        if (!jpeg) {
            int black = 0;
            for (int y = 0; y < pixmap->height; ++y)
                for (int x = 0; x < pixmap->width; ++x) {
                    const std::uint32_t v = pixmap->ReadPixel(x, y);
                    if ((v >> 24) > 128 && (v & 0xFFFFFFu) == 0) ++black;
                }
            EXPECT_EQ(black, 0);
        }
        if (l.frames > 1) {
            for (int f = 0; f < l.frames; ++f) EXPECT_TRUE(FrameHasInk(*pixmap, f * l.width, l.width)) << "frame " << f;
        }
    }
}
