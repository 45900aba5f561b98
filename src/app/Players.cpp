#include "app/Players.h"

#include "app/GamePaths.h"
#include "app/Settings.h"
#include "app/SettingsStore.h"
#include "persistence/HighScoreList.h"
#include "persistence/NameRules.h"
#include "persistence/Profile.h"

namespace {
constexpr const char* FIRST_PLAYER = "Player";
constexpr const char* HIGH_SCORE_STEM = "quell";
constexpr int HIGH_SCORE_NAME_LENGTH = 10;
}  // namespace

void TPlayers::SelectProfile(const std::string& name) {
    settings_.ProfileName = name;
    profile_ = TProfile::Create(settings_.ProfileName, paths_.ProfilePath);
    profile_->Load();
    store_.Update(0);
}

std::shared_ptr<TProfile> TPlayers::StartProfile() {
    if (profile_) return profile_;
    // A name edited into the settings file that could leave the profiles folder is not
    // followed: a new first player takes its place.
    if (IsSafeProfileName(settings_.ProfileName)) {
        profile_ = TProfile::Create(settings_.ProfileName, paths_.ProfilePath);
        profile_->Load();
    } else {
        SelectProfile(FIRST_PLAYER);
    }
    return profile_;
}

const std::string& TPlayers::ProfileFolder() { return paths_.ProfilePath; }

void TPlayers::LoadHighScores() {
    highScores_ = THighScoreList::Create(paths_.SubPath + HIGH_SCORE_STEM, HIGH_SCORE_NAME_LENGTH);
    highScores_->Load();
}
