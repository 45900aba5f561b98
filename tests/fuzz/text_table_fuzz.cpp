// The table of player-visible texts, decoded by its byte-order mark.
#include <cstdint>
#include <vector>

#include "media/TextDecoding.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"

// A bad header is reported as a fatal error; here it is just one more outcome.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetErrorHandler([](const std::string&, int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = DecodeText(std::vector<std::uint8_t>(data, data + size));
    TGameText table;
    table.Parse(text);
    for (const auto& [key, lines] : table.Entries) {
        const std::string joined = table.FindString(key);
        (void)joined;
    }
    return 0;
}
