#pragma once

#include "rules/RulesLimits.h"

// How a bonus item moves: its idle loop while it waits on the board and its activation when
// it goes off, each a number of cells of its picture strip played over milliseconds. The
// strips are cut into exactly these many cells when the board's pictures load.
struct TBonusAnimation {
    int IdleFrames = 0, IdleMs = 0;
    int ActivateFrames = 0, ActivateMs = 0;
};

// The animation of bonus type `type` (8..14); all zero for any other type.
constexpr TBonusAnimation BonusAnimation(int type) {
    constexpr TBonusAnimation table[] = {
        {23, 2000, 4, 300},  {11, 1000, 11, 500}, {14, 1000, 14, 1000}, {23, 1500, 14, 1000},
        {23, 2000, 6, 300},  {21, 1000, 4, 200},  {23, 2000, 4, 200},
    };
    return type >= FIRST_BONUS_TYPE && type <= LAST_BONUS_TYPE ? table[type - FIRST_BONUS_TYPE] : TBonusAnimation{};
}
