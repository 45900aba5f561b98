#pragma once
#include <memory>
#include <string>

class TProfile;

// One run of the current player: level, score, lives, the counts of cleared gems and freed
// creatures, the time played, and the death sequence. It is copied from and to the
// player's profile at fixed points of the level flow, and gives the heads-up display its
// figures. Times are in logic frames.
class TPlayer {
public:
    float DeathCounter = 0.0f;  // frames left of the death sequence
    int DeathAnimLength = 1000;
    std::string Name;
    int Alive = 1;
    int Level = 1;
    int Unlocked = 1;  // the highest open level
    int Score = 0;
    int LevelStartScore = 0;
    int Lives = 3;
    int Kills = 0;  // gems cleared in this level
    int TotalKills = 0;
    int WuzzetsFreed = 0;
    int TotalWuzzetsFreed = 0;
    int NoChecks = 0;  // 1 while the level is ending or the player dying
    int Target = 0;    // brick layers of the level at its start
    float TimeTaken = 0.0f;
    double TotalTimeTaken = 0.0;

    void InitStats();
    // Copies the profile into the run (loading it from the disk first when `load` is set).
    // 0 without a profile.
    int ReadProfile(const std::shared_ptr<TProfile>& profile, int load);
    // Copies the run into the profile and saves it. 0 without a profile.
    int WriteProfile(const std::shared_ptr<TProfile>& profile) const;
    // Resets the profile's run for a new game; its open levels and hints stay.
    static int ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save);
    // A new level's counts; during a death nothing changes.
    void NewLevelStats();
    void ClearCounters();

    // One logic frame. The level's clock stands still while `levelDone` (the outro runs or
    // the last brick is gone) and while the player dies. The death sequence's end: -1 when the game is over, 1 when
    // play resumes, 0 otherwise.
    int Manage(bool levelDone);
    // The player dies: the death sequence starts, and the profile is reset for a new game
    // (not saved; its current level stays until the game-over screen saves it).
    void Die(const std::shared_ptr<TProfile>& profile);
    int DeathEnd();
    void UpdateTotals();

    // Additions that never wrap.
    void ScoreAdd(int points);
    void KillsAdd(int n);
    void WuzzetFreed();

    // The heads-up display's figures: the level's score with at least six digits,
    // "chapter - level", and the level's time as m:ss.
    std::string ScoreText() const;
    std::string LevelText() const;
    std::string TimeText() const;
};
