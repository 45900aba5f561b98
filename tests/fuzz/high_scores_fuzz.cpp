// The high-score table file: whatever its bytes hold, the table has its ten entries in
// order, and what the game then writes reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/HighScoreList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THighScoreList table;
    table.Decode(data, size);
    if (table.Entries.size() != THighScoreList::TABLE_SIZE) std::abort();
    for (std::size_t i = 1; i < table.Entries.size(); ++i)
        if (table.Entries[i].score > table.Entries[i - 1].score) std::abort();
    const std::string written = table.Encode();
    THighScoreList again;
    again.Decode(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    if (again.Encode() != written) std::abort();
    return 0;
}
