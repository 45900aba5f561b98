// Level files: a few header lines and one line of cell codes per board row. The files are
// input like any other: every value is clamped into the tables it indexes.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "board/Board.h"
#include "board/BoardLimits.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "media/Files.h"
#include "media/Random.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"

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

}  // namespace

int TGameGrid::Load(int level) {
    const auto path = Resources().Locate(shipped::Level(level));
    if (!path) return 0;  // a name the registry refused, reported there
    const auto text = LoadText(*path);
    if (!text) {
        ErrorMessage("Error loading file " + *path, 1);
        return 0;
    }
    return LoadFromText(*text, *path);
}

int TGameGrid::LoadFromText(const std::string& text, const std::string& path) {
    Clear();
    Board.ClearBonusTypes();
    TopRowClear();
    for (int i = 0; i < Board.NumGemTypes; ++i) {
        int type;
        bool repeat;
        do {
            type = Board.RulesRandom.Rand(1, GEM_COLOURS);
            repeat = std::find(Board.GemTypesInLevel.begin(), Board.GemTypesInLevel.begin() + i, type) !=
                     Board.GemTypesInLevel.begin() + i;
        } while (repeat);
        Board.GemTypesInLevel[i] = type;
    }

    const std::vector<std::string> lines = SplitTextLines(text);
    std::size_t next = 0;
    auto line = [&]() -> std::string { return next < lines.size() ? lines[next++] : std::string(); };

    std::string first = line();
    const auto comma = first.find(',');
    if (UpperCase(first.substr(0, comma)) == "REM") {
        LevelName = comma == std::string::npos ? std::string() : first.substr(comma + 1);
        first = line();
    } else {
        LevelName.clear();
    }
    TimeLimit = Game->CalcAnimLengthFromFloat(static_cast<float>(ParseLevelInt(first)) * 1000.0f);

    for (int type : SplitValues(line())) Board.AddBonusType(type);

    const auto size = SplitValues(line());
    levelwidth = std::clamp(ValueAt(size, 0), 1, MAX_GRID_WIDTH);
    levelheight = std::clamp(ValueAt(size, 1), 1, MAX_GRID_HEIGHT);
    Centre();
    CreateCells();

    const auto offsets = SplitValues(line());
    LevelOffsetX = ValueAt(offsets, 0);
    LevelOffsetY = ValueAt(offsets, 1);

    Gold = 0;
    Locked = 0;
    int playing = 0;
    for (int y = 0; y < levelheight && next < lines.size(); ++y) {
        const auto codes = SplitValues(line());
        for (int x = 0; x < levelwidth && x < static_cast<int>(codes.size()); ++x) {
            TCell& cell = *Board.Cells[x][y];
            int code = std::max(codes[x], -1);
            if (code == 0) continue;
            cell.active = 1;
            ++playing;
            if (code == -1) continue;
            cell.gold = 1;
            ++Gold;
            if (code == 2 || code == 4) {
                cell.gemlocked = 1;
                ++Locked;
            }
            if (code == 3 || code == 4) {
                cell.armour = 1;
                ++Gold;
            }
            if (code > 7) {
                if (code > 20) {
                    cell.armour = 1;
                    ++Gold;
                    code -= 20;
                }
                // A code whose bonus is no bonus type keeps its layers but places no bonus.
                if (code >= FIRST_BONUS_TYPE && code <= LAST_BONUS_TYPE) cell.bonus = code;
            }
        }
    }

    TopRowYCalc();
    FindEdges();
    if (playing == 0) {
        ErrorMessage("Level file has no playing cell: " + path, 0);
        return 0;
    }
    return 1;
}
