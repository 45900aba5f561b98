#include <map>

#include "../support/KillDuringSave.h"
#include "TempFolderFixture.h"
#include "app/IniFile.h"
#include "media/TextDecoding.h"

using SettingsKill = TempFolderFixture;

// A settings save killed at any moment leaves the old file or the new one, whole: never
// a torn or empty file that would lose the player's settings.
TEST_F(SettingsKill, KilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
    // Two versions of different lengths, so a torn file cannot pass for either.
    TIniFile versions[2];
    auto keep = [&](TIniFile& version) {
        game->SettingsStore.Fill();
        version.FileName = Shared() + "game";
        for (const auto& line : game->SettingsStore.File().Lines) version.Add(line->Name, line->Value);
        return version.Text();
    };
    const std::string first = keep(versions[0]);
    game->Settings.Music = 0;
    game->Settings.ProfileName = "Zed";
    game->Settings.SoundDriver = "OpenAL Generic Software";
    const std::string second = keep(versions[1]);
    ASSERT_NE(first.size(), second.size());
    Write(versions[0].Path(), first);

    const KillRounds rounds =
        KillDuringSave(versions[0].Path(), [&](unsigned i) { versions[i % 2].SaveAttempt(); }, 300);
    ASSERT_EQ(rounds.contents.size(), 300u);
    std::map<std::string, int> seen;
    for (const std::string& text : rounds.contents) {
        ASSERT_TRUE(text == first || text == second) << "a killed save left " << text.size() << " bytes";
        // And the game reads it back to the values of one version.
        game->SettingsStore.Fill();
        game->SettingsStore.File().ReadText(DecodeText({text.begin(), text.end()}));
        game->SettingsStore.Extract();
        ++seen[game->Settings.Music == 0 ? "second" : "first"];
    }
    // Both versions were being written when kills came.
    EXPECT_GT(seen["first"], 0);
    EXPECT_GT(seen["second"], 0);
    // And kills did land in the middle of saves, where only the rename keeps the file whole.
    EXPECT_GT(rounds.temporaryLeft, 0);
    RecordProperty("KillsWithTemporaryLeft", rounds.temporaryLeft);
}
