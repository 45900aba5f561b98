/*
 * Keeps a player's run: level, score, lives and totals, copied to and from the profile, plus the
 * current level's counts and the death countdown. NewLevelStats starts each level's counts; Manage
 * runs every tick, adding play time and counting down a death begun by Die. When the countdown
 * ends, DeathEnd takes a life and reports whether play goes on or the run is over.
 */
#include "screens/Player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "app/Globals.h"
#include "persistence/Profile.h"
#include "resources/LogicClock.h"

namespace {
constexpr int LEVELS_PER_CHAPTER = 5;

// Adds in long long and clamps, so totals stick at the int limits instead of wrapping: INT_MAX +
// 10 gives INT_MAX.
int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}
}  // namespace

void TPlayer::InitStats() {
    Name.clear();
    Level = 1;
    Unlocked = 1;
    Score = 0;
    Lives = 3;
    TotalKills = 0;
    Target = 0;
    TotalTimeTaken = 0;
    TotalWuzzetsFreed = 0;
    Alive = 1;
}

int TPlayer::ReadProfile(const std::shared_ptr<TProfile>& profile, int load) {
    if (!profile) return 0;
    if (load) profile->Load();
    Name = profile->Name;
    Level = profile->CurrentLevel;
    Score = profile->Score;
    Lives = profile->Lives;
    TotalKills = profile->Kills;
    TotalTimeTaken = profile->TimeTaken;
    // The profile stores one more than Unlocked, and WriteProfile adds the one back, so a read
    // then a write keeps LockedLevel.
    Unlocked = profile->LockedLevel - 1;
    return 1;
}

int TPlayer::WriteProfile(const std::shared_ptr<TProfile>& profile) const {
    if (!profile) return 0;
    profile->Name = Name;
    profile->CurrentLevel = Level;
    profile->Score = Score;
    profile->Lives = Lives;
    profile->Kills = TotalKills;
    profile->TimeTaken = TotalTimeTaken;
    profile->LockedLevel = Unlocked + 1;
    profile->Save();
    return 1;
}

// Name and LockedLevel are left as they are; with save 0 the caller decides when the profile is
// written.
int TPlayer::ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save) {
    if (!profile) return 0;
    profile->Score = 0;
    profile->CurrentLevel = 1;
    profile->Lives = 3;
    profile->Kills = 0;
    profile->TimeTaken = 0.0;
    if (save) profile->Save();
    return 1;
}

void TPlayer::NewLevelStats() {
    // The burst of a dead board ends with a fresh board a second before the death sequence
    // is over; the death and the lost level's counts carry on across it, so the game still
    // ends and its totals include that level.
    if (DeathCounter > 0) return;
    ClearCounters();
    NoChecks = 0;
    Alive = 1;
    Kills = 0;
    WuzzetsFreed = 0;
    // Set so ScoreText shows only the points won in this level.
    LevelStartScore = Score;
    TimeTaken = 0;
}

void TPlayer::ClearCounters() { DeathCounter = 0; }

int TPlayer::Manage(bool levelDone) {
    if (DeathCounter > 0) {
        DeathCounter -= Delta;
        const int end = DeathEnd();
        // Non-zero only once the countdown has run out; until then play is held here.
        if (end != 0) return end;
    }
    // Nor does it run while the player dies.
    if (!levelDone && Alive) TimeTaken += Delta;
    return 0;
}

void TPlayer::Die(const std::shared_ptr<TProfile>& profile) {
    Alive = 0;
    NoChecks = 1;
    DeathAnimLength = static_cast<int>(LogicClock().TicksForMs(5000));
    DeathCounter = static_cast<float>(DeathAnimLength);
    if (profile) {
        // Only CurrentLevel is put back after the reset, and nothing is saved here.
        const int level = profile->CurrentLevel;
        ProfileGameOver(profile, 0);
        profile->CurrentLevel = level;
    }
}

int TPlayer::DeathEnd() {
    if (DeathCounter > 0) return 0;
    DeathCounter = 0;
    --Lives;
    // Starting with 3 lives, the fourth finished death ends the run, and only then are the level's
    // time and kills added to the totals.
    if (Lives < 0) {
        UpdateTotals();
        return -1;
    }
    ClearCounters();
    NoChecks = 0;
    Alive = 1;
    return 1;
}

void TPlayer::UpdateTotals() {
    TotalTimeTaken += TimeTaken;
    TotalKills = SaturatingAdd(TotalKills, Kills);
}

void TPlayer::ScoreAdd(int points) { Score = SaturatingAdd(Score, points); }

void TPlayer::KillsAdd(int n) { Kills = SaturatingAdd(Kills, n); }

void TPlayer::WuzzetFreed() {
    WuzzetsFreed = SaturatingAdd(WuzzetsFreed, 1);
    TotalWuzzetsFreed = SaturatingAdd(TotalWuzzetsFreed, 1);
}

std::string TPlayer::ScoreText() const {
    char digits[16];
    // Floored at 0 and padded to six digits: 1234 points this level show as "001234".
    std::snprintf(digits, sizeof digits, "%06d", std::max(0, Score - LevelStartScore));
    return digits;
}

std::string TPlayer::LevelText() const {
    return std::to_string((Level - 1) / LEVELS_PER_CHAPTER + 1) + " - " + std::to_string((Level - 1) % LEVELS_PER_CHAPTER + 1);
}

std::string TPlayer::TimeText() const {
    // Whole ticks become whole seconds: 125 s shows as "2:05".
    const int seconds = static_cast<int>(LogicClock().MsForTicks(std::trunc(TimeTaken))) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}
