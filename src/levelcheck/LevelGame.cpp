#include "levelcheck/LevelGame.h"

#include "levelcheck/LevelBot.h"
#include "rules/BoardRules.h"

namespace {
// Opening fills tried before a layout that never offers a move is played as it fell.
constexpr int MAX_OPENING_FILLS = 1000;

class Session {
public:
    Session(const std::string& text, std::uint32_t seed) : Rules(static_cast<int>(seed)) {
        outcome.loaded = Rules.Load(text) == 1;
        if (!outcome.loaded) return;
        // The opening as the game screen makes it.
        Rules.FillWithMove(MAX_OPENING_FILLS);
        Rules.ClearEvents();
    }
    bool Over() const { return Rules.won || dead; }
    // One logic update of one 200th of a second.
    void Tick() {
        Rules.Step(1.0f);
        for (const TRulesEvent& e : Rules.Events())
            if (e.kind == TRulesEventKind::DeadBoard) dead = true;
        Rules.ClearEvents();
        ++outcome.ticks;
    }
    // Runs until the board rests or the game ends; false when it never rests.
    bool RunToRest() {
        for (int t = 0; t < MAX_REST_TICKS; ++t) {
            Tick();
            if (Over() || Rules.Resting()) return true;
        }
        return false;
    }
    // A click as a player makes it: pressed in one logic update, released in the next.
    void Click(int x, int y) {
        Rules.Press(x, y);
        Tick();
        Tick();
    }

    TBoardRules Rules;
    GameOutcome outcome;
    bool dead = false;
};
}  // namespace

GameOutcome PlayLevelGame(const std::string& levelText, const std::string& /*path*/, std::uint32_t seed, int moveCap) {
    Session s(levelText, seed);
    GameOutcome& out = s.outcome;
    if (!out.loaded) return out;
    LevelBot bot(s.Rules.State());
    bool rested = s.RunToRest();
    while (rested && !s.Over() && out.moves < moveCap) {
        bot.Board = s.Rules.State();
        BotMove move;
        if (!bot.Choose(move)) break;
        const TRulesCell* before = s.Rules.CellAt(move.x, move.y);
        const int bonusGem = move.bonus && before && before->gem ? before->gem->id : 0;
        s.Click(move.x, move.y);
        if (move.x2 >= 0) s.Click(move.x2, move.y2);
        ++out.moves;
        rested = s.RunToRest();
        if (move.bonus) {
            // A bonus item still lying where it was did nothing; offering it again could loop.
            const TRulesCell* c = s.Rules.CellAt(move.x, move.y);
            const bool stayed = c && c->gem && c->gem->id == bonusGem && c->gem->type == move.bonus;
            if (stayed) {
                bot.bonusesWork = false;
                --out.moves;
                if (s.Rules.mode) s.Click(s.Rules.cx, s.Rules.cy);  // let go of a waiting bonus
                s.RunToRest();
            } else {
                ++out.bonuses;
            }
        }
    }
    out.won = s.Rules.won != 0;
    out.dead = s.dead && !out.won;
    // Anything else: the move cap, a board that never rested, or nothing for the bot to do.
    out.stuck = !out.won && !out.dead;
    return out;
}

std::uint64_t PlayScriptedGame(const std::string& levelText, const std::string& /*path*/, std::uint32_t seed,
                               const std::vector<ScriptedMove>& moves) {
    Session s(levelText, seed);
    if (!s.outcome.loaded) return 0;
    s.RunToRest();
    for (const ScriptedMove& move : moves) {
        s.Click(move.x, move.y);
        if (move.x2 >= 0) s.Click(move.x2, move.y2);
        s.RunToRest();
    }
    return s.Rules.Digest();
}
