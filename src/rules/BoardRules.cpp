/*
 * Runs one level attempt's rules. Load resets the object and lays out a level, Fill or
 * FillWithMove puts in the opening gems, and Step advances play in four parts. Each part stores
 * its delta in delta_ for the routines it calls. Every change the owner must show is pushed into
 * events_ by Emit; the owner reads and clears them. State copies the board into a TBoardState,
 * which the move search, the hint and dead-board checks and Digest read instead of the live cells.
 */
#include "rules/BoardRules.h"

#include <algorithm>
#include <cmath>

#include "rules/BoardDigest.h"
#include "rules/LevelColours.h"
#include "rules/LevelPlan.h"
#include "rules/MoveSearch.h"
#include "rules/OpeningFill.h"
#include "rules/Segments.h"

namespace {
// The logical screen the board is centred on.
constexpr int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;
}  // namespace

TBoardRules::TBoardRules(int seed) : random(seed) {
    events_.reserve(256);
    gems.reserve(256);
}

// Returns the stored event so a caller can fill in fields that Emit has no parameter for; the
// reference lasts only until the next event is pushed.
TRulesEvent& TBoardRules::Emit(TRulesEventKind kind, const TRulesGem* gem, int x, int y, int a, int b) {
    TRulesEvent e;
    e.kind = kind;
    if (gem) {
        e.gem = gem->id;
        e.fx = gem->x;
        e.fy = gem->y;
    }
    e.x = x;
    e.y = y;
    e.a = a;
    e.b = b;
    events_.push_back(e);
    return events_.back();
}

int TBoardRules::Load(const std::string& levelText) {
    {
        // A fresh attempt: only the generator, the clock and what the owner set carry on.
        TBoardRules fresh(0);
        // The generator is copied, not reseeded, so each attempt keeps drawing from the same
        // running sequence. The event vector is moved over and cleared so its reserved storage is
        // kept.
        fresh.random = random;
        fresh.tickMs_ = tickMs_;
        fresh.playerLevel = playerLevel;
        fresh.levelEndAllowed = levelEndAllowed;
        fresh.colourCount = colourCount;
        fresh.events_ = std::move(events_);
        fresh.events_.clear();
        *this = std::move(fresh);
    }
    DrawLevelColours(random, colourCount, colours);

    const TLevelPlan plan = ReadLevelPlan(levelText);
    levelName = plan.name;
    timeLimitSeconds = plan.timeLimitSeconds;
    for (int type : plan.bonusTypes)
        if (type >= FIRST_BONUS_TYPE && type <= LAST_BONUS_TYPE && bonusTypeCount < MAX_BONUS_TYPES)
            bonusTypes[bonusTypeCount++] = type;
    width = plan.width;
    height = plan.height;
    sx = (SCREEN_WIDTH - CELL_SIZE * width) / 2;
    sy = (SCREEN_HEIGHT - CELL_SIZE * height) / 2;
    offsetX = plan.offsetX;
    offsetY = plan.offsetY;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const TLevelCell& planned = plan.cells[x][y];
            TRulesCell& cell = cells[x][y];
            cell.active = planned.active;
            cell.gold = planned.gold;
            cell.armour = planned.armour;
            cell.gemlocked = planned.locked;
            cell.bonus = planned.bonus;
        }
    gold = plan.layers;
    locked = plan.locked;
    targetMet = 0;
    // Lengths are kept in ticks. At the default 5 ms a tick, 200 ms is 40 ticks, 3000 ms is 600
    // and 60000 ms is 12000, so SetTickMs must come before Load.
    swapTime = Ticks(200);
    hintLength = Ticks(3000);
    diagonalReminderLength = Ticks(60000);
    FindSegments();
    return plan.playing > 0 ? 1 : 0;
}

void TBoardRules::FindSegments() {
    const TSegments segments = ::FindSegments(State());
    for (int x = 0; x < MAX_GRID_WIDTH; ++x) {
        segmentCount[x] = segments.count[x];
        for (int j = 0; j < MAX_SEGMENTS; ++j) {
            segmentTop[x][j] = segments.top[x][j];
            segmentPending[x][j] = 0;
        }
    }
}

