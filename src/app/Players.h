#pragma once
#include <memory>
#include <string>
#include <utility>

#include "app/PlayerRecords.h"

class TGamePaths;
class TSettingsStore;
struct TSettings;

// The players on this machine: the current player's profile (the settings remember whose)
// and the high-score table, both in the shared folder.
class TPlayers final : public TPlayerRecords {
public:
    TPlayers(TSettings& settings, const TGamePaths& paths, TSettingsStore& store)
        : settings_(settings), paths_(paths), store_(store) {}

    const std::shared_ptr<TProfile>& Profile() override { return profile_; }
    // The current player's profile, set up on first use: the player the settings name, or
    // a new player "Player" when they name none.
    std::shared_ptr<TProfile> StartProfile() override;
    // Makes `name` the current player: a new profile for it, loaded (its file is created
    // when there is none), and the settings file remembers the name.
    void SelectProfile(const std::string& name) override;
    const std::string& ProfileFolder() override;
    const std::shared_ptr<THighScoreList>& HighScores() override { return highScores_; }

    // The table of the best runs in "quell.dat" in the shared folder.
    void LoadHighScores();
    // A player or a table of the caller's own in place of the saved ones (tests, tools).
    void UseProfile(std::shared_ptr<TProfile> profile) { profile_ = std::move(profile); }
    void UseHighScores(std::shared_ptr<THighScoreList> table) { highScores_ = std::move(table); }

private:
    TSettings& settings_;
    const TGamePaths& paths_;
    TSettingsStore& store_;
    std::shared_ptr<TProfile> profile_;
    std::shared_ptr<THighScoreList> highScores_;
};
