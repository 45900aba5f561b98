#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <fstream>
#include <sstream>

#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "media/Utf8.h"

namespace fs = std::filesystem;

// Every letter of every language's texts, story and picture words is in the game's text
// font (or its fallback face): a missing one would show as a gap in a word or a name.
TEST(LanguageGlyphs, TheTextFontHasEveryLetterOfEveryLanguage) {
    const fs::path data = fs::path(QUELLMARCH_BUILD_DIR) / "Data";
    if (!fs::exists(data / "fonts/vedozore.dat")) GTEST_SKIP() << "no built data";
    const auto font = LoadImageFont((data / "fonts/vedozore.dat").string(), 20, SMOOTHFONT);
    ASSERT_TRUE(font);

    std::map<std::string, fs::path> files = {{"en text", data / "text/gametext.txt"},
                                             {"en story", data / "QuellStoryFormat.txt"}};
    int languages = 0;
    for (const auto& entry : fs::directory_iterator(data / "text")) {
        if (!entry.is_directory()) continue;
        const std::string code = entry.path().filename().string();
        files[code + " text"] = entry.path() / "gametext.txt";
        files[code + " story"] = data / code / "QuellStoryFormat.txt";
        files[code + " picture words"] = fs::path(QUELLMARCH_BUILD_DIR) / "po" / code / "words.tsv";
        ++languages;
    }
    EXPECT_GE(languages, 6);
    for (const auto& [what, path] : files) {
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string text = bytes.str();  // UTF-8, a byte-order mark or not
        std::set<char32_t> missing;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = media::NextCodePoint(text, i);
            if (c >= 0x20 && c != 0xFEFF && font->CharToGlyph(c) < 0) missing.insert(c);
        }
        std::string shown;
        for (char32_t c : missing) shown += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(missing.empty()) << what << " has letters the font lacks:" << shown;
    }
}
