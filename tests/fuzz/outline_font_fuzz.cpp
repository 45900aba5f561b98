// The TrueType text font: the file FreeType reads at start-up, at the sizes and styles the
// game draws, and the glyphs of the characters a name or a text may hold.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "media/FreeTypeFont.h"
#include "media/Graphics.h"
#include "media/Platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        MediaInit(MediaBackend::Headless);
        return Graphics(800, 600, 0, 60);
    }();
    (void)ready;
    // The font is read from a file, as in the game.
    static const std::string path = "/tmp/outline_font_fuzz-" + std::to_string(getpid()) + ".ttf";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    for (const int pixels : {20, 60}) {
        auto font = media::FreeTypeFont::Load(path, pixels, 0);
        if (!font) continue;
        font->SetKerning(true);
        font->Draw("Quellmarch \xC3\xA9\xC3\xBC 0123 AVWA", 0.0f, 0.0f);
        for (const char32_t ch : {U'A', U'g', U'\u00E9', U'\u20AC', U'\uFFFF'})
            if (const int glyph = font->CharToGlyph(ch); glyph >= 0 && glyph < font->CountGlyphs()) font->LoadGlyph(glyph);
    }
    return 0;
}
