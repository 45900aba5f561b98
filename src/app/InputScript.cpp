/*
 * Parses scripts of timed input into steps. Each line that is not blank or a comment holds a frame
 * number of 1 or more, an action word and its arguments, and frames never go back. The first bad
 * line ends the parse with no steps and an error "input NAME:LINE: reason". Pointer actions take a
 * position, key a key name with modifier prefixes, text the rest of the line.
 */
#include "app/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "media/KeyCodes.h"
#include "media/PadCodes.h"

namespace {
// Pointer positions must lie in 0 to 799 across and 0 to 599 down.
constexpr int LOGICAL_WIDTH = 800, LOGICAL_HEIGHT = 600;

// Splits on spaces and tabs only, and runs of them make no empty words; the views point into
// `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

template <typename T>
bool Number(std::string_view text, T& value) {
    // The whole word must be a number: "12x", "+5" or " 5" fail.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Strict UTF-8: a script that types broken bytes is a mistake, not something to guess at.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        // The lead byte gives the count of continuation bytes and its own payload bits; a stray
        // continuation byte or 0xF8 and above is rejected.
        if (c < 0x80) { code = c; }
        else if ((c & 0xE0) == 0xC0) { extra = 1; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; code = c & 0x07; }
        else return false;
        // All continuation bytes must lie inside the text: a sequence cut off at the end fails.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms (C0 80 decodes to 0, below 0x80), values past 0x10FFFF and UTF-16
        // surrogates are refused.
        if (code < SMALLEST[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        out.push_back(code);
        i += extra + 1;
    }
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('\'');
    quoted.append(text);
    quoted.push_back('\'');
    return quoted;
}

// Everything from the first '#' on is a comment, even inside a word; the text action is spared by
// the caller.
std::string StripComment(std::string_view line) {
    const std::size_t hash = line.find('#');
    return std::string(hash == std::string_view::npos ? line : line.substr(0, hash));
}
}  // namespace

// Exact, case-sensitive names: the listed words, single capital letters, digits, and F1 to F12;
// anything else gives -1.
int ScriptKeyCode(std::string_view name) {
    static const struct {
        const char* name;
        int code;
    } NAMED[] = {{"Escape", KEY_ESCAPE}, {"Return", KEY_ENTER}, {"Space", KEY_SPACE}, {"Backspace", KEY_BACKSPACE},
                 {"Delete", KEY_DELETE}, {"Tab", KEY_TAB},      {"Up", KEY_UP},       {"Down", KEY_DOWN},
                 {"Left", KEY_LEFT},     {"Right", KEY_RIGHT}};
    for (const auto& entry : NAMED)
        if (name == entry.name) return entry.code;
    // Letters and digits rely on consecutive key codes from KEY_A and KEY_0: "C" gives KEY_A + 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KEY_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KEY_0 + (name[0] - '0');
    int f = 0;
    // The name[1] check refuses a leading zero such as "F01"; "F13" is out of range.
    if (name.size() >= 2 && name[0] == 'F' && Number(name.substr(1), f) && f >= 1 && f <= 12 && name[1] != '0')
        return KEY_F1 + f - 1;
    return -1;
}

// `name` only labels error messages; `error` is set only when nothing is returned.
std::optional<std::vector<TScriptStep>> ParseInputScript(std::string_view text, const std::string& name,
                                                         std::string& error) {
    std::vector<TScriptStep> steps;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    long long lastFrame = 0;
    // Builds the message from the current line number and returns an empty result, so each check
    // ends the parse with return fail(...).
    auto fail = [&](const std::string& what) {
        error = "input " + name + ":" + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A "text" action keeps its string whole, '#' included; look at the first two words.
        const auto head = Words(raw);
        // A first word starting with '#' makes the line a comment even if its second word is text.
        const bool isText = head.size() >= 2 && head[1] == "text" && head[0][0] != '#';
        // "30 text a#b" types "a#b", while "30 key A # done" loses its comment first.
        const std::string line = isText ? raw : StripComment(raw);
        const auto words = Words(line);
        if (words.empty()) continue;

        TScriptStep step;
        step.line = lineNumber;
        // Frames are whole numbers of 1 or more; a word like "1.5" or "-3" stops the parse.
        if (!Number(words[0], step.frame) || step.frame < 1)
            return fail(Quoted(words[0]) + " is not a frame number (1 or more)");
        // Equal frames are allowed, so several actions can share a frame and keep their file
        // order.
        if (step.frame < lastFrame)
            return fail("frame " + std::to_string(step.frame) + " comes after frame " + std::to_string(lastFrame) +
                        "; frames must not go back");
        lastFrame = step.frame;
        if (words.size() < 2) return fail("an action is missing after the frame");
        const std::string_view action = words[1];
        const std::size_t args = words.size() - 2;

        std::string why;
        // Reports through `why` so the caller can pass it to fail; needs exactly two words after
        // the action.
        auto position = [&](std::string_view what) -> bool {
            if (args != 2) {
                why = std::string(what) + " takes X Y";
                return false;
            }
            if (!Number(words[2], step.x) || !Number(words[3], step.y) || step.x < 0 || step.x >= LOGICAL_WIDTH ||
                step.y < 0 || step.y >= LOGICAL_HEIGHT) {
                why = Quoted(std::string(words[2]) + " " + std::string(words[3])) +
                      " is not a position on the 800 x 600 screen";
                return false;
            }
            return true;
        };
        static const struct {
            const char* name;
            ScriptAction action;
        } POINTER_ACTIONS[] = {{"click", ScriptAction::Click},      {"rclick", ScriptAction::RightClick},
                               {"dclick", ScriptAction::DoubleClick}, {"move", ScriptAction::Move},
                               {"press", ScriptAction::Press},      {"release", ScriptAction::Release}};
        bool known = false;
        for (const auto& entry : POINTER_ACTIONS) {
            if (action != entry.name) continue;
            known = true;
            step.action = entry.action;
            if (!position(entry.name)) return fail(why);
        }
        if (known) {
            steps.push_back(std::move(step));
            continue;
        }
        if (action == "key") {
            if (args != 1) return fail("key takes one key name, such as Escape or Ctrl+Q");
            // Modifiers are peeled off left to right: "Ctrl+Shift+S" gives KEY_LCONTROL,
            // KEY_LSHIFT and then the key S.
            std::string_view combo = words[2];
            step.action = ScriptAction::Key;
            for (;;) {
                const std::size_t plus = combo.find('+');
                // A '+' that ends the word stops the peeling, so "Ctrl+" stays whole as the key
                // name and fails there.
                if (plus == std::string_view::npos || plus + 1 == combo.size()) break;
                const std::string_view prefix = combo.substr(0, plus);
                if (prefix == "Ctrl") step.modifiers.push_back(KEY_LCONTROL);
                else if (prefix == "Alt") step.modifiers.push_back(KEY_LALT);
                else if (prefix == "Shift") step.modifiers.push_back(KEY_LSHIFT);
                else return fail(Quoted(prefix) + " is not Ctrl, Alt or Shift");
                combo.remove_prefix(plus + 1);
            }
            step.key = ScriptKeyCode(combo);
            if (step.key < 0) return fail(Quoted(combo) + " is not a key name");
        } else if (action == "text") {
            // The string starts after the one space that follows the word "text".
            const std::size_t at = line.find("text") + 4;
            // The first "text" in the line is the action word, since the frame word before it is
            // all digits.
            const std::string_view rest = std::string_view(line).substr(at);
            // Exactly one space or tab after the word is dropped; further spaces belong to the
            // text.
            if (rest.size() < 2 || (rest[0] != ' ' && rest[0] != '\t')) return fail("text needs something to type");
            if (!DecodeUtf8(rest.substr(1), step.text)) return fail("the text is not valid UTF-8");
            step.action = ScriptAction::Text;
        } else if (action == "close") {
            if (args != 0) return fail("close takes nothing more");
            step.action = ScriptAction::Close;
        } else if (action == "focus") {
            if (args != 1 || (words[2] != "out" && words[2] != "in")) return fail("focus takes 'out' or 'in'");
            step.action = words[2] == "out" ? ScriptAction::FocusOut : ScriptAction::FocusIn;
        } else if (action == "pad") {
            if (args != 1) return fail("pad takes a button name, connect or disconnect");
            if (words[2] == "connect" || words[2] == "disconnect") {
                step.action = words[2] == "connect" ? ScriptAction::PadConnect : ScriptAction::PadDisconnect;
            } else {
                step.action = ScriptAction::PadButton;
                step.pad = PadButtonFromName(words[2]);
                if (step.pad < 0) return fail(Quoted(words[2]) + " is not a controller button");
            }
        } else if (action == "axis") {
            if (args != 2) return fail("axis takes a stick axis (leftx or lefty) and a value");
            step.action = ScriptAction::PadAxis;
            step.pad = PadAxisFromName(words[2]);
            if (step.pad < 0) return fail(Quoted(words[2]) + " is not a stick axis (leftx or lefty)");
            // The value must lie from PAD_AXIS_MIN to PAD_AXIS_MAX; the message quotes these as
            // -32768 and 32767.
            if (!Number(words[3], step.value) || step.value < PAD_AXIS_MIN || step.value > PAD_AXIS_MAX)
                return fail(Quoted(words[3]) + " is not a stick value from -32768 to 32767");
        } else {
            return fail(Quoted(action) + " is not an action");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<TScriptStep>> LoadInputScript(const std::string& path, std::string& error) {
    // Read in binary so carriage returns reach the parser, which strips them itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "input " + path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream content;
    // The whole file is read into memory and parsed as one text.
    content << in.rdbuf();
    return ParseInputScript(content.str(), path, error);
}
