/*
 * Tests TGamePaths, which works out the game's folders and writes them into a TResourceRegistry,
 * and its handling of the profiles folder. DataRootHere points XDG_DATA_HOME at a test folder for
 * the life of one test and then restores the old value, so the shared folder is built beneath it.
 * The other tests check which files count as profiles and which DeleteAllProfiles removes. They
 * also check that an unreadable profiles folder reaches the error handler as a fatal error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "app/GamePaths.h"
#include "persistence/ErrorMessage.h"
#include "resources/ResourceRegistry.h"

namespace {
// The machine's data root pointed at a folder of this test for as long as it lives.
class DataRootHere {
public:
    explicit DataRootHere(const std::string& root) {
        // Whether the variable existed is kept apart from its value, so an unset variable is unset
        // again afterwards rather than set to an empty string.
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        had_ = std::getenv("XDG_DATA_HOME") != nullptr;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    ~DataRootHere() {
        if (had_) setenv("XDG_DATA_HOME", old_.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        SetErrorLogFolder("");
    }

private:
    bool had_ = false;
    std::string old_;
};
}  // namespace

TEST(GamePaths, TheSharedFolderLiesUnderTheDataRootWithTheProfilesInside) {
    const std::string root = TestTempDir() + "root";
    DataRootHere here(root);
    TResourceRegistry resources("install/");
    TGamePaths paths(resources);
    paths.SetFontPath("elsewhere");  // set before: the defaults replace it

    // The wrapper appends the given subpath, with a trailing slash, to the data root and puts
    // profiles inside it. It also resets every resource folder to its default under the install
    // folder, which is why the earlier font path is gone.
    paths.SetSubPathWrapper("Maker/Game");

    EXPECT_EQ(paths.SubPath, root + "/Maker/Game/");
    EXPECT_EQ(paths.ProfilePath, root + "/Maker/Game/profiles/");
    EXPECT_EQ(resources.Folder(ResourceKind::Font), "install/Data/fonts/");
    EXPECT_EQ(resources.Folder(ResourceKind::Level), "install/Data/levels/");
    // Setting a folder afterwards replaces the default, and the registry stores it with a trailing
    // slash.
    paths.SetImagePath("pictures");
    EXPECT_EQ(resources.Folder(ResourceKind::Picture), "pictures/");
}

// Only files ending in ".dat" are profiles; a bare ".dat" is not a player's.
TEST(GamePaths, ProfileFilesAreFoundAndDeletedByTheirExtension) {
    struct Case {
        std::vector<std::string> files;
        int inUse;
        std::vector<std::string> left;  // after DeleteAllProfiles
    };
    // A bare ".dat" does not make the folder count as in use, yet DeleteAllProfiles still removes
    // it; files with other extensions stay.
    const Case cases[] = {
        {{}, 0, {}},
        {{"notes.txt"}, 0, {"notes.txt"}},
        {{".dat"}, 0, {}},
        {{"Ann.dat", "notes.txt"}, 1, {"notes.txt"}},
    };
    TResourceRegistry resources;
    TGamePaths paths(resources);
    int at = 0;
    for (const Case& c : cases) {
        // Each case gets its own folder from the counter, so files from one case never show up in
        // the next.
        const std::string folder = TestTempDir() + "profiles" + std::to_string(at++);
        std::filesystem::create_directories(folder);
        for (const std::string& file : c.files) std::ofstream(folder + "/" + file) << "x";
        paths.SetProfilePath(folder);

        EXPECT_EQ(paths.ProfileFolderInUse(), c.inUse) << folder;
        paths.DeleteAllProfiles();
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
        EXPECT_EQ(left, c.left) << folder;
    }
}

TEST(GamePaths, AProfilesFolderThatCannotBeReadIsFatal) {
    // Static, so the capture-less lambda below can write them.
    static std::string error;
    static int fatal = 0;
    SetErrorLogFolder(TestTempDir());
    SetErrorHandler([](const std::string& text, int isFatal) {
        error = text;
        fatal = isFatal;
    });
    TResourceRegistry resources;
    TGamePaths paths(resources);
    paths.SetProfilePath(TestTempDir() + "no such folder");
    EXPECT_EQ(paths.ProfileFolderInUse(), 0);
    // The handler and log folder are put back before the checks, so later tests run with the
    // defaults.
    SetErrorHandler(nullptr);
    SetErrorLogFolder("");
    EXPECT_EQ(error, "Failed to read directory '" + paths.ProfilePath + "'");
    EXPECT_EQ(fatal, 1);
}
