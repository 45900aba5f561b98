#include "resources/GameFonts.h"

#include "media/Graphics.h"
#include "persistence/ErrorMessage.h"

std::shared_ptr<TImageFont> Font60, Font40, Font31, Font32, Font20;

bool LoadGameFonts(const std::string& path) {
    struct Size { std::shared_ptr<TImageFont>* font; int pixels; };
    const Size sizes[] = {{&Font60, 60}, {&Font40, 40}, {&Font31, 31}, {&Font32, 32}, {&Font20, 20}};
    for (const auto& size : sizes) {
        *size.font = LoadImageFont(path, size.pixels, SMOOTHFONT);
        if (!*size.font) {
            ErrorMessage("Error loading file " + path, 1);
            return false;
        }
        // Pairs such as "To" and "Wa" close up; measuring includes it, so layouts agree.
        (*size.font)->SetKerning(true);
    }
    return true;
}
