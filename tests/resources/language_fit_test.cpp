#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "media/Files.h"
#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "media/Platform.h"
#include "persistence/GameText.h"
#include "persistence/NameRules.h"
#include "resources/Languages.h"
#include "resources/TextDraw.h"
#include "resources/WordBlock.h"
#include "screens/BookScreen.h"
#include "screens/HintScroll.h"

namespace fs = std::filesystem;

namespace {
// Every language's text table as built, English first.
std::vector<std::pair<std::string, TGameText>> Tables(const fs::path& data) {
    std::vector<std::pair<std::string, TGameText>> tables;
    auto read = [&](const std::string& code, const fs::path& path) {
        const auto text = LoadText(path.string());
        TGameText table;
        if (text && table.Parse(*text)) tables.emplace_back(code, table);
    };
    read("en", data / "text/gametext.txt");
    for (const TLanguage& language : ShippedLanguages())
        if (language.code != "en") read(language.code, data / "text" / language.code / "gametext.txt");
    return tables;
}

class LanguageFit : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = fs::path(QUELLMARCH_BUILD_DIR) / "Data";
        if (!fs::exists(data_ / "fonts/vedozore.dat")) GTEST_SKIP() << "no built data";
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        for (int size : {20, 31, 60, 40}) fonts_.push_back(LoadImageFont((data_ / "fonts/vedozore.dat").string(), size));
    }
    void TearDown() override {
        SetImageFont(nullptr);
        EndGraphics();
    }
    // The game's font at the sizes of a screen's word block, largest first.
    template <std::size_t N>
    std::vector<std::shared_ptr<TImageFont>> At(const int (&pixels)[N]) {
        std::vector<std::shared_ptr<TImageFont>> fonts;
        for (int size : pixels) fonts.push_back(LoadImageFont((data_ / "fonts/vedozore.dat").string(), size));
        return fonts;
    }
    int Width(const std::string& text, int font) {
        SetImageFont(fonts_[static_cast<std::size_t>(font)]);
        return TextWidth(text);
    }
    fs::path data_;
    std::vector<std::shared_ptr<TImageFont>> fonts_;  // 20, 31, 60 and 40 pixels
};
}  // namespace

