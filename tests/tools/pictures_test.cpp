#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "media/ImageCodec.h"

// Checks the built data folder against data/pictures.tsv: every picture the game ships
// exists, decodes, has the listed size and frame grid, and no strip frame is left blank;
// and the board's pictures keep the board readable.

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

namespace {
struct Lab {
    double L, a, b;
};

Lab ToLab(std::uint32_t rgb) {
    auto linear = [](std::uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear((rgb >> 16) & 0xFF), g = linear((rgb >> 8) & 0xFF), b = linear(rgb & 0xFF);
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047), y = f(0.2126 * r + 0.7152 * g + 0.0722 * b),
                 z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// Straight alpha over an opaque ground, as the game blends.
std::uint32_t Over(std::uint32_t top, std::uint32_t ground) {
    const std::uint32_t a = top >> 24;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t t = (top >> shift) & 0xFF, g = (ground >> shift) & 0xFF;
        out |= ((t * a + g * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Mean lightness and chroma, and the spread of lightness, of the opaque pixels of a
// frame (or of a frame laid over a ground picture at an offset).
struct Tone {
    double L = 0, chroma = 0, spread = 0;
};

Tone ToneOf(const TPixmap& p, int x0, int y0, int w, int h, const TPixmap* ground = nullptr, int gx = 0, int gy = 0) {
    std::vector<Lab> seen;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            std::uint32_t v = p.ReadPixel(x, y);
            if (ground) v = Over(v, ground->ReadPixel(gx + x - x0, gy + y - y0));
            else if ((v >> 24) < 200) continue;
            seen.push_back(ToLab(v));
        }
    Tone t;
    if (seen.empty()) return t;
    for (const Lab& c : seen) {
        t.L += c.L;
        t.chroma += std::hypot(c.a, c.b);
    }
    t.L /= seen.size();
    t.chroma /= seen.size();
    for (const Lab& c : seen) t.spread += (c.L - t.L) * (c.L - t.L);
    t.spread = std::sqrt(t.spread / seen.size());
    return t;
}

std::optional<TPixmap> Picture(const std::string& path) {
    std::ifstream in(std::filesystem::path(QUELLMARCH_BUILD_DIR) / "Data" / path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes);
}
}  // namespace

// What a player must read at a glance on every board: what is left to clear, which gems
// are locked, and which gem is which, also without colour.
TEST(ShippedPictures, TheBoardReadsAtAGlance) {
    if (!std::filesystem::exists(std::filesystem::path(QUELLMARCH_BUILD_DIR) / "Data" / "graphics"))
        GTEST_SKIP() << "no generated data folder in this build (data generation is off)";
    const auto gems = Picture("graphics/gems.png"), chains = Picture("graphics/chainstrip.png"),
               lock = Picture("graphics/lock.png"), brick = Picture("graphics/Brick.png"),
               armour = Picture("graphics/armour.png"), pane = Picture("graphics/CellPane.png");
    ASSERT_TRUE(gems && chains && lock && brick && armour && pane);

    // Gem kinds apart in lightness: eight steps of L* between any two, twelve between the
    // red heart (frame 0) and the green emerald (frame 3), the pair red-green blindness merges.
    std::array<Tone, 7> gem;
    for (int f = 0; f < 7; ++f) gem[f] = ToneOf(*gems, f * 50, 0, 50, 50);
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j)
            EXPECT_GE(std::abs(gem[i].L - gem[j].L), i == 0 && j == 3 ? 12.0 : 8.0) << "gems " << i << " and " << j;

    // A locked gem keeps two thirds of itself in sight under its chains and padlock.
    for (int f = 0; f < 7; ++f) {
        int area = 0, hidden = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                if ((gems->ReadPixel(f * 50 + x, y) >> 24) < 128) continue;
                ++area;
                if ((chains->ReadPixel(f * 50 + x, y) >> 24) >= 128 || (lock->ReadPixel(x, y) >> 24) >= 128) ++hidden;
            }
        EXPECT_LE(hidden * 3, area) << "gem " << f << ": " << hidden << " of " << area << " pixels hidden";
    }

    // The three grounds step apart in lightness on every chapter's background: a cleared
    // cell (dark glass over the background, its lightest cell anywhere a board can lie)
    // twelve below a brick, the vines distinct from both.
    const Tone bare = ToneOf(*brick, 0, 0, 50, 50), vines = ToneOf(*armour, 0, 0, 50, 50);
    EXPECT_GE(std::abs(vines.L - bare.L), 8.0);
    for (int chapter = 1; chapter <= 10; ++chapter) {
        const auto background = Picture("graphics/bg" + std::to_string(chapter) + ".jpg");
        ASSERT_TRUE(background);
        double lightest = 0;
        for (int y = 50; y + 50 <= 550; y += 25)
            for (int x = 25; x + 50 <= 775; x += 25)
                lightest = std::max(lightest, ToneOf(*pane, 1, 1, 50, 50, &*background, x, y).L);
        EXPECT_GE(bare.L - lightest, 12.0) << "chapter " << chapter;
        EXPECT_GE(std::abs(vines.L - lightest), 12.0) << "chapter " << chapter;
    }
    // The brick stays calmer than the gems: greyer and flatter than any coloured one.
    for (int f = 0; f < 6; ++f) {
        EXPECT_LT(bare.chroma, gem[f].chroma) << "gem " << f;
        EXPECT_LT(bare.spread, gem[f].spread) << "gem " << f;
    }
}
