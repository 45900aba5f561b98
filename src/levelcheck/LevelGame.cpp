#include "levelcheck/LevelGame.h"

#include <memory>

#include "app/Game.h"
#include "app/Globals.h"
#include "board/BoardEffects.h"
#include "board/BoardFill.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "levelcheck/LevelBot.h"
#include "media/Clock.h"
#include "media/Input.h"
#include "media/Random.h"

namespace {
// Stands in for the game screen: notes the level end and the dead board.
class CheckerHost : public TBoardHost {
public:
    bool won = false, dead = false;
    int NextLevel() override {
        won = true;
        return 1;
    }
    int OutroRunning() override { return won ? 1 : 0; }
    void Quit() override { dead = true; }
};

class Session {
public:
    Session(const std::string& text, const std::string& path, std::uint32_t seed) {
        SeedRnd(seed);
        SetBoardHost(&host);
        Delta = 1.0f;
        TGem::MidHandle(0);
        Grid = TGameGrid::Create();
        outcome.loaded = Grid->LoadFromText(text, path) == 1;
        if (!outcome.loaded) {
            Gems = std::make_unique<TGemList>();
            return;
        }
        // The opening as the game screen makes it.
        FillGridWithMove();
        Grid->DiagonalMoves = 0;
        Grid->DiagonalGauge = 0;
        Gems->SortAll();
        Grid->SetupIntroFlash();
        Pointer(0, 0, false);
    }
    ~Session() {
        SetBoardHost(nullptr);
        Gems.reset();
        Grid.reset();
        ClearBoardParticles();
        Bonuses.Clear();
    }
    bool Over() const { return host.won || host.dead; }
    // One logic update; the headless clock moves on by one 200th of a second.
    void Tick() {
        Delta = 1.0f;
        Grid->Manage();
        // A tornado is a particle that sweeps its column on the way down.
        if (Bonuses.Count() > 0) {
            EffectParticles.Manage();
            Bonuses.Manage();
        }
        if (ManualClock* clock = CurrentManualClock()) clock->Set(static_cast<std::uint32_t>(++outcome.ticks * 5));
        else ++outcome.ticks;
    }
    bool Moving() const { return Grid->BlockInput || Grid->SwapCounter > 0 || Bonuses.Count() > 0; }
    // Runs until the board rests or the game ends; false when it never rests.
    bool RunToRest() {
        for (int t = 0; t < MAX_REST_TICKS; ++t) {
            Tick();
            if (Over() || !Moving()) return true;
        }
        return false;
    }
    void Pointer(int x, int y, bool down) {
        Game->Mouse->x = Grid->sx + CELL_SIZE * x + CELL_SIZE / 2;
        Game->Mouse->y = Grid->sy + CELL_SIZE * y + CELL_SIZE / 2;
        Game->Mouse->b1 = down ? 1 : 0;
    }
    // A press and a release on a cell, one logic update each, as a mouse click arrives.
    void Click(int x, int y) {
        Pointer(x, y, true);
        Tick();
        Pointer(x, y, false);
        Tick();
    }

    CheckerHost host;
    GameOutcome outcome;
};
}  // namespace

GameOutcome PlayLevelGame(const std::string& levelText, const std::string& path, std::uint32_t seed, int moveCap) {
    Session s(levelText, path, seed);
    GameOutcome& out = s.outcome;
    if (!out.loaded) return out;
    LevelBot bot;
    bool rested = s.RunToRest();
    while (rested && !s.Over() && out.moves < moveCap) {
        BotMove move;
        if (!bot.Choose(move)) break;
        const std::shared_ptr<TGem> bonusGem = move.bonus ? Cells[move.x][move.y]->Gem : nullptr;
        s.Click(move.x, move.y);
        if (move.x2 >= 0) s.Click(move.x2, move.y2);
        ++out.moves;
        rested = s.RunToRest();
        // Particles only show; nothing reads them.
        ClearBoardParticles();
        if (move.bonus) {
            // A bonus item still lying where it was did nothing; offering it again could loop.
            const TCell* c = CellAt(move.x, move.y);
            const bool stayed = c && c->Gem == bonusGem && bonusGem && bonusGem->GemType == move.bonus;
            if (stayed) {
                bot.bonusesWork = false;
                --out.moves;
                if (Grid->Mode) s.Click(Grid->cx, Grid->cy);  // let go of a waiting bonus
                s.RunToRest();
            } else {
                ++out.bonuses;
            }
        }
    }
    out.won = s.host.won;
    out.dead = s.host.dead && !out.won;
    // Anything else: the move cap, a board that never rested, or nothing for the bot to do.
    out.stuck = !out.won && !out.dead;
    return out;
}
