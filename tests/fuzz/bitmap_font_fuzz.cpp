// The description of a bitmap font (the text of its ".fnt" file), then the measurements
// every label makes with it.
#include <cstdint>
#include <string>

#include "resources/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TBitmapFont font;
    font.ReadDescription(text, static_cast<int>(size % 7) - 3);
    // Measure with the test string, plain letters and the input's own bytes as text.
    for (const std::string& sample : {font.TestString, std::string("Quellmarch \xC3\xA9t\xC3\xA9"), text.substr(0, 64)}) {
        volatile double w = font.StringWidth(sample);
        volatile double h = font.StringHeight(sample);
        volatile double v = font.StringHeightVertical(sample);
        const std::string cut = font.TruncateString(sample, 40.0);
        (void)w, (void)h, (void)v, (void)cut;
    }
    return 0;
}
