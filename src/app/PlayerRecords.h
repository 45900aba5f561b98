#pragma once
#include <memory>
#include <string>

class THighScoreList;
class TProfile;

// The current player's profile, the players on this machine and the high-score table.
class TPlayerRecords {
public:
    virtual ~TPlayerRecords() = default;

    // The current player's profile; null before one is chosen.
    virtual const std::shared_ptr<TProfile>& Profile() = 0;
    // The current profile, set up on first use (the player the settings name, or a new one).
    virtual std::shared_ptr<TProfile> StartProfile() = 0;
    // Makes `name` the current player (its profile loaded or created, the name remembered).
    virtual void SelectProfile(const std::string& name) = 0;
    // The folder that holds every player's profile.
    virtual const std::string& ProfileFolder() = 0;
    virtual const std::shared_ptr<THighScoreList>& HighScores() = 0;
};
