// quellmarch-po: keeps the game's translations as gettext catalogues.
//
//   quellmarch-po template SOURCE_DIR OUT.pot
//       the template of every English text (EnglishSources.h), for translators and msgmerge
//   quellmarch-po compile SOURCE_DIR LL.po DATA_DIR WORDS_OUT
//       the language's text table and story in the data folder, and its picture words
//       (LanguageFiles.h); the language code is the catalogue's file name
//   quellmarch-po desktop SOURCE_DIR OUT.desktop LL.po...
//       the desktop entry with each language's name, comment and keywords
//   quellmarch-po metainfo SOURCE_DIR IN.xml OUT.xml LL.po...
//       the AppStream metainfo with each language's summary and description
//
// Files are written to a temporary name and renamed, so a failed run leaves the last good one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishSources.h"
#include "LanguageFiles.h"
#include "PoCatalog.h"

namespace fs = std::filesystem;

namespace {
const char* HEADER =
    "# The words of Quellmarch, to translate.\n"
    "# This file is made from the English sources by quellmarch-po; do not edit it by hand.\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: Quellmarch\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

bool WriteFile(const fs::path& path, const std::string& content) {
    std::error_code ignored;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << content;
        file.flush();
        if (!file) {
            std::fprintf(stderr, "quellmarch-po: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    fs::rename(temporary, path, ignored);
    if (ignored) std::fprintf(stderr, "quellmarch-po: cannot write %s\n", path.c_str());
    return !ignored;
}

std::optional<std::vector<TPoMessage>> ReadCatalogue(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    auto catalogue = file ? ParsePo(bytes.str(), error) : std::nullopt;
    if (!file) error = "cannot read it";
    if (!catalogue) std::fprintf(stderr, "quellmarch-po: %s: %s\n", path.c_str(), error.c_str());
    return catalogue;
}

using TLanguages = std::vector<std::pair<std::string, std::vector<TPoMessage>>>;

// Each catalogue with its language code (the file's name without ".po").
std::optional<TLanguages> ReadLanguages(const std::vector<fs::path>& catalogues) {
    TLanguages languages;
    for (const fs::path& po : catalogues) {
        auto catalogue = ReadCatalogue(po);
        if (!catalogue) return std::nullopt;
        languages.emplace_back(po.stem().string(), std::move(*catalogue));
    }
    return languages;
}

std::optional<std::vector<TPoMessage>> English(const std::string& root) {
    std::string error;
    auto messages = CollectMessages(root, error);
    if (!messages) std::fprintf(stderr, "quellmarch-po: %s\n", error.c_str());
    return messages;
}

int Template(const std::string& root, const fs::path& out) {
    const auto messages = English(root);
    return messages && WriteFile(out, WritePo(HEADER, *messages)) ? 0 : 1;
}

int Compile(const std::string& root, const fs::path& po, const fs::path& dataDir, const fs::path& wordsOut) {
    const auto english = English(root);
    const auto catalogue = ReadCatalogue(po);
    if (!english || !catalogue) return 1;
    const std::string language = po.stem().string();
    const TLanguageOutput out = BuildLanguageFiles(*english, *catalogue);
    for (const std::string& warning : out.warnings)
        std::fprintf(stderr, "quellmarch-po: %s: %s\n", po.filename().c_str(), warning.c_str());
    std::printf("quellmarch-po: %s: %d of %d texts translated\n", language.c_str(), out.translated, out.total);
    const bool ok = WriteFile(dataDir / "text" / language / "gametext.txt", out.textTable) &&
                    WriteFile(dataDir / language / "QuellStoryFormat.txt", out.story) &&
                    WriteFile(wordsOut, out.pictureWords);
    return ok ? 0 : 1;
}

// The desktop entry with a localised key after each English one, as the desktop reads them.
int Desktop(const std::string& root, const fs::path& out, const std::vector<fs::path>& catalogues) {
    const auto english = English(root);
    const auto lines = ReadLines(root + "/packaging/quellmarch.desktop");
    if (!english || !lines) return 1;
    const auto languages = ReadLanguages(catalogues);
    if (!languages) return 1;
    std::string text;
    for (const std::string& line : *lines) {
        text += line + "\n";
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string context = "desktop " + line.substr(0, equals);
        for (const TPoMessage& message : *english) {
            if (message.context != context) continue;
            for (const auto& [code, catalogue] : *languages) {
                std::string why;
                const std::string translated = UsableTranslation(message, catalogue, why);
                if (translated != message.english && translated.find('\n') == std::string::npos)
                    text += line.substr(0, equals) + "[" + code + "]=" + translated + "\n";
            }
        }
    }
    return WriteFile(out, text) ? 0 : 1;
}
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// After the summary and after each paragraph and list item of the description, the same
// element once per language with xml:lang, as software centres read them.
int Metainfo(const std::string& root, const fs::path& in, const fs::path& out, const std::vector<fs::path>& catalogues) {
    const auto english = English(root);
    const auto lines = ReadLines(in.string());
    if (!english || !lines) return 1;
    const auto languages = ReadLanguages(catalogues);
    if (!languages) return 1;
    auto translations = [&](const std::string& context, const std::string& tag, const std::string& indent) {
        std::string added;
        for (const TPoMessage& message : *english) {
            if (message.context != context) continue;
            for (const auto& [code, catalogue] : *languages) {
                std::string why;
                const std::string text = UsableTranslation(message, catalogue, why);
                if (text == message.english) continue;
                added += indent + "<" + tag + " xml:lang=\"" + code + "\">" + XmlEscaped(text) + "</" + tag + ">\n";
            }
        }
        return added;
    };
    std::string xml;
    bool inDescription = false, done = false;
    int item = 0;
    for (const std::string& line : *lines) {
        xml += line + "\n";
        const std::string indent = line.substr(0, line.find_first_not_of(' '));
        if (line.find("<summary>") != std::string::npos) xml += translations("metainfo summary", "summary", indent);
        if (!done && line.find("<description>") != std::string::npos) inDescription = true;
        if (!inDescription) continue;
        for (const std::string tag : {"p", "li"})
            if (line.find("</" + tag + ">") != std::string::npos)
                xml += translations("metainfo description " + std::to_string(++item), tag, indent);
        if (line.find("</description>") != std::string::npos) inDescription = false, done = true;
    }
    return WriteFile(out, xml) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "template") return Template(args[1], args[2]);
    if (args.size() == 5 && args[0] == "compile") return Compile(args[1], args[2], args[3], args[4]);
    if (args.size() >= 3 && args[0] == "desktop")
        return Desktop(args[1], args[2], std::vector<fs::path>(args.begin() + 3, args.end()));
    if (args.size() >= 4 && args[0] == "metainfo")
        return Metainfo(args[1], args[2], args[3], std::vector<fs::path>(args.begin() + 4, args.end()));
    std::fprintf(stderr,
                 "usage: quellmarch-po template SOURCE_DIR OUT.pot\n"
                 "       quellmarch-po compile SOURCE_DIR LL.po DATA_DIR WORDS_OUT\n"
                 "       quellmarch-po desktop SOURCE_DIR OUT.desktop LL.po...\n"
                 "       quellmarch-po metainfo SOURCE_DIR IN.xml OUT.xml LL.po...\n");
    return 2;
}
