/*
 * Defines the board's shared tables and the mapping between grid cells and screen pixels; the
 * mapping reads Grid, so the grid must exist first.
 */
#include "board/BoardGlobals.h"

#include <cmath>

#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/GemList.h"

std::unique_ptr<TGameGrid> Grid;
std::array<std::array<std::unique_ptr<TCell>, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> Cells;
std::unique_ptr<TGemList> Gems;
std::array<int, 14> GemTypesInLevel{};
int NumGemTypes = 5;
std::array<int, MAX_BONUS_TYPES> BonusTypes{};
int BonusTypeCount = 0;
int SegmentTop[MAX_GRID_WIDTH][MAX_SEGMENTS];
int SegmentCount[MAX_GRID_WIDTH];
int SegmentPending[MAX_GRID_WIDTH][MAX_SEGMENTS];

TCell* CellAt(int x, int y) {
    if (x < 0 || y < 0 || x >= MAX_GRID_WIDTH || y >= MAX_GRID_HEIGHT) return nullptr;
    return Cells[x][y].get();
}

void ClearBonusTypes() {
    BonusTypes.fill(0);
    BonusTypeCount = 0;
}

void AddBonusType(int type) {
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return;
    if (BonusTypeCount >= MAX_BONUS_TYPES) return;
    BonusTypes[BonusTypeCount++] = type;
}

// Column 3 starts at sx + 150.
int GridToScreenX(int col) { return Grid->sx + CELL_SIZE * col; }
int GridToScreenY(int row) { return Grid->sy + CELL_SIZE * row; }

// Columns truncate toward zero, rows floor: a gem entering from above the board has row -1.
int ScreenToGridX(float px) { return static_cast<int>(px - Grid->sx) / CELL_SIZE; }

// With sy = 100, py = 175 gives floor(75 / 50) = 1 and py = 80 gives -1; ScreenToGridX instead
// maps a px up to 49 pixels left of sx to column 0.
int ScreenToGridY(float py) {
    if (py < Grid->sy) return -1;
    return static_cast<int>(std::floor((py - Grid->sy) / CELL_SIZE));
}
