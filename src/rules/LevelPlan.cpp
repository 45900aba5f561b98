#include "rules/LevelPlan.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>

namespace {

// Decimal with an optional sign; digits stop at the first other character, no digits
// read 0, and values beyond the int range are clamped.
int ParseLevelInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// No line of a real level comes near this; a longer one is damage, and only its start is
// read, so a huge line costs no more than a long one.
constexpr std::size_t MAX_LINE_LENGTH = 4096;

// Values of a line: the text before each "," in turn, until nothing is left.
std::vector<int> SplitValues(const std::string& line) {
    std::vector<int> values;
    const std::string_view text = std::string_view(line).substr(0, MAX_LINE_LENGTH);
    std::size_t at = 0;
    do {
        const auto comma = text.find(',', at);
        values.push_back(ParseLevelInt(text.substr(at, comma == std::string_view::npos ? comma : comma - at)));
        at = comma == std::string_view::npos ? text.size() : comma + 1;
    } while (at < text.size());
    return values;
}

int ValueAt(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lineBreak = end != std::string::npos;
        if (!lineBreak) end = text.size();
        std::size_t length = end - start;
        if (lineBreak && length > 0 && text[end - 1] == '\r') --length;
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
    return lines;
}

bool IsRemark(std::string word) {
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return word == "REM";
}

}  // namespace

TLevelPlan ReadLevelPlan(const std::string& text) {
    TLevelPlan plan;
    const std::vector<std::string> lines = Lines(text);
    std::size_t next = 0;
    auto line = [&]() -> std::string { return next < lines.size() ? lines[next++] : std::string(); };

    std::string first = line();
    const auto comma = first.find(',');
    if (IsRemark(first.substr(0, comma))) {
        plan.name = comma == std::string::npos ? std::string() : first.substr(comma + 1);
        first = line();
    }
    plan.timeLimitSeconds = ParseLevelInt(first);
    plan.bonusTypes = SplitValues(line());

    const auto size = SplitValues(line());
    plan.width = std::clamp(ValueAt(size, 0), 1, MAX_GRID_WIDTH);
    plan.height = std::clamp(ValueAt(size, 1), 1, MAX_GRID_HEIGHT);

    const auto offsets = SplitValues(line());
    plan.offsetX = ValueAt(offsets, 0);
    plan.offsetY = ValueAt(offsets, 1);

    for (int y = 0; y < plan.height && next < lines.size(); ++y) {
        const auto codes = SplitValues(line());
        for (int x = 0; x < plan.width && x < static_cast<int>(codes.size()); ++x) {
            TLevelCell& cell = plan.cells[x][y];
            int code = std::max(codes[x], -1);
            if (code == 0) continue;
            cell.active = 1;
            ++plan.playing;
            if (code == -1) continue;
            cell.gold = 1;
            ++plan.layers;
            if (code == 2 || code == 4) {
                cell.locked = 1;
                ++plan.locked;
            }
            if (code == 3 || code == 4) {
                cell.armour = 1;
                ++plan.layers;
            }
            if (code > 7) {
                if (code > 20) {
                    cell.armour = 1;
                    ++plan.layers;
                    code -= 20;
                }
                // A code whose bonus is no bonus type keeps its layers but places no bonus.
                if (code >= FIRST_BONUS_TYPE && code <= LAST_BONUS_TYPE) cell.bonus = code;
            }
        }
    }
    return plan;
}
