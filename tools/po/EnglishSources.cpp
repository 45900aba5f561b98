/*
 * Gathers the English texts of the game's data and packaging files under a source root into
 * translation messages, each with its file as reference, a context naming where it goes back, the
 * English text and an optional note for translators. ReadLines reads every file and strips the
 * byte-order mark, CRs and the final empty line. ReadTextTable and ReadStory cut the text table
 * and the story into keyed pieces, and CollectMessages walks the files in a fixed order, so
 * messages keep file and line order. A file that is missing or malformed ends the whole collection
 * with `error` set.
 */
#include "EnglishSources.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {
// Paths relative to the root; each also serves as the reference of the messages it yields.
const char* TEXT_TABLE = "data/text/gametext.txt";
const char* STORY = "data/QuellStoryFormat.txt";
const char* DESKTOP = "packaging/quellmarch.desktop";
const char* METAINFO = "packaging/quellmarch.metainfo.xml.in";
const char* PICTURE_WORDS = "tools/picgen/words.tsv";

TPoMessage Message(const std::string& reference, const std::string& context, const std::string& english,
                   const std::string& note = "") {
    TPoMessage m;
    m.reference = reference;
    m.context = context;
    m.english = english;
    m.note = note;
    return m;
}

// Lists each distinct lowercase {word} placeholder once, sorted by the set: "{name} has {count},
// {name}" gives "Keep the placeholders {count}, {name} exactly as they are.". Text without any
// gives "", so no note.
std::string PlaceholderNote(const std::string& text) {
    static const std::regex placeholder(R"(\{[a-z]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    if (found.empty()) return "";
    std::string note = "Keep the placeholders ";
    for (auto it = found.begin(); it != found.end(); ++it) note += (it == found.begin() ? "" : ", ") + *it;
    return note + " exactly as they are.";
}

// Collapses runs of white space into one space and trims the ends: XML text as shown.
std::string Collapse(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // The space is only remembered once text has been written, which drops leading white
            // space; it is written only before a following character, which drops trailing white
            // space: "  a \n b  " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}
}  // namespace

// The inverse of SplitAtNewlines: no break after the last line, and an empty vector gives "".
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// Always yields at least one element: "a\nb\n" gives {"a", "b", ""} and "" gives {""}.
std::vector<std::string> SplitAtNewlines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string text = bytes.str();
    // The UTF-8 byte-order mark is only removed at the very start of the file.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::string> lines = SplitAtNewlines(text);
    // Only the one empty element left by a final break is dropped, so an empty file yields no
    // lines, while blank lines at the end before it stay.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

std::optional<std::vector<TTableEntry>> ReadTextTable(const std::string& path, std::string& error) {
    const auto lines = ReadLines(path);
    if (!lines) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<TTableEntry> entries;
    // Each entry is a header line equal to [TEXT] in any letter case, then a body that runs up to
    // the next line starting with '['. The body's first line is the key and the rest is the text:
    // "[text]", "Greeting", "Hello" gives key "Greeting" with text {"Hello"}.
    for (std::size_t i = 0; i < lines->size();) {
        std::string header = (*lines)[i];
        for (char& c : header) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (header != "[TEXT]") {
            error = path + ": line " + std::to_string(i + 1) + " is not a [TEXT] header";
            return std::nullopt;
        }
        std::vector<std::string> body;
        // Blank lines count as body, so blank lines before the next header end up in the entry's
        // text.
        for (++i; i < lines->size() && ((*lines)[i].empty() || (*lines)[i][0] != '['); ++i) body.push_back((*lines)[i]);
        // A header with nothing under it yields no entry.
        if (body.empty()) continue;
        entries.push_back({body.front(), std::vector<std::string>(body.begin() + 1, body.end())});
    }
    return entries;
}

std::optional<std::vector<TStoryPiece>> ReadStory(const std::string& path, std::string& error) {
    const auto lines = ReadLines(path);
    if (!lines) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // A heading is "Chapter", optional white space, then digits or END, filling the whole line; a
    // passage marker is digits followed by ')', such as "3)".
    static const std::regex heading(R"(^Chapter\s*(\d+|END)$)"), marker(R"(^\d+\)$)");
    std::vector<TStoryPiece> pieces;
    std::string chapter;
    for (std::size_t i = 0; i < lines->size();) {
        std::smatch m;
        const std::string& line = (*lines)[i];
        if (std::regex_match(line, m, heading)) {
            chapter = line;
            ++i;
            if (m[1] != "END") {
                // A numbered heading takes exactly the next line as the chapter's name; a heading
                // on the last line yields nothing.
                if (i >= lines->size()) break;
                pieces.push_back({chapter, {(*lines)[i++]}});
                continue;
            }
            // The END heading takes every line left in the file as the closing words and ends the
            // parse.
            pieces.push_back({chapter, std::vector<std::string>(lines->begin() + static_cast<long>(i), lines->end())});
            break;
        }
        // A passage marker is only accepted after some heading, and names its passage like
        // "Chapter1 3)".
        if (chapter.empty() || !std::regex_match(line, marker)) {
            error = path + ": line " + std::to_string(i + 1) + " is neither a chapter heading nor a passage marker";
            return std::nullopt;
        }
        TStoryPiece passage{chapter + " " + line, {}};
        // A passage's lines run until the next marker or heading, blank lines included.
        for (++i; i < lines->size() && !std::regex_match((*lines)[i], marker) && !std::regex_match((*lines)[i], heading); ++i)
            passage.lines.push_back((*lines)[i]);
        pieces.push_back(passage);
    }
    return pieces;
}

// Each reader sets `error` itself, so a failure is passed on unchanged by returning nullopt.
std::optional<std::vector<TPoMessage>> CollectMessages(const std::string& root, std::string& error) {
    std::vector<TPoMessage> messages;
    const auto table = ReadTextTable(root + "/" + TEXT_TABLE, error);
    if (!table) return std::nullopt;
    // Where a screen gives a text little room, the translator is told (the fit test measures
    // every language's text against the same room).
    static const std::map<std::string, std::string> SIZE_NOTES = {
        {"Instructions 1", "How to Play: three short lines at most (about 80 letters in all)."},
        {"Instructions 2", "How to Play: three short lines at most (about 80 letters in all)."},
        {"Instructions 3", "How to Play: three short lines at most (about 80 letters in all)."},
        {"Instructions 4", "How to Play: three short lines at most (about 80 letters in all)."},
        {"No Sound Device", "One line under a slider on the options page: about 40 letters at most."},
        {"Instructions Pad 1", "How to Play: a short line beside OK (about 24 letters): moving and picking by a game controller."},
        {"Instructions Pad 2", "How to Play: a short line beside OK (about 24 letters): the diagonal swap by a game controller."},
        {"Controller", "One line on the options page naming the game controller in use (the name is the device's own): short."},
        {"Unnamed Controller", "Stands in the options page's controller line for a controller that gives no name of its own: short."},
        {"Level", "Also a column heading of the high scores: keep it one short word."},
        {"Gems Cleared", "A row's name beside its number on the game-over screen: short."},
        {"Error Go On", "The foot of the box that reports an error: one line, about 45 letters at most."},
        {"Error Close", "The foot of the page shown before the game closes after an error: one line."},
        {"Error Has To Close", "Heading of the page shown before the game closes after an error: one line."},
        {"Error Game Folder", "Stands for {folder} in \"Error Advice\" when the log's folder is not known."},
    };
    for (const TTableEntry& e : *table) {
        const std::string text = JoinLines(e.lines);
        std::string note = PlaceholderNote(text);
        // A placeholder note and a room note are joined by one space when a key has both.
        if (const auto size = SIZE_NOTES.find(e.key); size != SIZE_NOTES.end()) note += (note.empty() ? "" : " ") + size->second;
        messages.push_back(Message(TEXT_TABLE, e.key, text, note));
    }

    const auto story = ReadStory(root + "/" + STORY, error);
    if (!story) return std::nullopt;
    for (const TStoryPiece& p : *story) {
        const bool end = p.context == "Chapter END";
        // Only passage contexts end in ')', because they end with their marker; headings do not,
        // so this tells the three kinds apart.
        const bool passage = p.context.back() == ')';
        messages.push_back(Message(STORY, p.context, JoinLines(p.lines),
                                   end       ? "The story's ending."
                                   : passage ? "A passage of the story book."
                                             : "The chapter's name in the story book."));
    }

    // The levels' names, each the first line of its file ("REM,The Lion's Heart"): the story
    // page's title. A language's table names them; English reads them from the files.
    for (int level = 1;; ++level) {
        // Levels are looked for from 1 upwards, and the first missing number ends the search. A
        // file whose first line lacks "REM," is skipped without ending it, and substr(4) drops
        // that prefix.
        const std::string file = "data/levels/" + std::to_string(level) + ".txt";
        const auto lines = ReadLines(root + "/" + file);
        if (!lines) break;
        if (lines->empty() || lines->front().rfind("REM,", 0) != 0) continue;
        messages.push_back(Message(file, "Level Title " + std::to_string(level), lines->front().substr(4),
                                   "A level's name, the title of its story page: one line of about 24 letters."));
    }

    const auto desktop = ReadLines(root + "/" + DESKTOP);
    if (!desktop) {
        error = std::string("cannot read ") + DESKTOP;
        return std::nullopt;
    }
    // Keys are matched as "Key=" at the line's start, so lines such as "Comment[de]=" are left
    // out. Every matching line gives its own message, grouped by key.
    for (const std::string key : {"GenericName", "Comment", "Keywords"}) {
        for (const std::string& line : *desktop) {
            if (line.rfind(key + "=", 0) != 0) continue;
            messages.push_back(Message(DESKTOP, "desktop " + key, line.substr(key.size() + 1),
                                       key == "Keywords" ? "Search words, each ended by a semicolon; keep the semicolons."
                                                         : ""));
        }
    }

    const auto metainfo = ReadLines(root + "/" + METAINFO);
    if (!metainfo) {
        error = std::string("cannot read ") + METAINFO;
        return std::nullopt;
    }
    // The lines are joined back so the patterns can span breaks; Collapse then flattens the breaks
    // and indents inside the text.
    const std::string xml = JoinLines(*metainfo);
    std::smatch m;
    // Only the first summary is taken, and only when it holds no markup, since its text may not
    // contain '<'.
    if (std::regex_search(xml, m, std::regex("<summary>([^<]*)</summary>")))
        messages.push_back(Message(METAINFO, "metainfo summary", Collapse(m[1]),
                                   "The one-line summary in software centres; no full stop at the end."));
    // The paragraphs and list items of the application's description, not the release notes.
    const std::size_t from = xml.find("<description>"), to = xml.find("</description>");
    // The description runs from the first <description> to the first </description>, so release
    // notes after it are left out.
    if (from != std::string::npos && to != std::string::npos) {
        const std::string description = xml.substr(from, to - from);
        // Only paragraphs and items without inner tags match; they are numbered from 1 in the
        // order found, and only list items get a note.
        static const std::regex item("<(p|li)>([^<]*)</(p|li)>");
        int n = 0;
        for (auto it = std::sregex_iterator(description.begin(), description.end(), item); it != std::sregex_iterator(); ++it)
            messages.push_back(Message(METAINFO, "metainfo description " + std::to_string(++n), Collapse((*it)[2]),
                                       (*it)[1] == "li" ? "An item of a list in the software centre's description." : ""));
    }

    const auto words = ReadLines(root + "/" + PICTURE_WORDS);
    if (!words) {
        error = std::string("cannot read ") + PICTURE_WORDS;
        return std::nullopt;
    }
    for (const std::string& line : *words) {
        if (line.empty() || line[0] == '#') continue;
        // Each line is key, tab, English, and optionally a tab and a note: "go\tGo!\tCall-out"
        // gives context "go", text "Go!" and note "Call-out". Without a second tab, substr with
        // npos arithmetic runs to the line's end.
        const std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos) {
            error = std::string(PICTURE_WORDS) + ": a line without a tab: " + line;
            return std::nullopt;
        }
        messages.push_back(Message(PICTURE_WORDS, line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1),
                                   tab2 == std::string::npos ? "" : line.substr(tab2 + 1)));
    }
    return messages;
}
