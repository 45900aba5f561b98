/*
 * Checks how the game picks its language and where it then finds each file. DesktopLanguage reads
 * a fake environment through a lookup lambda, so each case sets only the variables it lists.
 * ChosenLanguage lays the player's saved choice over that result. A TResourceRegistry built over a
 * temporary folder tree shows that, after SetLanguage, Locate prefers a language subfolder file by
 * file and falls back to the English path. The last test also installs the registry through
 * SetResources so shipped::LoadGameText reads the German table, and clears it again before the
 * tree is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../support/TestTempDir.h"
#include "persistence/GameText.h"
#include "resources/Languages.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace fs = std::filesystem;

// The expected codes show that LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE's colon list
// gives the first shipped code, a C or POSIX locale forces English, and a locale the game lacks
// ends as en.
TEST(Languages, TheDesktopsLanguageByGettextsRules) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT@euro"}}, "de"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, "en"},  // Portugal's Portuguese is not Brazil's
        {{{"LANG", "pt"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "pl"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "pl_PL"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, "fr"},  // set but empty counts as unset
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "es"}}, "es"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "ja:sv:pt_BR:de"}}, "pt_BR"},  // the first we have
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "ja:sv"}}, "fr"},  // then the locale
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "xx"}}, "fr"},
        {{{"LANGUAGE", "xx"}}, "en"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},  // the C locale speaks English whatever LANGUAGE says
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
    };
    for (const Case& c : cases) {
        // The lookup returns nullptr for any name the case leaves out, so DesktopLanguage sees it
        // as unset; the returned pointer stays valid only while c is alive.
        const auto environment = [&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        // The variables are joined into one line so a failing expectation names the environment
        // that produced it.
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        EXPECT_EQ(DesktopLanguage(environment), c.expected) << described;
    }
}

TEST(Languages, ThePlayersChoiceWinsWhenTheGameHasIt) {
    // Only LANG is set, to de_DE, so the desktop's language in these checks is German.
    const auto german = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "de_DE" : nullptr; };
    // A shipped code wins over the desktop, en included; an empty, unknown or path-like choice
    // falls back to the desktop's de.
    EXPECT_EQ(ChosenLanguage("pl", german), "pl");
    EXPECT_EQ(ChosenLanguage("en", german), "en");
    EXPECT_EQ(ChosenLanguage("", german), "de");
    EXPECT_EQ(ChosenLanguage("xx", german), "de");
    EXPECT_EQ(ChosenLanguage("../de", german), "de");
    EXPECT_EQ(LanguageName("pt_BR"), "Portugu\xC3\xAAs (Brasil)");
    EXPECT_EQ(ShippedLanguages().back().code, "en");
}

// A language's own copy of a file is found before the English one, file by file.
TEST(Languages, TheRegistryFindsTheLanguagesCopyFirst) {
    // The tree is cleared first so files left by an earlier run cannot change what Locate finds.
    const std::string root = TestTempDir() + "languages/";
    fs::remove_all(root);
    for (const char* file : {"Data/text/gametext.txt", "Data/text/de/gametext.txt", "Data/graphics/Localised/go.png",
                             "Data/graphics/Localised/de/go.png", "Data/graphics/Localised/welldone.png",
                             "Data/menus/play.png", "Data/menus/de/play.png", "Data/QuellStoryFormat.txt",
                             "Data/de/QuellStoryFormat.txt", "Data/graphics/gems.png", "Data/graphics/de/gems.png",
                             "Data/graphics/hints/de/hint_vines.png", "Data/graphics/hints/de/hint_lion.png",
                             "Data/graphics/book/de/chpt 3.jpg", "Data/graphics/Localised/de/chpt 0.jpg"}) {
        fs::create_directories(fs::path(root + file).parent_path());
        // Each file gets a [TEXT] section whose Welcome entry holds the file's own relative path,
        // so a loaded table shows which copy was read.
        std::ofstream(root + file) << "[TEXT]\nWelcome\n" << file << "\n";
    }
    TResourceRegistry registry(root);
    // The language is set before any lookup; from then on Locate tries the de subfolder of each
    // kind's folder before the plain one.
    registry.SetLanguage("de");
    struct Case {
        ResourceKind kind;
        const char* name;
        const char* found;
    } cases[] = {
        {ResourceKind::Text, "gametext.txt", "Data/text/de/gametext.txt"},
        {ResourceKind::Localised, "go.png", "Data/graphics/Localised/de/go.png"},
        {ResourceKind::Picture, "Localised/go.png", "Data/graphics/Localised/de/go.png"},
        {ResourceKind::Localised, "welldone.png", "Data/graphics/Localised/welldone.png"},  // no German copy
        {ResourceKind::Menu, "play.png", "Data/menus/de/play.png"},
        {ResourceKind::Data, "QuellStoryFormat.txt", "Data/de/QuellStoryFormat.txt"},
        {ResourceKind::Picture, "hints/hint_vines.png", "Data/graphics/hints/de/hint_vines.png"},
        // The game writes the hints' and chapter pages' words over word-free pictures: a
        // copy left in a language folder by an older build is not taken.
        {ResourceKind::Picture, "hints/hint_lion.png", "Data/graphics/hints/hint_lion.png"},
        {ResourceKind::Picture, "book/chpt 3.jpg", "Data/graphics/book/chpt 3.jpg"},
        {ResourceKind::Picture, "Localised/chpt 0.jpg", "Data/graphics/Localised/chpt 0.jpg"},
        {ResourceKind::Picture, "gems.png", "Data/graphics/gems.png"},  // a picture without words has no copies
    };
    // Locate returns a full path, so each expected path is prefixed with root.
    for (const Case& c : cases) EXPECT_EQ(registry.Locate({c.kind, c.name}), root + c.found) << c.name;

    // The empty code, en, an unknown code and a path-like one all leave Text lookups on the
    // English table.
    for (const char* english : {"", "en", "xx", "../.."}) {
        registry.SetLanguage(english);
        EXPECT_EQ(registry.Locate({ResourceKind::Text, "gametext.txt"}), root + "Data/text/gametext.txt") << english;
    }

    // The text table every screen loads comes from the language's folder.
    registry.SetLanguage("de");
    // SetResources points the shipped loaders at this registry; it is reset to nullptr before the
    // tree is removed, so nothing later reaches a deleted folder.
    SetResources(&registry);
    const auto table = shipped::LoadGameText();
    SetResources(nullptr);
    ASSERT_TRUE(table);
    // The value found is the path written into the file that was read, which proves the German
    // copy was loaded.
    EXPECT_EQ(table->FindString("Welcome"), "Data/text/de/gametext.txt");
    fs::remove_all(root);
}
