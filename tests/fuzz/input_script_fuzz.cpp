// The script of player actions given with --input.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto steps = ParseInputScript(text, "fuzz", error);
    if (!steps) return 0;
    // Frames never go back and positions lie on the logical screen, as the player that
    // runs a script relies on.
    long long last = 0;
    for (const TScriptStep& step : *steps) {
        if (step.frame < last || step.x < 0 || step.x >= 800 || step.y < 0 || step.y >= 600) std::abort();
        last = step.frame;
    }
    return 0;
}
