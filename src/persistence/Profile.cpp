/*
 * Reads and writes one player's profile file in the fixed layout the header describes. Create and
 * Init give the defaults, and Encode turns the fields into bytes. Decode resets to those defaults,
 * overlays each whole field the bytes hold, then Validate clamps the values. Save and Load both
 * refuse a name that fails IsSafeProfileName before Path is built. Save writes through
 * SaveFileAtomically, and Load creates a missing file by saving the values in memory.
 */
#include "persistence/Profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "media/Files.h"
#include "persistence/NameRules.h"
#include "persistence/SafeFile.h"

namespace {
// Upper bound for Lives in Validate; a decoded 500 becomes 99.
constexpr int MAX_LIVES = 99;

// Low byte first: 0x01020304 is appended as 04 03 02 01, and GetInt reads it back the same way.
void PutInt(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t GetInt(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Unsigned arithmetic wraps at 32 bits, so Decode subtracting what Encode added returns any int
// exactly, negative ones too (later clamped by Validate).
std::uint32_t Scramble(int k) { return TProfile::SCRAMBLE_BASE + static_cast<std::uint32_t>(k) * TProfile::SCRAMBLE_STEP; }

}  // namespace

std::shared_ptr<TProfile> TProfile::Create(const std::string& name, const std::string& folder) {
    auto profile = std::make_shared<TProfile>();
    profile->Folder = folder;
    profile->Init(name);
    return profile;
}

void TProfile::Init(const std::string& name) {
    Name = name;
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0.0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
}

void TProfile::ClearHints() { HintsSet(0); }

void TProfile::HintsSet(int value) { HintsShown.fill(value); }

int TProfile::ShowHint(int hint, int save) {
    if (hint < 0 || hint >= MAX_HINTS || HintsShown[hint] != 0) return 0;
    HintsShown[hint] = 1;
    if (save) Save();
    return 1;
}

std::string TProfile::Path() const { return Folder + Name + ".dat"; }

std::string TProfile::Encode() const {
    std::string out;
    out.reserve(FILE_SIZE);
    const int scrambled[] = {CurrentLevel, LockedLevel, Score, Lives, Kills};
    for (int k = 0; k < 5; ++k) PutInt(out, static_cast<std::uint32_t>(scrambled[k]) + Scramble(k));
    std::uint64_t time;
    // The double's bit pattern is stored as two words: the low half at offset 20, the high half at
    // 24.
    std::memcpy(&time, &TimeTaken, sizeof time);
    PutInt(out, static_cast<std::uint32_t>(time));
    PutInt(out, static_cast<std::uint32_t>(time >> 32));
    for (int value : {Difficulty, TipsFlag, InstructionsFlag}) PutInt(out, static_cast<std::uint32_t>(value));
    for (std::int32_t flag : HintsShown) PutInt(out, static_cast<std::uint32_t>(flag));
    return out;
}

void TProfile::Decode(const std::uint8_t* bytes, std::size_t size) {
    auto has = [&](std::size_t offset, std::size_t length) { return offset + length <= size; };
    // What the bytes do not hold keeps its default, not whatever this object held before.
    Init(std::string(Name));
    int* scrambled[] = {&CurrentLevel, &LockedLevel, &Score, &Lives, &Kills};
    for (int k = 0; k < 5; ++k)
        if (has(4 * k, 4)) *scrambled[k] = static_cast<int>(GetInt(bytes + 4 * k) - Scramble(k));
    if (has(20, 8)) {
        const std::uint64_t time = GetInt(bytes + 20) | std::uint64_t{GetInt(bytes + 24)} << 32;
        std::memcpy(&TimeTaken, &time, sizeof time);
    }
    int* plain[] = {&Difficulty, &TipsFlag, &InstructionsFlag};
    for (int k = 0; k < 3; ++k)
        if (has(28 + 4 * k, 4)) *plain[k] = static_cast<int>(GetInt(bytes + 28 + 4 * k));
    // Stops at the first hint the bytes do not hold whole; later hints stay 0 from Init.
    for (int i = 0; i < MAX_HINTS && has(HEAD_SIZE + 4 * i, 4); ++i)
        HintsShown[i] = static_cast<std::int32_t>(GetInt(bytes + HEAD_SIZE + 4 * i));
    Validate();
}

void TProfile::Validate() {
    CurrentLevel = std::clamp(CurrentLevel, 1, LEVELS);
    // Difficulty, the two flags and the hint values are not range-checked here; they keep whatever
    // the file held.
    LockedLevel = std::clamp(LockedLevel, 2, LEVELS + 1);
    Lives = std::clamp(Lives, 0, MAX_LIVES);
    Score = std::max(Score, 0);
    Kills = std::max(Kills, 0);
    // NaN and infinities fail isfinite, so a damaged time word resets the time to zero.
    if (!std::isfinite(TimeTaken) || TimeTaken < 0) TimeTaken = 0.0;
}

int TProfile::SaveAttempt() {
    // A name that could leave the profiles folder is never used in a path.
    if (!IsSafeProfileName(Name)) return 0;
    return SaveFileAtomically(Path(), Encode()) ? 1 : 0;
}

int TProfile::Save() {
    // One attempt: a save that fails is logged and told (SaveFileAtomically), and waiting
    // to try again would freeze play without making a full or read-only disk any better.
    return SaveAttempt();
}

int TProfile::LoadAttempt() {
    const std::string path = Path();
    // A new player: the file starts from the values in memory.
    if (FileType(path) == FILETYPE_NONE) return Save();
    // A folder or other non-file under that name gives 0 without touching the values in memory.
    if (FileType(path) != FILETYPE_FILE) return 0;
    // Only the fixed part matters, however large the file has grown.
    auto stream = TStream::Open(path, "rb");
    if (!stream) return 0;
    std::uint8_t bytes[FILE_SIZE];
    // A short read leaves size below FILE_SIZE; Decode then keeps defaults for what is missing.
    const std::size_t size = stream->ReadBytes(bytes, sizeof bytes);
    Decode(bytes, size);
    return 1;
}

int TProfile::Load() {
    if (!IsSafeProfileName(Name)) return 0;
    return LoadAttempt();
}