void TBoardRules::Fill() {
    gems.clear();
    nextGemId_ = 1;  // the ids of a fill start again: whoever shows the gems lets go of them all
    Emit(TRulesEventKind::Refilled);
    TBoardState layout = State();
    for (int x = 0; x < layout.width; ++x)
        for (int y = 0; y < layout.height; ++y) {
            layout.cells[x][y].gem = TGemRecord{};
            // The opening plan sees each item the level places as the gem type of its cell, so it
            // plans around those items.
            if (cells[x][y].bonus > 0) layout.cells[x][y].gem.type = cells[x][y].bonus;
        }
    const TOpening opening = PlanOpening(layout, colours, colourCount, random);
    // Rows go from the top, so the list comes out highest first, the reverse of its rule;
    // FillWithMove sorts it afterwards.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            TRulesCell& cell = cells[x][y];
            cell.gem.reset();
            if (!cell.active) continue;
            auto gem = MakeGem(x, y, opening.types[x][y], false);
            gem->locked = cell.gemlocked;
            gems.push_back(gem);
            cell.gem = gem;
        }
    for (const auto& [x, y] : opening.creatures) CreateCreature(*cells[x][y].gem);
}

int TBoardRules::FillWithMove(int maxFills) {
    // With maxFills 3 and a move found only after the second fill, this returns 2. A maxFills of 0
    // or 1 makes exactly one fill.
    for (int fills = 1;; ++fills) {
        Fill();
        if (!NoMoreMoves(0) || fills >= maxFills) {
            SortGems();
            return fills;
        }
    }
}

TRulesGem& TBoardRules::PlaceGem(int x, int y, int type, bool isLocked, bool creature) {
    TRulesCell& cell = cells[x][y];
    // A replaced gem takes its lock off the count and leaves the list, and GemGone tells the
    // viewer.
    if (cell.gem) {
        const TRulesGem* old = cell.gem.get();
        if (old->locked) --locked;
        Emit(TRulesEventKind::GemGone, old, x, y);
        std::erase_if(gems, [old](const auto& g) { return g.get() == old; });
    }
    auto gem = MakeGem(x, y, type, false);
    gem->locked = isLocked ? 1 : 0;
    if (isLocked) ++locked;
    if (creature) CreateCreature(*gem);
    cell.gem = gem;
    InsertGem(gem);
    return *gem;
}

std::shared_ptr<TRulesGem> TBoardRules::MakeGem(int gx, int gy, int type, bool dropIn) {
    auto gem = std::make_shared<TRulesGem>();
    gem->id = nextGemId_++;
    gem->type = gem->origType = type;
    // A gem dropping in starts with a small downward speed, so Settled treats it as moving from
    // its first update.
    if (dropIn) gem->dy = 0.04f;
    gem->gx = gx;
    gem->gy = gy;
    gem->x = static_cast<float>(GridToScreenX(gx));
    gem->y = static_cast<float>(GridToScreenY(gy));
    gem->explosionLength = Ticks(300);
    Emit(TRulesEventKind::GemMade, gem.get(), gx, gy, dropIn ? 1 : 0, type);
    return gem;
}

void TBoardRules::CreateCreature(TRulesGem& gem) {
    if (gem.type > GEM_COLOURS) return;
    gem.creature = 1;
    Emit(TRulesEventKind::CreatureAdded, &gem, gem.gx, gem.gy);
}

void TBoardRules::InsertGem(const std::shared_ptr<TRulesGem>& gem) {
    // The gem goes in before the first gem higher on the screen, so it follows any gems at the
    // same height and the list stays lowest first.
    auto at = std::find_if(gems.begin(), gems.end(), [&](const auto& g) { return g->y < gem->y; });
    gems.insert(at, gem);
}

// Runs every update while gems fall. The list is nearly in order already, so a stable
// insertion sort is quick and needs no scratch memory.
void TBoardRules::SortGems() {
    for (std::size_t i = 1; i < gems.size(); ++i) {
        // A gem lower on the screen than the one before it moves back past each higher gem; gems
        // at equal heights never pass each other.
        if (gems[i]->y <= gems[i - 1]->y) continue;
        std::shared_ptr<TRulesGem> gem = std::move(gems[i]);
        std::size_t j = i;
        for (; j > 0 && gems[j - 1]->y < gem->y; --j) gems[j] = std::move(gems[j - 1]);
        gems[j] = std::move(gem);
    }
}

TRulesCell* TBoardRules::CellAt(int x, int y) {
    // Bounds are the level's width and height, not the table's size.
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[x][y];
}

const TRulesCell* TBoardRules::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[x][y];
}

// Columns truncate toward zero, rows floor: a gem entering from above the board has row -1.
int TBoardRules::ScreenToGridX(float px) const { return static_cast<int>(px - sx) / CELL_SIZE; }

int TBoardRules::ScreenToGridY(float py) const {
    // A point above the board gives row -1; a point one and a half cells down gives row 1.
    if (py < sy) return -1;
    return static_cast<int>(std::floor((py - sy) / CELL_SIZE));
}

