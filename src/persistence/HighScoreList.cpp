#include "persistence/HighScoreList.h"

#include <algorithm>

#include "media/Files.h"
#include "media/TextDecoding.h"
#include "media/Utf8.h"
#include "persistence/ErrorMessage.h"
#include "persistence/NameRules.h"
#include "persistence/SafeFile.h"

namespace {

std::int32_t GetInt(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                     std::uint32_t{p[3]} << 24);
}

void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += static_cast<char>(bits >> (8 * i) & 0xFF);
}
}  // namespace

std::shared_ptr<THighScoreList> THighScoreList::Create(const std::string& pathStem, int maxNameLength) {
    auto list = std::make_shared<THighScoreList>();
    list->filepath = pathStem + ".dat";
    list->MaxNameLength = maxNameLength;
    return list;
}

std::vector<THighScore> THighScoreList::DefaultEntries() {
    static const char* const NAMES[TABLE_SIZE] = {"Bramble", "Juniper", "Pip",    "Clover", "Wren",
                                                  "Fennel",  "Tansy",   "Sorrel", "Moss",   "Rowan"};
    std::vector<THighScore> entries;
    for (int i = 0; i < TABLE_SIZE; ++i) entries.push_back({NAMES[i], 10000 - 1000 * i, TABLE_SIZE - i});
    return entries;
}

std::string THighScoreList::CleanName(const std::string& name) const {
    // Stored one byte per character, so only codes up to 255 survive; the name also stops
    // where the fonts could not draw it.
    std::string cut = DrawableNamePrefix(name, MaxNameLength);
    std::size_t i = 0;
    while (i < cut.size()) {
        std::size_t next = i;
        if (media::NextCodePoint(cut, next) > 0xFF) break;
        i = next;
    }
    return cut.substr(0, i);
}

void THighScoreList::Add(const std::string& name, int score, int level) {
    Entries.push_back({CleanName(name), score, level});
}

void THighScoreList::Insert(const std::string& name, int score, int level) {
    const auto at = std::find_if(Entries.begin(), Entries.end(), [&](const THighScore& e) { return e.score <= score; });
    Entries.insert(at, {CleanName(name), score, level});
}

std::string THighScoreList::Encode() const {
    std::string out;
    for (const THighScore& entry : Entries) {
        for (std::size_t i = 0; i < entry.name.size();) {
            const char32_t c = media::NextCodePoint(entry.name, i);
            out += static_cast<char>(static_cast<std::uint8_t>(c - NAME_SHIFT));
        }
        out += '\0';
        PutInt(out, entry.score);
        PutInt(out, entry.level);
    }
    return out;
}

void THighScoreList::Decode(const std::uint8_t* bytes, std::size_t size) {
    Entries.clear();
    std::size_t at = 0;
    while (at < size && static_cast<int>(Entries.size()) < TABLE_SIZE) {
        // Each record stands or falls on its own: one that does not hold together (a name
        // without its end, a negative score, a level the game does not have) is dropped and
        // the search goes on a byte later, so the good records after it are still found.
        const std::size_t window = std::min(size, at + MAX_NAME_BYTES + 1);
        const auto* end = std::find(bytes + at, bytes + window, std::uint8_t{0});
        const std::size_t terminator = static_cast<std::size_t>(end - bytes);
        if (terminator + 1 + 8 > size) break;  // cut short: nothing whole follows
        const std::int32_t score = GetInt(bytes + terminator + 1), level = GetInt(bytes + terminator + 5);
        if (terminator == window || terminator == at || score < 0 || level < 0 || level > MAX_LEVEL) {
            ++at;
            continue;
        }
        std::string name;
        for (std::size_t i = at; i < terminator; ++i) AppendUtf8(name, static_cast<std::uint8_t>(bytes[i] + NAME_SHIFT));
        // A name that keeps nothing the fonts can draw would be saved empty, and an empty
        // name is damage when read back: such a record is damage now.
        if (CleanName(name).empty()) {
            ++at;
            continue;
        }
        Add(name, score, level);
        at = terminator + 9;
    }
    PadAndOrder();
}

void THighScoreList::PadAndOrder() {
    // The qualification rule needs a last entry, and insertion a table in order.
    const auto defaults = DefaultEntries();
    for (std::size_t i = Entries.size(); i < defaults.size(); ++i) Entries.push_back(defaults[i]);
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const THighScore& a, const THighScore& b) { return a.score > b.score; });
}

void THighScoreList::Load() {
    auto stream = FileType(filepath) == FILETYPE_FILE ? TStream::Open(filepath, "rb") : nullptr;
    if (!stream) {
        CreateDefault();
        return;
    }
    // Ten records with names of ten characters take under 200 bytes; a huge file is damaged
    // and only its start is looked at.
    std::vector<std::uint8_t> bytes(MAX_FILE_BYTES);
    bytes.resize(stream->ReadBytes(bytes.data(), bytes.size()));
    Decode(bytes.data(), bytes.size());
}

int THighScoreList::Save() {
    // A full or read-only disk must not end the game just as a run is entered: the failure
    // is logged and told, and the table lives on in memory.
    return SaveFileAtomically(filepath, Encode()) ? 1 : 0;
}

void THighScoreList::CreateDefault() {
    Entries.clear();
    for (const THighScore& entry : DefaultEntries()) Add(entry.name, entry.score, entry.level);
    Save();
}

void THighScoreList::Zero(int count) {
    Entries.clear();
    for (int i = 0; i < count; ++i) Add("Empty", 0, 0);
    Save();
}

bool THighScoreList::Qualifies(int score) const {
    return static_cast<int>(Entries.size()) < TABLE_SIZE || score >= Entries.back().score;
}

int THighScoreList::AddRun(const std::string& name, int score, int level) {
    if (!Qualifies(score)) return 0;
    if (static_cast<int>(Entries.size()) >= TABLE_SIZE) Entries.pop_back();
    Insert(name, score, level);
    Save();
    return 1;
}
