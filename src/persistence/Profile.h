#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

constexpr int MAX_HINTS = 100;

// The saved state of one named player: where the run stands in the campaign, its score,
// lives, kills and time, and which in-game hints the player has seen. One 440-byte file per
// player, "<folder><name>.dat", in a fixed little-endian layout so that files move between
// machines and versions:
//
//   0  5 x int32  CurrentLevel, LockedLevel, Score, Lives, Kills, each scrambled
//  20  double     TimeTaken (logic frames)
//  28  3 x int32  Difficulty, TipsFlag, InstructionsFlag
//  40  100 x int32 hint flags
//
// The k-th scrambled integer is stored as value + SCRAMBLE_BASE + k * SCRAMBLE_STEP,
// wrapping at 32 bits.
class TProfile {
public:
    static constexpr std::size_t HEAD_SIZE = 40;
    static constexpr std::size_t FILE_SIZE = HEAD_SIZE + 4 * MAX_HINTS;  // 440
    static constexpr std::uint32_t SCRAMBLE_BASE = 5281437, SCRAMBLE_STEP = 1873649;
    static constexpr int LEVELS = 50;

    std::string Name;
    std::string Folder;  // the profiles folder, ending in "/"
    int CurrentLevel = 1;
    int LockedLevel = 2;  // the first level still locked on the map
    int Score = 0;
    int Lives = 3;
    int Kills = 0;
    double TimeTaken = 0.0;
    int Difficulty = 0;  // kept for the file; unused by the game
    int TipsFlag = 1;
    int InstructionsFlag = 1;
    std::array<std::int32_t, MAX_HINTS> HintsShown{};

    // A profile with every default; does not touch the disk.
    static std::shared_ptr<TProfile> Create(const std::string& name, const std::string& folder);
    void Init(const std::string& name);
    void ClearHints();
    void HintsSet(int value);
    // 1 when the hint had not been shown (it is now marked, and saved when `save` is
    // non-zero); 0 when it had been, or is not a hint number.
    int ShowHint(int hint, int save);

    std::string Path() const;
    // Writes the file atomically. 1 on success; a failure is logged and reported, and leaves
    // the old file and the profile in memory as they were.
    int Save();
    int SaveAttempt();
    // Reads the file; a missing file is created from the values in memory. An unreadable one
    // keeps them and is left alone. 1 when the file was read or created.
    int Load();
    int LoadAttempt();

    // The file's bytes, and reading them back. Decode takes what the bytes hold (whole
    // fields only; a short file keeps the defaults of what it lacks) and brings every value
    // into its range, so a damaged or edited file cannot upset the game.
    std::string Encode() const;
    void Decode(const std::uint8_t* bytes, std::size_t size);
    // Puts every field into the range the game relies on.
    void Validate();
};
