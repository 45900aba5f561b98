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

// FNV-1a over 64 bits: a stable digest of small integers, the same on every machine.
class Fnv {
public:
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFF;
            hash_ *= 1099511628211ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};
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

std::uint64_t TBoard::Digest() const {
    Fnv fnv;
    fnv.Add(Score);
    if (!Grid) return fnv.Value();
    fnv.Add(Grid->levelwidth);
    fnv.Add(Grid->levelheight);
    for (int x = 0; x < Grid->levelwidth; ++x)
        for (int y = 0; y < Grid->levelheight; ++y) {
            const TCell* c = CellAt(x, y);
            if (!c) {
                fnv.Add(-1);
                continue;
            }
            fnv.Add(c->active);
            fnv.Add(c->gold);
            fnv.Add(c->armour);
            const TGem* g = c->Gem.get();
            fnv.Add(g ? g->GemType : 0);
            fnv.Add(g ? g->locked : 0);
            fnv.Add(g ? g->Wuzzet : 0);
        }
    // Gems on their way in, not yet in a cell, count too.
    if (Gems) {
        fnv.Add(static_cast<std::int64_t>(Gems->Items.size()));
        for (const auto& gem : Gems->Items) {
            fnv.Add(gem->GemType);
            fnv.Add(gem->gx);
            fnv.Add(gem->gy);
        }
    }
    fnv.Add(Bonuses.Count());
    for (const auto& bonus : Bonuses.Items) fnv.Add(std::lround(bonus->x));
    return fnv.Value();
}
