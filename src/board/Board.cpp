#include "board/Board.h"

#include <cmath>

#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"

namespace {
// The effects' generator starts elsewhere in the sequence than the rules' one, so the two
// never move in step.
constexpr int EFFECTS_SEED_OFFSET = 0x5EED;
}  // namespace

TBoard::TBoard(int seed) : Host(&idleHost_) {
    Seed(seed);
    for (auto* list : {&DebrisParticles, &SparkleParticles, &EffectParticles, &WuzzetParticles, &ScoreParticles})
        list->Reserve(512);
    sprites_.reserve(256);
}

TBoard::~TBoard() { Reset(); }

void TBoard::SetHost(TBoardHost* host) { Host = host ? host : &idleHost_; }

void TBoard::Seed(int seed) {
    Rules.random.Seed(seed);
    EffectsRandom.Seed(seed ^ EFFECTS_SEED_OFFSET);
}

TGameGrid& TBoard::NewGrid() {
    Reset();
    Gems = std::make_unique<TGemList>(*this);
    Grid = TGameGrid::Create(*this);
    return *Grid;
}

void TBoard::Reset() {
    // Gems hold no cells and cells hold gems: the gems go first, then the grid lets go of
    // its channel, then the cells.
    Bonuses.Clear();
    sprites_.clear();
    Gems.reset();
    Grid.reset();
    for (auto& column : Cells)
        for (auto& cell : column) cell.reset();
    ClearParticles();
}

TCell* TBoard::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= MAX_GRID_WIDTH || y >= MAX_GRID_HEIGHT) return nullptr;
    return Cells[x][y].get();
}

int TBoard::GridToScreenX(int col) const { return Grid->sx + CELL_SIZE * col; }
int TBoard::GridToScreenY(int row) const { return Grid->sy + CELL_SIZE * row; }

// Columns truncate toward zero, rows floor: a gem entering from above the board has row -1.
int TBoard::ScreenToGridX(float px) const { return static_cast<int>(px - Grid->sx) / CELL_SIZE; }

int TBoard::ScreenToGridY(float py) const {
    if (py < Grid->sy) return -1;
    return static_cast<int>(std::floor((py - Grid->sy) / CELL_SIZE));
}

void TBoard::ForgetGems() {
    sprites_.clear();
    if (Gems) Gems->Items.clear();
    Bonuses.Clear();
}

TGem* TBoard::SpriteOf(int id) const {
    return SpriteRef(id).get();
}

const std::shared_ptr<TGem>& TBoard::SpriteRef(int id) const {
    static const std::shared_ptr<TGem> none;
    return id > 0 && id < static_cast<int>(sprites_.size()) ? sprites_[static_cast<std::size_t>(id)] : none;
}
