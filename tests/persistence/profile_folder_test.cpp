/*
 * Checks ListProfiles and HasNameIgnoringCase. ListProfiles gives the profile names in a folder,
 * creates the folder when it is missing, and gives a false result only when the path can be
 * neither read nor made. HasNameIgnoringCase looks a name up in that list without regard to case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/ProfileFolder.h"
#include "../support/TestTempDir.h"

TEST(ProfileFolder, AMissingFolderIsMadeAndOnlyOneThatCannotBeReadFails) {
    const std::string root = TestTempDir() + "profile-folder/";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);

    const auto made = ListProfiles(root + "profiles/");
    ASSERT_TRUE(made) << "a missing folder is created";
    EXPECT_TRUE(made->empty());
    EXPECT_TRUE(std::filesystem::is_directory(root + "profiles"));

    std::ofstream(root + "blocked") << "a file where the folder should be";
    EXPECT_FALSE(ListProfiles(root + "blocked/")) << "neither a folder nor creatable";

    for (const char* name : {"f.dat", "b.dat", "A.dat", "\xC3\x89mile.dat", "c.DAT", "d.dat.bak", "e.txt"})
        std::ofstream(root + "profiles/" + name) << "";
    const auto names = ListProfiles(root + "profiles/");
    ASSERT_TRUE(names);
    // Only names ending exactly in .dat count, with the suffix dropped, so c.DAT, the .bak file
    // and the .txt file are left out.
    EXPECT_EQ(*names, (std::vector<std::string>{"A", "b", "\xC3\x89mile", "f"})) << "sorted ignoring case and accents";
    EXPECT_TRUE(HasNameIgnoringCase(*names, "a"));
    EXPECT_TRUE(HasNameIgnoringCase(*names, "\xC3\xA9mile"));
    // Case folding covers É and é, but accents still tell names apart.
    EXPECT_FALSE(HasNameIgnoringCase(*names, "Emile"));
    EXPECT_FALSE(HasNameIgnoringCase(*names, "c"));
}
