#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One game of a level played by the checker's bot on the rules alone: the level is loaded
// and filled as the game screen does, the bot makes its moves as a player's clicks (a gem,
// then a neighbour; an item, then its target), each pressed in one logic update and
// released in the next, and the rules run whole logic updates until the board rests before
// the next move. Nothing is drawn or heard, and no application is needed.
struct GameOutcome {
    bool loaded = false;  // false: the level text could not be played
    bool won = false;     // the last brick layer went and the level end started
    bool dead = false;    // the board had no move left
    bool stuck = false;   // neither: the move cap was reached or the bot had nothing to do
    int moves = 0;        // moves made (a bonus item used counts as one)
    long long ticks = 0;  // logic updates from the first frame to the end
    int bonuses = 0;      // bonus items used that did something
};

constexpr int LOGIC_TICKS_PER_SECOND = 200;
// Longest wait for the board to rest after a move; a board that keeps moving longer ends
// the game as stuck.
constexpr int MAX_REST_TICKS = 20000;

GameOutcome PlayLevelGame(const std::string& levelText, const std::string& path, std::uint32_t seed, int moveCap);

// A move given by hand: a click on [x, y], then one on [x2, y2] unless x2 is -1.
struct ScriptedMove {
    int x = 0, y = 0, x2 = -1, y2 = -1;
};
// Plays the moves in order, each through the mouse path and followed by the board running
// until it rests, as a player would make them; returns the board's digest at the end (the
// game's "board" trace line for the same seed and moves). 0 when the level cannot be played.
std::uint64_t PlayScriptedGame(const std::string& levelText, const std::string& path, std::uint32_t seed,
                               const std::vector<ScriptedMove>& moves);
