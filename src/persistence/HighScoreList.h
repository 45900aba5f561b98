#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/HighScore.h"

// The game-wide table of the best runs, best first, shared by every player and kept in one
// file. The file is a run of records up to its end: the name, one byte per character (its
// code minus NAME_SHIFT, modulo 256) and a 0, then the score and the level as 32-bit
// little-endian integers. The table always holds TABLE_SIZE entries.
class THighScoreList {
public:
    static constexpr int TABLE_SIZE = 10;
    static constexpr std::uint8_t NAME_SHIFT = 23;
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;  // read at most
    static constexpr std::size_t MAX_NAME_BYTES = 64;          // a longer name is damage
    static constexpr int MAX_LEVEL = 50;                       // the game's levels; 0 for an empty entry

    std::vector<THighScore> Entries;
    std::string filepath;
    int MaxNameLength = 10;

    // An empty table for the file stem + ".dat"; does not touch the disk.
    static std::shared_ptr<THighScoreList> Create(const std::string& pathStem, int maxNameLength);

    void Add(const std::string& name, int score, int level);
    // Before the first entry with a lower or equal score (a tie goes above), else at the end.
    void Insert(const std::string& name, int score, int level);
    // Reads the file; a missing or unreadable one gives the default table, which is saved.
    void Load();
    // Writes the table atomically; a save that fails is logged and told, and the table in
    // memory stays as it is. 1 on success.
    int Save();
    void CreateDefault();
    void Zero(int count);

    // A run qualifies when it scores at least as much as the last entry (or the table has room).
    bool Qualifies(int score) const;
    // Enters a qualifying run in place of the last entry and saves; 0 when it did not qualify.
    int AddRun(const std::string& name, int score, int level);

    std::string Encode() const;
    // Takes the whole records the bytes hold that make sense (a name of 1..MAX_NAME_BYTES
    // bytes, score >= 0, level 0..MAX_LEVEL; each other record is dropped on its own, one cut
    // short at the end too, past the tenth they are ignored), pads the table with default
    // entries and keeps it in order.
    void Decode(const std::uint8_t* bytes, std::size_t size);

    static std::vector<THighScore> DefaultEntries();

private:
    std::string CleanName(const std::string& name) const;
    void PadAndOrder();
};
