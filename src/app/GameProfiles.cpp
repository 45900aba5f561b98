// The current player and the high-score table, as the application object holds them.
#include <memory>
#include <string>

#include "app/Game.h"
#include "persistence/HighScoreList.h"
#include "persistence/NameRules.h"
#include "persistence/Profile.h"

namespace {
constexpr const char* FIRST_PLAYER = "Player";
constexpr const char* HIGH_SCORE_STEM = "quell";
constexpr int HIGH_SCORE_NAME_LENGTH = 10;
}  // namespace

// Choosing a player loads that player's profile at once and saves the settings so the choice is
// kept.
void TGame::SelectProfile(const std::string& name) {
    Settings.ProfileName = name;
    CurrentProfile = TProfile::Create(Settings.ProfileName, Paths.ProfilePath);
    CurrentProfile->Load();
    SettingsStore.Update(0);
}

// The profile is built on first use only. A stored name that fails the name rules falls back to
// "Player", and that name is written to the settings.
std::shared_ptr<TProfile> TGame::StartCurrentProfile() {
    if (CurrentProfile) return CurrentProfile;
    if (IsSafeProfileName(Settings.ProfileName)) {
        CurrentProfile = TProfile::Create(Settings.ProfileName, Paths.ProfilePath);
        CurrentProfile->Load();
    } else {
        SelectProfile(FIRST_PLAYER);
    }
    return CurrentProfile;
}

void TGame::LoadHighScores() {
    // The table's file lies in the writable folder, and names are limited to 10.
    HighScores = THighScoreList::Create(Paths.SubPath + HIGH_SCORE_STEM, HIGH_SCORE_NAME_LENGTH);
    HighScores->Load();
}
