/*
 * Tests how TResourceRegistry turns a kind and a file name into a path. Each ResourceKind has its
 * own folder under the prefix's Data folder, and SetFolder can move one kind at a time. Path only
 * builds the path, and Locate returns it for a required request. Optional returns nullopt without
 * a report when the file is absent, is a folder, or its name is refused. Failures go through the
 * error handler, which the fixture captures in the shared errors vector so each test can count and
 * read the messages; TearDown removes the handler again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "persistence/LoadWrappers.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace fs = std::filesystem;

namespace {
// Filled by the handler the fixture installs; it is shared by every test here, so SetUp clears it.
std::vector<std::string> errors;

class ResourceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors.clear();
        // A fatal report is tagged " (fatal)" so tests can check how serious an error was from its
        // text alone.
        SetErrorHandler([](const std::string& text, int fatal) {
            errors.push_back(text + (fatal ? " (fatal)" : ""));
        });
    }
    void TearDown() override { SetErrorHandler(nullptr); }
};
}  // namespace

TEST_F(ResourceRegistryTest, EachKindLivesInItsFolderUnderTheDataPrefix) {
    struct Case {
        std::string prefix;
        ResourceKind kind;
        std::string name, path;
    };
    // The prefix's trailing slash is optional: "/opt/q" and "/opt/q/" both give one separator
    // before Data, and an empty prefix gives a relative path.
    const Case cases[] = {
        {"", ResourceKind::Data, "Default.ini", "Data/Default.ini"},
        {"", ResourceKind::Picture, "Localised/go.png", "Data/graphics/Localised/go.png"},
        {"/opt/q", ResourceKind::Picture, "book/chpt 10.jpg", "/opt/q/Data/graphics/book/chpt 10.jpg"},
        {"/opt/q/", ResourceKind::Menu, "OK2MO.png", "/opt/q/Data/menus/OK2MO.png"},
        {"tree/", ResourceKind::Sound, "buttonclick.wav", "tree/Data/sound/buttonclick.wav"},
        {"tree/", ResourceKind::Music, "title.ogg", "tree/Data/music/title.ogg"},
        {"tree/", ResourceKind::Speech, "x.wav", "tree/Data/speech/x.wav"},
        {"tree/", ResourceKind::Text, "gametext.txt", "tree/Data/text/gametext.txt"},
        {"tree/", ResourceKind::Level, "12.txt", "tree/Data/levels/12.txt"},
        {"tree/", ResourceKind::Font, "vedozore.dat", "tree/Data/fonts/vedozore.dat"},
        {"tree/", ResourceKind::Data, "branding/splash1.png", "tree/Data/branding/splash1.png"},
    };
    for (const Case& c : cases) {
        const TResourceRegistry registry(c.prefix);
        EXPECT_EQ(registry.Path(c.kind, c.name), c.path) << c.prefix << " " << c.name;
        // These files do not exist, yet Locate returns the same path as Path and reports nothing,
        // as the check at the end confirms.
        EXPECT_EQ(registry.Locate({c.kind, c.name}), c.path) << c.name;
    }
    // A kind pointed elsewhere moves alone; the others stay under the prefix.
    TResourceRegistry registry("tree");
    // Only the Menu kind moves, and its folder is used as given, with no Data part added.
    registry.SetFolder(ResourceKind::Menu, "/tmp/menus");
    EXPECT_EQ(registry.Path(ResourceKind::Menu, "Yes.png"), "/tmp/menus/Yes.png");
    // Folder ends with a slash, so callers can append a name directly, as the shipped-files test
    // does.
    EXPECT_EQ(registry.Folder(ResourceKind::Picture), "tree/Data/graphics/");
    EXPECT_EQ(shipped::Level(7).name, "7.txt");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourceRegistryTest, NamesThatCouldLeaveTheirFolderAreRefused) {
    const TResourceRegistry registry("tree");
    const std::vector<std::string> hostile = {"../x",        "..", "a/../../Default.ini", "graphics/..",
                                              "/etc/passwd", "",   "a\\..\\b",          std::string("a\0b", 3)};
    // Each refused name, whether it climbs out with .., is absolute, is empty, uses backslashes or
    // holds a NUL byte, must fail through all three lookups.
    for (const std::string& name : hostile) {
        errors.clear();
        // Optional refuses such a name without any report.
        EXPECT_EQ(registry.Optional(ResourceKind::Data, name), std::nullopt) << name;
        EXPECT_TRUE(errors.empty()) << "an optional name is skipped quietly: " << name;
        EXPECT_EQ(registry.Locate({ResourceKind::Picture, name}), std::nullopt) << name;
        // Path signals a refused name with an empty string rather than nullopt; Locate and Path
        // each report one fatal error, so exactly two are expected.
        EXPECT_EQ(registry.Path(ResourceKind::Level, name), "") << name;
        ASSERT_EQ(errors.size(), 2u) << name;
        EXPECT_EQ(errors[0], "Error loading file " + name + " (fatal)");
    }
    // Dots inside a name are no way out.
    for (const char* name : {"..hidden.png", "a..b/c.png", "chpt 10.jpg", "./go.png"})
        EXPECT_TRUE(TResourceRegistry::IsSafeName(name)) << name;
}

TEST_F(ResourceRegistryTest, AnAbsentOptionalFileIsSkippedAndAnAbsentRequiredOneIsReportedByItsLoader) {
    const std::string root = TestTempDir() + "registry/";
    fs::remove_all(root);
    // A folder with a file's name checks that Optional wants a regular file, not just an existing
    // entry.
    fs::create_directories(root + "Data/graphics/LoadingBarempty.png.d");
    // The levels folder is created as Levels while the kind's folder is spelled levels, so the
    // lookup below must ignore case.
    fs::create_directories(root + "Data/Levels");
    std::ofstream(root + "Data/graphics/LoadingBarfinal.png") << "x";
    std::ofstream(root + "Data/Levels/3.txt") << "x";
    const TResourceRegistry registry(root);

    EXPECT_EQ(registry.Optional(ResourceKind::Picture, "LoadingBarfinal.png"),
              root + "Data/graphics/LoadingBarfinal.png");
    EXPECT_EQ(registry.Optional(ResourceKind::Picture, "LoadingBarempty.png"), std::nullopt);
    EXPECT_EQ(registry.Optional(ResourceKind::Picture, "LoadingBarempty.png.d"), std::nullopt) << "a folder";
    // No Default.ini was written, so the default settings, an optional request, come back as
    // nullopt without an error.
    EXPECT_EQ(registry.Locate(shipped::DefaultSettings()), std::nullopt);
    // Folders spelled in another case still count, as every file the game opens does.
    EXPECT_TRUE(registry.Optional(ResourceKind::Level, "3.txt"));
    EXPECT_TRUE(errors.empty());

    // A required file keeps its path, and the loader that opens it names it in the error.
    const auto level = registry.Locate(shipped::Level(4));
    // Level 4 does not exist but is required: Locate still gives its path and reports nothing.
    ASSERT_TRUE(level);
    EXPECT_TRUE(errors.empty());
    // Only the loader fails, and its one fatal error names the path as the registry spelled it,
    // with levels in lowercase.
    EXPECT_EQ(ReadFileChecked(*level), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error loading file " + root + "Data/levels/4.txt (fatal)");
    fs::remove_all(root);
}

// Every file the program names itself opens as spelled, without help from the
// case-insensitive lookup: file names on Linux are case-sensitive.
TEST_F(ResourceRegistryTest, ShippedFilesAreSpelledAsTheyShip) {
    const std::string build = std::string(QUELLMARCH_BUILD_DIR) + "/";
    if (!fs::exists(build + "Data/ZorvaneGames.png")) GTEST_SKIP() << "no built data";
    // Folder plus name is checked straight through std::filesystem, so a file that only a
    // case-insensitive lookup would find fails here.
    const TResourceRegistry registry(build);
    std::vector<TResourceRequest> files = {shipped::DefaultSettings(), shipped::Story(),        shipped::GameText(),
                                           shipped::GameFont(),        shipped::WindowIcon(),   shipped::MakerPicture(),
                                           shipped::MakerChime(),      shipped::PublisherPicture(),
                                           shipped::PublisherJingle(), shipped::LoadingBackground(),
                                           shipped::LoadingText()};
    // All 50 levels must be present.
    for (int level = 1; level <= 50; ++level) files.push_back(shipped::Level(level));
    for (const TResourceRequest& file : files) {
        const std::string path = registry.Folder(file.kind) + file.name;
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
    // The branding request names a folder, not a file.
    EXPECT_TRUE(fs::is_directory(registry.Folder(ResourceKind::Data) + shipped::BrandingFolder().name));
    EXPECT_TRUE(errors.empty());
}
