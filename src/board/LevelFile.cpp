// Level files: the rules read them (ReadLevelPlan); the board lays out the cells they plan.
#include <string>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "media/Files.h"
#include "persistence/ErrorMessage.h"
#include "resources/ShippedFiles.h"
#include "rules/LevelColours.h"
#include "rules/LevelPlan.h"
#include "resources/LogicClock.h"

int TGameGrid::Load(int level) {
    const auto path = Resources().Locate(shipped::Level(level));
    if (!path) return 0;  // a name the registry refused, reported there
    const auto text = LoadText(*path);
    if (!text) return -1;
    return LoadFromText(*text, *path);
}

int TGameGrid::LoadFromText(const std::string& text, const std::string& path) {
    Clear();
    Board.ClearBonusTypes();
    TopRowClear();
    DrawLevelColours(Board.RulesRandom, Board.NumGemTypes, Board.GemTypesInLevel);

    const TLevelPlan plan = ReadLevelPlan(text);
    LevelName = plan.name;
    TimeLimit = LogicClock().TicksForMs(static_cast<float>(plan.timeLimitSeconds) * 1000.0f);
    for (int type : plan.bonusTypes) Board.AddBonusType(type);
    levelwidth = plan.width;
    levelheight = plan.height;
    Centre();
    CreateCells();
    LevelOffsetX = plan.offsetX;
    LevelOffsetY = plan.offsetY;
    for (int x = 0; x < levelwidth; ++x)
        for (int y = 0; y < levelheight; ++y) {
            const TLevelCell& planned = plan.cells[x][y];
            TCell& cell = *Board.Cells[x][y];
            cell.active = planned.active;
            cell.gold = planned.gold;
            cell.armour = planned.armour;
            cell.gemlocked = planned.locked;
            cell.bonus = planned.bonus;
        }
    Gold = plan.layers;
    Locked = plan.locked;

    TopRowYCalc();
    FindEdges();
    if (plan.playing == 0) {
        ErrorMessage("Level file has no playing cell: " + path, 0);
        return 0;
    }
    return 1;
}
