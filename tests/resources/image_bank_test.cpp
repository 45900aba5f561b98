/*
 * Tests TImageBank, a lookup of pictures by upper-cased base name under one folder, filled through
 * Load, LoadNoMid and LoadAnim. The fixture starts headless graphics and writes four pictures into
 * a temporary folder. It sets the bank's Path to that folder without its trailing slash, which
 * SetPath puts back. The tests cover naming and renaming, default image flags and replacement by
 * base name. They also cover strips and memory totals, error texts, shadowed drawing, and when a
 * repeated Load returns the held entry instead of reading the file.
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
#include "resources/ImageBank.h"
#include "resources/Shadow.h"
#include "media/HeadlessGraphics.h"

namespace {

std::string lastError;

class ImageBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        folder = TestTempDir() + "image_bank/";
        std::filesystem::create_directories(folder + "Localised");
        Save("go", 33, 17, "Localised/go.png");
        Save("back", 100, 50, "back.jpg");
        Save("gem", 64, 32, "gem.png");
        Save("gem2", 10, 10, "sub/gem.png");
        // The trailing "/" is cut off so the first test can check that SetPath adds it back once.
        bank.SetPath(folder.substr(0, folder.size() - 1));
        lastError.clear();
        SetErrorHandler([](const std::string& text, int) { lastError = text; });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        EndGraphics();
    }
    void Save(const std::string&, int w, int h, const std::string& file) {
        std::filesystem::create_directories(std::filesystem::path(folder + file).parent_path());
        TPixmap pm = TPixmap::Create(w, h);
        if (file.ends_with(".jpg")) ASSERT_TRUE(SavePixmapJPEG(pm, folder + file));
        else ASSERT_TRUE(SavePixmapPNG(pm, folder + file));
    }

    std::string folder;
    TImageBank bank;
};

}  // namespace

TEST_F(ImageBankTest, FilesUnderUpperCasedBaseNameWithDefaultOrOwnExtension) {
    EXPECT_EQ(bank.Path, folder);  // "/" appended once
    bank.Load("Localised/go");
    bank.Load("back.jpg");
    ASSERT_NE(bank.Find("go"), nullptr);
    // Lookups upper-case the name, so any case finds the same entry.
    EXPECT_EQ(bank.Find("Go"), bank.Find("GO"));
    EXPECT_EQ(bank.Find("go")->name, "GO");
    EXPECT_EQ(bank.Find("back")->w, 100);  // the ".jpg" file, not "back.png"
    EXPECT_TRUE(lastError.empty()) << lastError;

    // A 33 x 17 frame halves by whole pixels.
    const auto go = bank.Find("go");
    // 33 / 2 and 17 / 2 truncate to 16 and 8, while the image handle keeps the exact 16.5.
    EXPECT_FLOAT_EQ(go->w2, 16.0f);
    EXPECT_FLOAT_EQ(go->h2, 8.0f);
    EXPECT_EQ(go->midhandled, 1);
    EXPECT_FLOAT_EQ(go->image->handle_x, 16.5f);
}

TEST_F(ImageBankTest, NameOverrideReplacementAndDefaultFlags) {
    // The second argument names the entry, so the file's own name finds nothing.
    bank.Load("gem", "Shiny");
    EXPECT_NE(bank.FindTImage("SHINY"), nullptr);
    // FindTImage misses without a report, unlike Find.
    EXPECT_EQ(bank.FindTImage("gem"), nullptr);

    // defaultFlags applies to loads that pass no flags; passing 0 as the third argument leaves
    // them off.
    bank.defaultFlags = FILTEREDIMAGE;
    EXPECT_EQ(bank.Load("gem")->image->flags & FILTEREDIMAGE, FILTEREDIMAGE);
    EXPECT_EQ(bank.Load("gem", "", 0)->image->flags & FILTEREDIMAGE, 0);
    // The same base name from another folder replaces the entry.
    bank.Load("sub/gem");
    EXPECT_EQ(bank.Find("gem")->w, 10);
    // Replacement does not add an entry: GEM and SHINY.
    EXPECT_EQ(bank.Entries.size(), 2u);

    const auto plain = bank.LoadNoMid("gem", "plain");
    // LoadNoMid leaves the handle at the corner, 0.
    EXPECT_EQ(plain->midhandled, 0);
    EXPECT_FLOAT_EQ(plain->image->handle_x, 0.0f);
}

TEST_F(ImageBankTest, AnimationStripsAndMemoryFigures) {
    const auto strip = bank.LoadAnim("gem", 16, 32, 0, 4, -1, 2);  // only mid 1 mid-handles
    // A 64-wide sheet in 16-wide frames gives four frames.
    EXPECT_EQ(strip->FrameCount(), 4);
    EXPECT_EQ(strip->midhandled, 0);
    EXPECT_EQ(strip->CalcRAM(), 16 * 4 * 32 * 4);
    EXPECT_EQ(strip->CalcVRAM(), 16 * 4 * 32 * 4);

    const auto back = bank.Load("back.jpg");
    // 100 x 50 x 4 bytes; for VRAM the sides round up to 128 x 64.
    EXPECT_EQ(back->CalcRAM(), 20000);
    EXPECT_EQ(back->CalcVRAM(), 128 * 4 * 64);
    // The bank sums its two entries, back and the gem strip, and gives kilobytes by integer
    // division. RAM is 20000 + 8192 = 28192 bytes, so 27; VRAM is 32768 + 8192 = 40960 bytes, so
    // 40.
    EXPECT_EQ(bank.CalcRAM(), (20000 + 8192) / 1024);
    EXPECT_EQ(bank.CalcVRAM(), (32768 + 8192) / 1024);
    EXPECT_EQ(NextPowerOfTwo(0), 1);
    EXPECT_EQ(NextPowerOfTwo(64), 64);
    EXPECT_EQ(NextPowerOfTwo(65), 128);
}

TEST_F(ImageBankTest, APictureThatIsADecompressionBombIsReportedByItsPath) {
    std::ofstream(folder + "bomb.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(kProgressiveBomb.data()), static_cast<std::streamsize>(kProgressiveBomb.size()));
    bank.Load("bomb.jpg");
    // The file is reported by its full path and leaves no entry behind.
    EXPECT_EQ(lastError, "Error loading bitmap " + folder + "bomb.jpg");
}

TEST_F(ImageBankTest, MissingFilesAndNamesAreReported) {
    bank.Load("nothing");
    EXPECT_EQ(lastError, "Error loading bitmap " + folder + "nothing.png");
    bank.LoadAnim("nothing", 8, 8, 0, 2);
    // A strip failure says "anim bitmap"; a missing extension becomes ".png".
    EXPECT_EQ(lastError, "Error loading anim bitmap " + folder + "nothing.png");
    EXPECT_EQ(bank.Find("absent"), nullptr);
    // Find reports a miss using the upper-cased name.
    EXPECT_EQ(lastError, "Image 'ABSENT' was Not found in the ImageBank");
    lastError.clear();
    EXPECT_EQ(bank.FindTImage("absent"), nullptr);
    EXPECT_TRUE(lastError.empty());
}

TEST_F(ImageBankTest, DrawPutsABlackShadowUnderneath) {
    // LoadNoMid places the picture by its corner, so the shadow offsets show directly in the draw
    // positions.
    const auto gem = bank.LoadNoMid("gem");
    const auto shadow = TShadow::Create(3, 4, 0.25f);
    media::CurrentFrameDraws();
    const std::size_t before = media::CurrentFrameDraws().size();
    gem->Draw(10, 20, 0, shadow.get());
    const auto draws = media::CurrentFrameDraws().subspan(before);
    ASSERT_EQ(draws.size(), 2u);
    // The first draw is the shadow: black, at the shadow's alpha, offset by (3, 4).
    EXPECT_EQ(draws[0].r, 0);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(draws[0].x, 13.0f);
    EXPECT_FLOAT_EQ(draws[0].y, 24.0f);
    // Then the picture itself, in full colour at the given position.
    EXPECT_EQ(draws[1].r, 255);
    EXPECT_FLOAT_EQ(draws[1].alpha, 1.0f);
    EXPECT_FLOAT_EQ(draws[1].x, 10.0f);
}

TEST_F(ImageBankTest, AskingAgainForAPictureHeldFromTheSameFileGivesTheOneHeld) {
    const auto gem = bank.Load("gem");
    // Moves the handle off the centre of the 64 x 32 picture.
    SetImageHandle(gem->image, 5, 5);  // moved by its user since
    const auto again = bank.Load("gem");
    EXPECT_EQ(again, gem) << "read from the file again";
    // The held entry comes back with its handle restored to the centre, 64 / 2 = 32.
    EXPECT_FLOAT_EQ(gem->image->handle_x, 32.0f) << "handed over as a fresh load would be";
    // Asked another way, or changed in memory since, the file is read again.
    EXPECT_NE(bank.Load("gem", "", -1, 0), gem);
    const auto strip = bank.LoadAnim("gem", 32, 32, 0, 2);
    // The same frame size and count give the held strip; 16-wide frames are a new read.
    EXPECT_EQ(bank.LoadAnim("gem", 32, 32, 0, 2), strip);
    EXPECT_NE(bank.LoadAnim("gem", 16, 32, 0, 4), strip);
    const auto back = bank.Load("back.jpg");
    // A lock and unlock marks the picture as changed in memory, so the next Load reads the file
    // again.
    LockImage(back->image);
    UnlockImage(back->image);
    EXPECT_NE(bank.Load("back.jpg"), back);
}
