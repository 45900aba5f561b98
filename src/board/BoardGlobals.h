#pragma once
#include <array>
#include <memory>

class TGameGrid;
class TCell;
class TGemList;

// Board limits: cells are 50 pixels square on the 800 x 600 screen.
constexpr int MAX_GRID_WIDTH = 15;
constexpr int MAX_GRID_HEIGHT = 10;
constexpr int MAX_SEGMENTS = 5;
constexpr int MAX_BONUS_TYPES = 20;
constexpr int CELL_SIZE = 50;
constexpr int GEM_COLOURS = 7;
constexpr int FIRST_BONUS_TYPE = 8;
constexpr int LAST_BONUS_TYPE = 14;

// The state every part of the board shares: one board per level attempt, its cells, the
// live gems and the level's colour and bonus tables.
extern std::unique_ptr<TGameGrid> Grid;
extern std::array<std::array<std::unique_ptr<TCell>, MAX_GRID_HEIGHT>, MAX_GRID_WIDTH> Cells;
extern std::unique_ptr<TGemList> Gems;
extern std::array<int, 14> GemTypesInLevel;
extern int NumGemTypes;
extern std::array<int, MAX_BONUS_TYPES> BonusTypes;
extern int BonusTypeCount;
extern int SegmentTop[MAX_GRID_WIDTH][MAX_SEGMENTS];
extern int SegmentCount[MAX_GRID_WIDTH];
extern int SegmentPending[MAX_GRID_WIDTH][MAX_SEGMENTS];

// The cell at [x, y], or null outside the table or before the board made it.
TCell* CellAt(int x, int y);
void ClearBonusTypes();
// Appends a bonus type the level allows; ignored beyond the table or outside 8..14.
void AddBonusType(int type);

int GridToScreenX(int col);
int GridToScreenY(int row);
int ScreenToGridX(float px);
int ScreenToGridY(float py);
