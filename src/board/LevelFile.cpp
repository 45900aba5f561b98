// Level files: the rules read them; the board lays out the cells they hold.
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

// Returns 0 when the registry gives no path, -1 when the text cannot be read, and otherwise the
// result of LoadFromText.
int TGameGrid::Load(int level) {
    const auto path = Resources().Locate(shipped::Level(level));
    if (!path) return 0;  // a name the registry refused, reported there
    const auto text = LoadText(*path);
    if (!text) return -1;
    return LoadFromText(*text, *path);
}

int TGameGrid::LoadFromText(const std::string& text, const std::string& path) {
    // The old cells and gems go before the rules read the new text, so nothing of the previous
    // level stays.
    Clear();
    Board.ForgetGems();
    TBoardRules& rules = Board.Rules;
    // The rules step in milliseconds: the tick length scaled by the game speed.
    rules.SetTickMs(LogicClock().TickMs * LogicClock().Speed);
    const int playable = rules.Load(text);
    LevelName = rules.levelName;
    // The limit in seconds becomes ticks; for example, 90 s becomes TicksForMs(90000).
    TimeLimit = LogicClock().TicksForMs(static_cast<float>(rules.timeLimitSeconds) * 1000.0f);
    levelwidth = rules.width;
    levelheight = rules.height;
    sx = rules.sx;
    sy = rules.sy;
    // This comes after the size is copied and before the loop that fills Board.Cells over
    // levelwidth by levelheight.
    CreateCells();
    LevelOffsetX = rules.offsetX;
    LevelOffsetY = rules.offsetY;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y) {
            const TRulesCell& planned = rules.cells[x][y];
            TCell& cell = *Board.Cells[x][y];
            cell.active = planned.active;
            cell.gold = planned.gold;
            cell.armour = planned.armour;
            cell.gemlocked = planned.gemlocked;
            cell.bonus = planned.bonus;
        }
    Gold = rules.gold;
    Locked = rules.locked;
    FindEdges();
    // An unplayable layout is still laid out before the error is reported and 0 is returned.
    if (!playable) {
        ErrorMessage("Level file has no playing cell: " + path, 0);
        return 0;
    }
    return 1;
}
