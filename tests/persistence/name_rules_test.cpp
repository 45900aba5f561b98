/*
 * Checks two name rules against tables of cases. IsSafeProfileName decides whether a UTF-8 name
 * may become a profile's file name. DrawableNamePrefix cuts a name to a count of characters and at
 * the first character the fonts cannot draw.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/NameRules.h"

TEST(NameRules, ProfileNamesThatAreSafeAsFileNames) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The cases expect at most 30 characters, counted as characters, and no empty, all-dot or
    // all-blank names. They also reject a trailing space or dot, slashes, control characters, and
    // the symbols : % @. A leading space, an inner dot and non-ASCII letters pass.
    const Case cases[] = {
        {"Player", true},
        {"Zo\xC3\xAB", true},               // Zoë
        {"Ann Lee", true},
        {std::string(30, 'x'), true},
        {std::string(31, 'x'), false},
        {std::string(15, 'x') + std::string(15, 'x') + "\xC3\xAB", false},  // 31 characters
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"line\nbreak", false},
        {"del\x7F", false},
        {"a:b", false},
        {"100%", false},
        {"me@home", false},                 // a symbol kept out of names
        {"\xE2\x82\xAC" "uro", true},       // €
        {"\xC3\x98yvind", true},            // Ø
        {"\xC2\xAB" "Ann" "\xC2\xBB", true},  // «Ann»
        {"...", false},
        {"   ", false},                     // blank
        {"Ann ", false},                    // trailing blank
        {"Ann.", false},                    // trailing dot
        {" Ann", true},
        {"A.nn", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeProfileName(c.name), c.safe) << c.name;
}

TEST(NameRules, DrawablePrefixStopsAtTheFirstCharacterTheFontsLack) {
    EXPECT_EQ(DrawableNamePrefix("Juniper", 10), "Juniper");
    EXPECT_EQ(DrawableNamePrefix("Bartholomew Jones", 10), "Bartholome");
    EXPECT_EQ(DrawableNamePrefix("Zo\xC3\xAB the great", 5), "Zo\xC3\xAB t") << "characters, not bytes";
    EXPECT_EQ(DrawableNamePrefix("ab\x01" "cd", 10), "ab");
    // An underscore ends the prefix just as a control character does.
    EXPECT_EQ(DrawableNamePrefix("x_y", 10), "x");
    EXPECT_EQ(DrawableNamePrefix("", 10), "");
}
