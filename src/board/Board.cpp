#include "board/Board.h"

#include <cmath>
#include <vector>

#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "rules/BoardDigest.h"

namespace {
// The effects' generator starts elsewhere in the sequence than the rules' one, so the two
// never move in step.
constexpr int EFFECTS_SEED_OFFSET = 0x5EED;
}  // namespace

TBoard::TBoard(int seed) : Host(&idleHost_) {
    Seed(seed);
    for (auto* list : {&DebrisParticles, &SparkleParticles, &EffectParticles, &WuzzetParticles, &ScoreParticles})
        list->Reserve(512);
}

TBoard::~TBoard() { Reset(); }

void TBoard::SetHost(TBoardHost* host) { Host = host ? host : &idleHost_; }

void TBoard::Seed(int seed) {
    RulesRandom.Seed(seed);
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
    Score = 0;  // points of this attempt only, as the rules count them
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

void TBoard::ClearBonusTypes() {
    BonusTypes.fill(0);
    BonusTypeCount = 0;
}

void TBoard::AddBonusType(int type) {
    if (type < FIRST_BONUS_TYPE || type > LAST_BONUS_TYPE) return;
    if (BonusTypeCount >= MAX_BONUS_TYPES) return;
    BonusTypes[BonusTypeCount++] = type;
}

int TBoard::RandomGemType() { return GemTypesInLevel[RulesRandom.Rand(0, NumGemTypes - 1)]; }

void TBoard::AddScore(int points) {
    Score += points;
    Host->ScoreAdd(points);
}

int TBoard::GridToScreenX(int col) const { return Grid->sx + CELL_SIZE * col; }
int TBoard::GridToScreenY(int row) const { return Grid->sy + CELL_SIZE * row; }

// Columns truncate toward zero, rows floor: a gem entering from above the board has row -1.
int TBoard::ScreenToGridX(float px) const { return static_cast<int>(px - Grid->sx) / CELL_SIZE; }

int TBoard::ScreenToGridY(float py) const {
    if (py < Grid->sy) return -1;
    return static_cast<int>(std::floor((py - Grid->sy) / CELL_SIZE));
}

TBoardState TBoard::State() const {
    TBoardState state;
    if (!Grid) return state;
    state.width = Grid->levelwidth;
    state.height = Grid->levelheight;
    state.diagonalMoves = Grid->DiagonalMoves;
    for (int x = 0; x < state.width; ++x)
        for (int y = 0; y < state.height; ++y) {
            const TCell* c = CellAt(x, y);
            if (!c) continue;
            TCellRecord& record = state.cells[x][y];
            record.exists = 1;
            record.active = c->active;
            record.gold = c->gold;
            record.armour = c->armour;
            if (const TGem* g = c->Gem.get()) {
                record.gem.type = g->GemType;
                record.gem.locked = g->locked;
                record.gem.creature = g->Wuzzet;
                record.gem.swapping = g->Swapping;
            }
        }
    return state;
}

std::uint64_t TBoard::Digest() const {
    if (!Grid) return BoardDigest(Score, nullptr, {}, {});
    const TBoardState state = State();
    std::vector<TPieceRecord> pieces;
    if (Gems)
        for (const auto& gem : Gems->Items) pieces.push_back({gem->GemType, gem->gx, gem->gy});
    std::vector<long> tornadoes;
    for (const auto& bonus : Bonuses.Items) tornadoes.push_back(std::lround(bonus->x));
    return BoardDigest(Score, &state, pieces, tornadoes);
}
