#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/TestTempDir.h"
#include "app/GamePaths.h"
#include "app/IniFile.h"
#include "app/Players.h"
#include "app/Settings.h"
#include "app/SettingsStore.h"
#include "media/Files.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"
#include "resources/ResourceRegistry.h"

namespace {
// The players of a shared folder of their own, with the settings file beside them.
struct PlayersHere {
    explicit PlayersHere(const std::string& folder) {
        std::filesystem::create_directories(folder + "profiles");
        paths.SubPath = folder;
        paths.SetProfilePath(folder + "profiles");
        store.File().FileName = SettingsFileBase(folder);
    }
    std::string Saved() { return IniReadValue(store.File().Path(), "PROFILE NAME"); }

    TSettings settings;
    TResourceRegistry resources;
    TGamePaths paths{resources};
    TSettingsStore store{settings, paths, resources};
    TPlayers players{settings, paths, store};
};
}  // namespace

// The settings name the player to start with; a name that could leave the profiles folder
// (edited into the file by hand) is never followed, and a new first player is remembered.
TEST(Players, TheFirstProfileIsTheOneTheSettingsNameUnlessItsNameIsUnsafe) {
    struct Case {
        const char* remembered;
        const char* expected;
        int level;            // the level of the profile that starts
        const char* saved;    // the name the settings file holds afterwards ("" unwritten)
    };
    const Case cases[] = {
        {"Ann", "Ann", 7, ""},
        {"../Ann", "Player", 1, "Player"},
        {"", "Player", 1, "Player"},
    };
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        PlayersHere here(TestTempDir() + "players" + std::to_string(at++) + "/");
        const auto ann = TProfile::Create("Ann", here.paths.ProfilePath);
        ann->CurrentLevel = 7;
        ASSERT_EQ(ann->Save(), 1);
        here.settings.ProfileName = c.remembered;

        const auto profile = here.players.StartProfile();

        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->Name, c.expected);
        EXPECT_EQ(profile->CurrentLevel, c.level);
        EXPECT_EQ(here.players.Profile(), profile);
        EXPECT_EQ(here.players.StartProfile(), profile) << "set up once";
        EXPECT_EQ(here.Saved(), c.saved);
        EXPECT_EQ(FileType(here.paths.ProfilePath + c.expected + ".dat"), FILETYPE_FILE);
    }
}

TEST(Players, TheHighScoreTableLiesInTheSharedFolder) {
    PlayersHere here(TestTempDir() + "scores/");
    EXPECT_FALSE(here.players.HighScores());
    here.players.LoadHighScores();
    ASSERT_TRUE(here.players.HighScores());
    EXPECT_EQ(here.players.HighScores()->filepath.rfind(here.paths.SubPath + "quell", 0), 0u);
}
