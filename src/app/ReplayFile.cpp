/*
 * Turns a recording's text into a ReplayScript one line at a time. The first word of each line
 * picks its kind. Words reads each value whole and range-checked. ReadEvent adds the checks that
 * depend on the event's kind. ReplayPadName shapes a controller name for writing, and
 * ReplayPadNameFits accepts only names already in that shape when reading.
 */
#include "app/ReplayFile.h"

#include <charconv>
#include <limits>
#include <sstream>

#include "media/PadCodes.h"
#include "persistence/GameText.h"

namespace {
// The words of a line, read one by one as whole decimal numbers within [low, high].
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}
    bool Next(std::string& word) { return static_cast<bool>(in_ >> word); }
    template <typename T>
    bool Number(T& out, long long low, long long high) {
        std::string word;
        if (!(in_ >> word)) return false;
        long long value = 0;
        const char* end = word.data() + word.size();
        const auto [at, fault] = std::from_chars(word.data(), end, value);
        if (fault != std::errc() || at != end || value < low || value > high) return false;
        out = static_cast<T>(value);
        return true;
    }
    // A digest: exactly sixteen hexadecimal digits, as written.
    bool Digest(std::uint64_t& out) {
        std::string word;
        if (!(in_ >> word) || word.size() != 16) return false;
        const char* end = word.data() + word.size();
        // std::from_chars accepts no "0x" prefix and no sign, so the word must be exactly sixteen
        // bare hex digits.
        const auto [at, fault] = std::from_chars(word.data(), end, out, 16);
        return fault == std::errc() && at == end;
    }
    // The rest of the line, from its next word on.
    std::string Rest() {
        std::string rest;
        // Leading white space is skipped, while spaces inside the name are kept. A trailing space
        // survives into the result, and ReplayPadNameFits then refuses it.
        std::getline(in_ >> std::ws, rest);
        return rest;
    }
    // Nothing but white space may follow the last value.
    bool AtEnd() {
        std::string rest;
        return !(in_ >> rest);
    }

private:
    std::istringstream in_;
};

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kUint32Max = std::numeric_limits<std::uint32_t>::max();

bool ReadEvent(Words& words, ReplayEvent& recorded) {
    TEvent& e = recorded.event;
    if (!words.Number(recorded.pump, 0, REPLAY_MAX_PUMP) || !words.Number(e.id, kIntMin, kIntMax) ||
        !words.Number(e.data, kIntMin, kIntMax) || !words.Number(e.x, -REPLAY_MAX_POINTER, REPLAY_MAX_POINTER) ||
        !words.Number(e.y, -REPLAY_MAX_POINTER, REPLAY_MAX_POINTER) || !words.Number(e.mods, kIntMin, kIntMax))
        return false;
    // A wheel event's data counts steps and must stay within the bound. Other kinds keep the full
    // int range checked above.
    if (e.id == EVENT_MOUSEWHEEL && (e.data < -REPLAY_MAX_WHEEL_STEPS || e.data > REPLAY_MAX_WHEEL_STEPS))
        return false;
    if ((e.id == EVENT_PADDOWN || e.id == EVENT_PADUP) && (e.data < 0 || e.data >= PAD_BUTTON_COUNT)) return false;
    if (e.id == EVENT_PADAXIS &&
        (e.data < 0 || e.data >= PAD_AXIS_COUNT || e.x < PAD_AXIS_MIN || e.x > PAD_AXIS_MAX))
        return false;
    // The name takes the rest of the line, so the AtEnd check that follows always succeeds for
    // this kind.
    if (e.id == EVENT_PADCONNECT) {
        e.extra = words.Rest();
        if (!ReplayPadNameFits(e.extra)) return false;
    }
    return true;
}
}  // namespace

bool ReplayPadNameFits(const std::string& name) {
    if (name.empty()) return true;  // a controller without a name of its own
    if (name.size() > REPLAY_MAX_PAD_NAME) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return name.front() != ' ' && name.back() != ' ';
}

std::string ReplayPadName(const std::string& name) {
    // Cutting to length comes first and trimming after, so the result always passes
    // ReplayPadNameFits. For example, "\tPad X \n" becomes " Pad X  " and then "Pad X".
    std::string fitted = name.substr(0, REPLAY_MAX_PAD_NAME);
    for (char& c : fitted)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    while (!fitted.empty() && fitted.front() == ' ') fitted.erase(0, 1);
    // Empty stays empty, so a replay shows a nameless controller as the live run did: in the
    // player's language, not in words fixed in the file.
    return fitted;
}

bool ParseReplay(const std::string& text, ReplayScript& script, std::string& error) {
    // Clearing the script restores its single empty first frame, which every "e", "w", "d" and "f"
    // line before the first "f" writes into.
    script = ReplayScript{};
    const std::vector<std::string> lines = SplitTextLines(text);
    // The header must match exactly, version number included.
    if (lines.empty() || lines[0] != REPLAY_HEADER) {
        error = "not a recording of this program";
        return false;
    }
    for (std::size_t n = 1; n < lines.size(); ++n) {
        Words words(lines[n]);
        std::string kind;
        // Blank lines are skipped.
        if (!words.Next(kind)) continue;
        bool ok = true;
        if (kind == "seed") {
            ok = words.Number(script.seed, kIntMin, kIntMax);
            script.seedGiven = ok;
        } else if (kind == "start") {
            ok = words.Number(script.start, 0, kUint32Max);
        } else if (kind == "frames") {
            ok = words.Number(script.frames, 0, std::numeric_limits<long long>::max());
        } else if (kind == "e") {
            ReplayEvent recorded;
            ok = ReadEvent(words, recorded);
            // steps is never empty: it starts with one frame, and each "f" line adds the next, so
            // back() is always the frame being read.
            if (ok) script.steps.back().events.push_back(recorded);
        } else if (kind == "w") {
            ReplayFocus answer;
            int focused = 0;
            ok = words.Number(answer.pump, 0, REPLAY_MAX_PUMP) && words.Number(focused, 0, 1);
            answer.focused = focused == 1;
            if (ok) script.steps.back().focus.push_back(answer);
        } else if (kind == "d") {
            ReplayFrame& frame = script.steps.back();
            // A second digest line in the same frame is refused rather than allowed to overwrite
            // the first.
            ok = !frame.digestGiven && words.Digest(frame.digest);
            frame.digestGiven = ok;
            frame.digestLine = static_cast<int>(n + 1);
        } else if (kind == "f") {
            ok = words.Number(script.steps.back().elapsedMs, 0, kUint32Max);
            script.steps.back().complete = ok;
            // An "f" line closes its frame and opens the next. A frame left without "f" keeps
            // complete false, and AfterFlip treats it as the frame where the recorded run ended.
            if (ok) script.steps.emplace_back();
        } else {
            ok = false;
        }
        // Every kind except a pad connection must end after its last value. For example, "f 16 7"
        // is refused.
        if (ok) ok = words.AtEnd();
        if (!ok) {
            error = "line " + std::to_string(n + 1) + ": cannot read '" + lines[n] + "'";
            return false;
        }
    }
    return true;
}