// Each string measured with the game's font against the room its screen gives it, in
// every language.
TEST_F(LanguageFit, EveryStringFitsItsBox) {
    const auto tables = Tables(data_);
    ASSERT_EQ(tables.size(), ShippedLanguages().size());
    struct Box {
        const char* key;
        int font;       // 0: 20 px, 1: 31 px, 2: 60 px, 3: 40 px
        int width;      // the room on one line
        const char* where;
    } boxes[] = {
        {"Name", 0, 500, "high scores: the name column's heading (80..580)"},
        {"Score", 0, 240, "high scores: the score column's heading, right-aligned at 600"},
        {"Level", 0, 110, "high scores: the level column's heading, between the scores and 720"},
        {"High Scores", 2, 760, "high scores: the heading"},
        {"High Score Got", 1, 760, "game over: the line over the name field"},
        {"High Score Name", 0, 760, "game over: the question over the name field"},
        {"Game Over", 2, 760, "game over: the heading"},
        {"You Gave Up", 1, 760, "game over: why the run ended"},
        {"No More Moves", 1, 760, "game over: why the run ended"},
        {"Gems Cleared", 1, 480, "game over: a row's name beside its number"},
        {"No Sound Device", 0, 440, "options: the line under the sound slider, on the page (190..640)"},
        // Room left for a controller's name of about twenty letters.
        {"Controller", 0, 200, "options: the controller line under the details slider, before the name"},
        {"Unnamed Controller", 0, 240, "options: the name on the controller line for a controller that gives none"},
        {"Gauge Full", 1, 600, "the board: the full gauge's news"},
        {"Save and Exit", 0, 200, "map: the caption under the left arrow, centred 107 px from the screen's edge"},
        {"Play Next Level", 0, 200, "map: the caption under the right arrow, centred 107 px from the screen's edge"},
        {"Instructions Keys 1", 0, 240, "How to Play: the keys left of OK, centred at 218, clear of the button"},
        {"Instructions Keys 2", 0, 240, "How to Play: the keys right of OK, centred at 582, clear of the button"},
        {"Instructions Keys 3", 0, 240, "How to Play: the menus' keys under the left keys, centred at 218"},
        {"Instructions Keys 4", 0, 240, "How to Play: the menus' keys under the right keys, centred at 582"},
        {"Instructions Pad 1", 0, 240, "How to Play: the controller's line above the left keys, centred at 218"},
        {"Instructions Pad 2", 0, 240, "How to Play: the controller's line above the right keys, centred at 582"},
        {"Error Go On", 0, 560, "the error box: its foot line, inside the 600 px box"},
        {"Error Close", 0, 760, "the fatal error page: its foot line"},
        {"Error Has To Close", 1, 700, "the fatal error page: its heading, with the game's name for {game}"},
    };
    for (const auto& [code, table] : tables) {
        for (const Box& box : boxes) {
            const std::string text = table.FindString(box.key);
            if (text.empty()) continue;  // the screen shows its English words
            EXPECT_LE(Width(text, box.font), box.width) << code << " \"" << text << "\": " << box.where;
        }
        // The story page's title: a level's name across the page, a size smaller when the
        // larger one does not fit.
        for (int level = 1; level <= 50; ++level) {
            const std::string title = table.FindString("Level Title " + std::to_string(level));
            if (title.empty()) continue;
            EXPECT_LE(std::min(Width(title, 3), Width(title, 1)), 420) << code << " \"" << title << "\": the book's title";
        }
        // How to Play: each lesson's words, wrapped to the block's width, in three lines at most.
        SetImageFont(fonts_[0]);
        for (int lesson = 1; lesson <= 4; ++lesson) {
            const auto lines = WrapLines(SplitLines(table.FindString("Instructions " + std::to_string(lesson))), 262);
            EXPECT_LE(lines.size(), 3u) << code << " Instructions " << lesson;
            for (const auto& line : lines) EXPECT_LE(Width(line, 0), 262) << code << " \"" << line << "\"";
        }
    }
    // The hint scrolls' and chapter pages' words, written over their pictures: each fits its
    // room at one of the sizes it may step down to.
    const auto hintHeader = At(THintScroll::HEADER_PIXELS), hintBody = At(THintScroll::BODY_PIXELS);
    const auto heading = At(TBookScreen::HEADING_PIXELS), name = At(TBookScreen::NAME_PIXELS),
               introName = At(TBookScreen::INTRO_NAME_PIXELS);
    for (const auto& [code, table] : tables) {
        for (int hint = 0; hint <= THintScroll::HINT_GOAL; ++hint) {
            const std::string key = "Hint " + std::to_string(hint);
            const std::string header = table.FindString(key + " Header");
            std::string body;
            for (const auto& line : table.Find(key + " Body")) {
                if (!body.empty()) body += ' ';
                body += line;
            }
            EXPECT_FALSE(header.empty() || body.empty()) << code << " " << key;
            EXPECT_TRUE(THintScroll::SetHeader(header, hintHeader).Fits) << code << " \"" << header << "\": a hint's title";
            const TWordBlock set = THintScroll::SetBody(body, hintBody);
            EXPECT_TRUE(set.Fits) << code << " \"" << body << "\": a hint's text, " << set.Lines.size() << " lines of "
                                  << set.LineGap << " px";
        }
        for (int chapter = 0; chapter <= 10; ++chapter) {
            const auto title = table.Find("Chapter " + std::to_string(chapter));
            ASSERT_EQ(title.size(), 2u) << code << " Chapter " << chapter << ": its heading and its name";
            if (chapter > 0) {
                EXPECT_TRUE(TBookScreen::SetChapterHeading(title, chapter, heading).Fits) << code << " \"" << title[0] << "\"";
            }
            EXPECT_TRUE(TBookScreen::SetChapterName(title, chapter, chapter == 0 ? introName : name).Fits)
                << code << " \"" << title[1] << "\": a chapter page's name";
        }
    }
    // The options' language row: each name between the two arrows.
    for (const TLanguage& language : ShippedLanguages())
        EXPECT_LE(Width(language.name, 0), 170) << language.name;
}

// What a name may hold, the game's font can show: every printable Latin-1 character and the
// euro sign that the name rules let through has a glyph.
TEST_F(LanguageFit, EveryLetterANameMayHoldIsInTheFont) {
    const auto& font = fonts_[0];
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c <= 0xA0) continue;
        if (IsNameCharAllowed(c)) {
            EXPECT_GE(font->CharToGlyph(c), 0) << "U+" << std::hex << static_cast<int>(c);
        }
    }
    EXPECT_GE(font->CharToGlyph(U'\u20AC'), 0);
}
