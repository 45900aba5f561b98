/*
 * Checks how the data root is picked from three candidate folders and how the missing-data message
 * lists them. The candidates are built from the program's folder, a path relative to it and an
 * environment value, and the first one holding a Data folder wins. SetUp builds a fresh installed
 * tree under the test temp folder and TearDown removes it. GiveData plants a Data folder in one
 * place, and Find runs the candidate building and the search together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/DataLocation.h"
#include "../support/TestTempDir.h"

namespace fs = std::filesystem;

namespace {
// An installed tree: PREFIX/bin (the program) and PREFIX/share/quellmarch (its data root).
class DataLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Normalised so that expected strings built from root compare equal to the tidied
        // candidates that FindDataRoot returns.
        root = fs::path(TestTempDir() + "data-location").lexically_normal().string();
        // Removes leftovers from an earlier run, so each test starts with no Data folder anywhere
        // in the tree.
        fs::remove_all(root);
        fs::create_directories(root + "/tree/bin");
        fs::create_directories(root + "/tree/share/quellmarch");
        fs::create_directories(root + "/elsewhere");
    }
    void TearDown() override { fs::remove_all(root); }
    void GiveData(const std::string& folder, const std::string& name = "Data") {
        fs::create_directories(root + "/" + folder + "/" + name + "/graphics");
    }
    std::optional<std::string> Find(const char* environment) {
        // The program folder is tree/bin, so the relative path resolves to tree/share/quellmarch
        // as the second candidate.
        return FindDataRoot(DataRootCandidates(root + "/tree/bin", "../share/quellmarch", environment));
    }
    std::string root;
};
}  // namespace

TEST_F(DataLocationTest, TriesBesideTheProgramThenTheInstalledTreeThenTheEnvironment) {
    const std::string env = root + "/elsewhere";
    EXPECT_EQ(Find(env.c_str()), std::nullopt);

    GiveData("elsewhere");
    EXPECT_EQ(Find(env.c_str()), env);
    // With a null or empty environment value the elsewhere folder is not searched, so its Data
    // folder is not found.
    EXPECT_EQ(Find(nullptr), std::nullopt);
    EXPECT_EQ(Find(""), std::nullopt);

    GiveData("tree/share/quellmarch", "data");  // any case, as every data path resolves
    EXPECT_EQ(Find(env.c_str()), root + "/tree/share/quellmarch");

    GiveData("tree/bin");  // a build folder: the data beside the program wins
    EXPECT_EQ(Find(env.c_str()), root + "/tree/bin");
}

TEST_F(DataLocationTest, AFileNamedDataIsNoDataFolder) {
    // A plain file named Data beside the program must not be taken for the data folder.
    std::ofstream(root + "/tree/bin/Data") << "not a folder";
    EXPECT_EQ(Find(nullptr), std::nullopt);
}

TEST_F(DataLocationTest, CandidatesAreTidyAndARelativeEnvironmentValueCountsFromTheCurrentFolder) {
    const auto candidates = DataRootCandidates("/opt/q/bin/", "../share/quellmarch", "games/q");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], "/opt/q/bin");
    EXPECT_EQ(candidates[1], "/opt/q/share/quellmarch");
    // A relative environment value is joined to the current folder and tidied like the other
    // candidates.
    EXPECT_EQ(candidates[2], (fs::current_path() / "games/q").lexically_normal().string());
}

TEST_F(DataLocationTest, TheMissingDataMessageNamesEveryFolderTried) {
    const std::string message = MissingDataMessage({"/opt/q/bin", "/opt/q/share/quellmarch", "/srv/q"});
    for (const char* folder : {"/opt/q/bin/Data", "/opt/q/share/quellmarch/Data", "/srv/q/Data"})
        EXPECT_NE(message.find(folder), std::string::npos) << folder;
    EXPECT_NE(message.find("QUELLMARCH_DATA"), std::string::npos);
}
