#include "levelcheck/LevelGame.h"

#include <memory>

#include "app/Globals.h"
#include "board/Board.h"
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
    Session(const std::string& text, const std::string& path, std::uint32_t seed)
        : Board(static_cast<int>(seed)) {
        Board.SetHost(&host);
        Delta = 1.0f;
        Board.NewGrid();
        outcome.loaded = Board.Grid->LoadFromText(text, path) == 1;
        if (!outcome.loaded) {
            Board.Gems = std::make_unique<TGemList>(Board);
            return;
        }
        // The opening as the game screen makes it.
        FillGridWithMove(Board);
        Board.Grid->DiagonalMoves = 0;
        Board.Grid->DiagonalGauge = 0;
        Board.Gems->SortAll();
        Board.Grid->SetupIntroFlash();
        Pointer(0, 0, false);
    }
    ~Session() { Board.SetHost(nullptr); }
    bool Over() const { return host.won || host.dead; }
    // One logic update; the headless clock moves on by one 200th of a second.
    void Tick() {
        Delta = 1.0f;
        Board.Grid->Manage(pointer);
        // A tornado sweeps its column on the way down.
        Board.Bonuses.Manage();
        if (ManualClock* clock = CurrentManualClock()) clock->Set(static_cast<std::uint32_t>(++outcome.ticks * 5));
        else ++outcome.ticks;
    }
    bool Moving() const { return Board.Grid->BlockInput || Board.Grid->SwapCounter > 0 || Board.Bonuses.Count() > 0; }
    // Runs until the board rests or the game ends; false when it never rests.
    bool RunToRest() {
        for (int t = 0; t < MAX_REST_TICKS; ++t) {
            Tick();
            if (Over() || !Moving()) return true;
        }
        return false;
    }
    void Pointer(int x, int y, bool down) {
        pointer = TPointerInput{Board.Grid->sx + CELL_SIZE * x + CELL_SIZE / 2,
                                Board.Grid->sy + CELL_SIZE * y + CELL_SIZE / 2, down, false};
    }
    // A press and a release on a cell, one logic update each, as a mouse click arrives.
    void Click(int x, int y) {
        Pointer(x, y, true);
        Tick();
        Pointer(x, y, false);
        Tick();
    }

    TBoard Board;
    CheckerHost host;
    GameOutcome outcome;
    TPointerInput pointer;  // the checker's own pointer: no mouse of the application is moved
};
}  // namespace

GameOutcome PlayLevelGame(const std::string& levelText, const std::string& path, std::uint32_t seed, int moveCap) {
    Session s(levelText, path, seed);
    GameOutcome& out = s.outcome;
    if (!out.loaded) return out;
    LevelBot bot(s.Board.State());
    bool rested = s.RunToRest();
    while (rested && !s.Over() && out.moves < moveCap) {
        bot.Board = s.Board.State();
        BotMove move;
        if (!bot.Choose(move)) break;
        const std::shared_ptr<TGem> bonusGem = move.bonus ? s.Board.Cells[move.x][move.y]->Gem : nullptr;
        s.Click(move.x, move.y);
        if (move.x2 >= 0) s.Click(move.x2, move.y2);
        ++out.moves;
        rested = s.RunToRest();
        // Particles only show; nothing reads them.
        s.Board.ClearParticles();
        if (move.bonus) {
            // A bonus item still lying where it was did nothing; offering it again could loop.
            const TCell* c = s.Board.CellAt(move.x, move.y);
            const bool stayed = c && c->Gem == bonusGem && bonusGem && bonusGem->GemType == move.bonus;
            if (stayed) {
                bot.bonusesWork = false;
                --out.moves;
                if (s.Board.Grid->Mode) s.Click(s.Board.Grid->cx, s.Board.Grid->cy);  // let go of a waiting bonus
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

std::uint64_t PlayScriptedGame(const std::string& levelText, const std::string& path, std::uint32_t seed,
                               const std::vector<ScriptedMove>& moves) {
    Session s(levelText, path, seed);
    if (!s.outcome.loaded) return 0;
    s.RunToRest();
    for (const ScriptedMove& move : moves) {
        s.Click(move.x, move.y);
        if (move.x2 >= 0) s.Click(move.x2, move.y2);
        s.RunToRest();
    }
    return s.Board.Digest();
}