TBoardState TBoardRules::State() const {
    TBoardState state;
    state.width = width;
    state.height = height;
    state.diagonalMoves = diagonalMoves;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const TRulesCell& c = cells[x][y];
            TCellRecord& record = state.cells[x][y];
            // Every cell inside the level is marked as existing, active or not.
            record.exists = 1;
            record.active = c.active;
            record.gold = c.gold;
            record.armour = c.armour;
            if (const TRulesGem* g = c.gem.get()) {
                record.gem.type = g->type;
                record.gem.locked = g->locked;
                record.gem.creature = g->creature;
                record.gem.swapping = g->swapping;
            }
        }
    return state;
}

std::uint64_t TBoardRules::Digest() const {
    const TBoardState state = State();
    std::vector<TPieceRecord> pieces;
    pieces.reserve(gems.size());
    for (const auto& gem : gems) pieces.push_back({gem->type, gem->gx, gem->gy});
    std::vector<long> columns;
    for (const TTornado& t : tornadoes) columns.push_back(std::lround(t.x));
    return BoardDigest(score, &state, pieces, columns);
}

bool TBoardRules::AnyGemLocked() const {
    for (const auto& g : gems)
        if (g->locked && g->type != -1) return true;
    return false;
}

int TBoardRules::NoMoreMoves(int n) {
    int count = 0;
    const TBoardState state = State();
    const bool found = TMoveSearch(state).ForEach([&](const TMove& move) {
        // With n of 0 the first move is taken; otherwise moves are counted and the n-th is taken,
        // so n of 3 skips two moves and notes the third.
        if (n != 0 && ++count < n) return false;
        foundX = move.hintX;
        foundY = move.hintY;
        // The other gem of the swap, so a hint can show both and which way they go.
        const bool hintIsSource = move.hintX == move.x && move.hintY == move.y;
        // A move with an item has no second cell and leaves hintColour as it was.
        foundX2 = move.bonus ? -1 : (hintIsSource ? move.x2 : move.x);
        foundY2 = move.bonus ? -1 : (hintIsSource ? move.y2 : move.y);
        if (!move.bonus) hintColour = move.colour;
        return true;
    });
    if (found) return 0;
    // When there were fewer moves than n but at least one, hintCurrent goes back to 1 so the next
    // search starts again from the first move.
    if (n >= 1 && count >= 1) hintCurrent = 1;
    foundX = foundY = foundX2 = foundY2 = -1;
    return 1;
}

bool TBoardRules::Settled() const {
    if (blockInput || swapCounter > 0 || !tornadoes.empty()) return false;
    for (const auto& g : gems)
        if (g->dy != 0 || g->type == -1 || g->swapping) return false;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const TRulesCell& cell = cells[x][y];
            const TRulesGem* g = cell.active ? cell.gem.get() : nullptr;
            // Locked gems are skipped, and the bottom row has nothing below it.
            if (!g || g->locked || y + 1 >= height) continue;
            // A gem over an empty cell is about to fall in the next wave.
            const TRulesCell& below = cells[x][y + 1];
            if (below.active && !below.gem) return false;
        }
        // An empty segment top is about to get a new gem.
        if (makeNewGems)
            for (int j = 0; j < segmentCount[x]; ++j)
                if (const TRulesCell* top = CellAt(x, segmentTop[x][j]); top && !top->gem) return false;
    }
    return true;
}

void TBoardRules::Step(float delta) {
    StepMoves(delta);
    StepFalls();
    StepGauge(delta);
    StepTornadoes(delta);
}

void TBoardRules::StepMoves(float delta) {
    delta_ = delta;
    HintManage();
    SwapManage();
    // The reminder of an unused diagonal swap.
    if (diagonalMoves == 1 && !won) {
        diagonalReminderCounter -= delta_;
        if (diagonalReminderCounter <= 0) {
            diagonalReminderCounter = diagonalReminderLength;
            Emit(TRulesEventKind::GaugeReminder);
        }
    }
    // Noted before the explosions set blockInput, so StepFalls can tell when input has just been
    // freed.
    previousBlock_ = blockInput;
    const int exploding = ManageExplosions();
    // The dead-board sequence keeps input blocked until the level restarts.
    if (!won && noMoreCounter <= 0) blockInput = exploding;
}

void TBoardRules::StepFalls() {
    DropGems();
    if (swapCounter > 0) blockInput = 1;
    // The level-end test runs only on the update where input goes from blocked to free, that is,
    // when a cascade has just finished.
    if (!won && previousBlock_ == 1 && blockInput == 0) LevelEndTest();
    ManageNoMoreMoves();
}

void TBoardRules::StepGauge(float delta) {
    // Each part sets delta_ itself because a screen may call the parts separately, each with its
    // own delta.
    delta_ = delta;
    ManageGauge();
}

void TBoardRules::StepTornadoes(float delta) {
    delta_ = delta;
    ManageTornadoes();
}
