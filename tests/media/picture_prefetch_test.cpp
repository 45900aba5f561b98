#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "media/ImageCodec.h"
#include "media/PicturePrefetch.h"

namespace {

// Pictures that differ in size and content, so a mix-up between them shows.
std::vector<std::string> WritePictures(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        TPixmap pixmap = TPixmap::Create(3 + i, 2 + i % 3);
        for (int y = 0; y < pixmap.height; ++y)
            for (int x = 0; x < pixmap.width; ++x) pixmap.WritePixel(x, y, 0xFF000000u | (i * 40 + x * 3 + y));
        paths.push_back(TestTempDir() + "picture" + std::to_string(i) + ".png");
        EXPECT_TRUE(SavePixmapPNG(pixmap, paths.back()));
    }
    return paths;
}

void ExpectSamePicture(const std::optional<TPixmap>& got, const std::string& path) {
    const auto expected = LoadPixmap(path);
    ASSERT_TRUE(expected.has_value()) << path;
    ASSERT_TRUE(got.has_value()) << path;
    EXPECT_EQ(got->width, expected->width) << path;
    EXPECT_EQ(got->height, expected->height) << path;
    EXPECT_EQ(got->pixels, expected->pixels) << path;
}

}  // namespace

TEST(PicturePrefetch, HandsOutEachPictureAsItsFileDecodesAndHoldsOnlyAFewAhead) {
    const auto paths = WritePictures(12);
    std::vector<std::optional<TPixmap>> taken;
    int peak = 0;
    {
        media::PicturePrefetch prefetch(paths, 3, 2);
        // LoadPixmap asks the prefetch first, as the image loaders do.
        for (const auto& path : paths) taken.push_back(LoadPixmap(path));
        peak = prefetch.PeakHeld();
        std::optional<TPixmap> again;
        EXPECT_FALSE(prefetch.Take(paths[0], again)) << "each picture is handed out once";
    }
    for (std::size_t i = 0; i < paths.size(); ++i) ExpectSamePicture(taken[i], paths[i]);
    EXPECT_LE(peak, 2) << "never more decoded and waiting than allowed";
}

TEST(PicturePrefetch, PicturesPassedOverOrMissingNeitherBlockNorBreakTheLoads) {
    auto paths = WritePictures(8);
    paths.insert(paths.begin() + 4, TestTempDir() + "missing.png");
    media::PicturePrefetch prefetch(paths, 2, 1);
    std::optional<TPixmap> picture;
    // Out of the list: the caller reads the file itself.
    EXPECT_FALSE(prefetch.Take(TestTempDir() + "elsewhere.png", picture));
    // Skipping ahead drops what was passed over instead of waiting for it to be taken.
    ASSERT_TRUE(prefetch.Take(paths[2], picture));
    ExpectSamePicture(picture, paths[2]);
    EXPECT_FALSE(prefetch.Take(paths[0], picture));
    // A file that cannot be read is reported as such, to the caller's own error handling.
    ASSERT_TRUE(prefetch.Take(paths[4], picture));
    EXPECT_FALSE(picture.has_value());
    ASSERT_TRUE(prefetch.Take(paths[8], picture));
    ExpectSamePicture(picture, paths[8]);
    EXPECT_LE(prefetch.PeakHeld(), 1);
}

TEST(PicturePrefetch, EndsCleanlyWithPicturesNeverAskedFor) {
    const auto paths = WritePictures(6);
    media::PicturePrefetch prefetch(paths, 2, 3);
    std::optional<TPixmap> picture;
    ASSERT_TRUE(prefetch.Take(paths[0], picture));
    ExpectSamePicture(picture, paths[0]);
    // Leaving the scope joins the workers while some pictures are still decoded or queued.
}
