// quellmarch-levelcheck: plays level files with a simple bot on the game's rules alone and
// prints, for each level, how it plays; with --require it checks each level against
// thresholds. See kUsage below and the "Level checker" section of README.md.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "levelcheck/LevelGame.h"

namespace fs = std::filesystem;

namespace {

// Printed to stdout for --help, and to stderr after an unknown option or when no PATH is given.
const char* const kUsage = R"(usage: quellmarch-levelcheck [--games N] [--moves CAP] [--seed S] [--require FILE] PATH...
       quellmarch-levelcheck [--seed S] --play MOVES LEVEL

Plays each level file (a PATH is a level file or a folder of *.txt level files) N times
with a bot on the game's rules alone, on the fixed seeds S, S+1, ... S+N-1, and prints one
row per level:
  level    the file name
  games    games played
  win%     games won (every brick layer removed)
  moves    median moves of the won games ("-" when none was won)
  secs     median seconds of play of the won games (logic updates / 200)
  dead%    games that ended on a board without a possible move
  stuck%   games where the bot had nothing to do, or the move cap was reached
  bonuses  bonus items used over all games
  check    pass / FAIL and the reasons, with --require

The bot lists the moves with the board's own move test, prefers moves that break brick
layers (100 each), then free locks (60), free creatures (5) and clear gems (1), uses a
bonus item when it is worth at least the best swap or when no swap breaks a brick or
frees a lock, and never looks at the gems about to drop in. Each move is two clicks through the mouse path; the board then runs until rest.

Options:
  --games N      games per level (default 20)
  --moves CAP    moves per game before it counts as stuck (default 300)
  --seed S       first seed (default 1)
  --require FILE thresholds, a tab-separated file; lines starting with # are comments:
                   level<TAB>min_win_rate<TAB>max_dead_rate<TAB>min_median_moves<TAB>max_median_moves[<TAB>max_stuck_rate]
                 level is a file name ("12.txt"), its number ("12") or * for every level
                 (a row naming the level wins over *); rates are fractions 0..1; "-" means
                 no limit, and so does a missing max_stuck_rate. A move range fails a level that was never won. Ends with
                 "N passed, M failed"; levels without a row are not checked.

--play MOVES plays the one level on seed S with the moves given instead of the bot, and
prints "board DIGEST", the digest the game writes to its --trace file after the same moves.
MOVES is a list like "4,3-4,4 0,1-1,1 5,2": a swap of two cells, or a single click (a bonus
item); cells are column,row from 0 at the top left.

Exit status: 0 done (and every checked level passed), 1 some level failed, 2 bad usage or
unreadable file.
)";

// An empty limit means no limit. ParseLimit leaves it empty for "-" or a missing column.
struct Threshold {
    std::optional<double> minWin, maxDead, minMoves, maxMoves, maxStuck;
};

// Each played game counts as exactly one of won, dead or stuck. winMoves and winSeconds get one
// entry per won game.
struct LevelStats {
    std::string name;
    bool playable = true;
    int games = 0, won = 0, dead = 0, stuck = 0, bonuses = 0;
    std::vector<double> winMoves, winSeconds;
};

// Works on a sorted copy and returns the middle value, or the mean of the two middle values. For
// example, {3, 9, 5, 7} gives (5 + 7) / 2 = 6. Every caller checks that the vector is non-empty
// first.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The whole string must parse and lie within lo..hi. For example, "12x" and "" fail, and so does
// "-5" when lo is 0.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Succeeds without setting out for "-" or empty text, and rejects trailing text and negative
// values. Upper bounds are checked by the caller.
bool ParseLimit(const std::string& s, std::optional<double>& out) {
    if (s == "-" || s.empty()) return true;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || v < 0) return false;
    out = v;
    return true;
}

// Splits on any whitespace, so spaces work as separators as well as tabs.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string f;
    while (in >> f) fields.push_back(f);
    return fields;
}

// Reads the thresholds; an error message when the file is not right.
std::string ReadRequire(const std::string& path, std::map<std::string, Threshold>& rows) {
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Dropping a trailing carriage return lets files with CR LF line endings parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fields = SplitFields(line);
        // Skips blank lines, comment lines and a header row whose first field is "level".
        if (fields.empty() || fields[0][0] == '#' || fields[0] == "level") continue;
        if (fields.size() != 5 && fields.size() != 6)
            return path + ":" + std::to_string(number) + ": 5 or 6 columns expected";
        Threshold t;
        // Rates above 1 are rejected, while move limits have no upper bound.
        if (!ParseLimit(fields[1], t.minWin) || !ParseLimit(fields[2], t.maxDead) || !ParseLimit(fields[3], t.minMoves) ||
            !ParseLimit(fields[4], t.maxMoves) || (fields.size() == 6 && !ParseLimit(fields[5], t.maxStuck)) ||
            (t.minWin && *t.minWin > 1) || (t.maxDead && *t.maxDead > 1) || (t.maxStuck && *t.maxStuck > 1))
            return path + ":" + std::to_string(number) + ": bad threshold";
        // A later row with the same key replaces an earlier one.
        rows[fields[0]] = t;
    }
    return "";
}

// Looks up the full file name, then the bare number, then "*". So for "12.txt", a "12.txt" row
// wins over a "12" row, which wins over "*".
const Threshold* FindThreshold(const std::map<std::string, Threshold>& rows, const std::string& file) {
    const std::string stem = fs::path(file).stem().string();
    for (const std::string& key : {file, stem, std::string("*")})
        if (auto it = rows.find(key); it != rows.end()) return &it->second;
    return nullptr;
}

std::string Percent(double v) {
    char buf[16];
    // Rounds to a whole percent. For example, 0.42 becomes "42%".
    std::snprintf(buf, sizeof buf, "%.0f%%", v * 100.0);
    return buf;
}

// The reasons a level misses its thresholds; empty when it passes.
std::string Check(const LevelStats& s, const Threshold& t) {
    if (!s.playable) return "level cannot be played";
    std::string why;
    auto add = [&](const std::string& r) { why += (why.empty() ? "" : "; ") + r; };
    // All rates are 0 when no game was played.
    const double win = s.games ? double(s.won) / s.games : 0, dead = s.games ? double(s.dead) / s.games : 0;
    const double stuck = s.games ? double(s.stuck) / s.games : 0;
    // The 1e-9 tolerance lets a rate equal to its limit pass even if division rounds it slightly
    // to the wrong side, for example 7/20 against 0.35.
    if (t.minWin && win < *t.minWin - 1e-9) add("win rate " + Percent(win) + " < " + Percent(*t.minWin));
    if (t.maxDead && dead > *t.maxDead + 1e-9) add("dead rate " + Percent(dead) + " > " + Percent(*t.maxDead));
    if (t.maxStuck && stuck > *t.maxStuck + 1e-9) add("stuck rate " + Percent(stuck) + " > " + Percent(*t.maxStuck));
    // Any move limit fails a level with no win, because there is no median to compare.
    if (t.minMoves || t.maxMoves) {
        if (s.winMoves.empty()) {
            add("never won");
        } else {
            const double m = Median(s.winMoves);
            char buf[64];
            if (t.minMoves && m < *t.minMoves) {
                std::snprintf(buf, sizeof buf, "median moves %g < %g", m, *t.minMoves);
                add(buf);
            }
            if (t.maxMoves && m > *t.maxMoves) {
                std::snprintf(buf, sizeof buf, "median moves %g > %g", m, *t.maxMoves);
                add(buf);
            }
        }
    }
    return why;
}

// Level files sort by their number (2.txt before 10.txt), then by name.
bool LevelOrder(const fs::path& a, const fs::path& b) {
    // Stems that parse as numbers sort before those that do not, and numbers sort by value. Any
    // remaining tie falls back to file name, giving 2.txt, 10.txt, then bonus.txt.
    const std::string sa = a.stem().string(), sb = b.stem().string();
    long long na = 0, nb = 0;
    const bool ia = ParseInt(sa, 0, 1000000, na), ib = ParseInt(sb, 0, 1000000, nb);
    if (ia != ib) return ia;
    if (ia && na != nb) return na < nb;
    return a.filename() < b.filename();
}

bool CollectLevels(const std::string& arg, std::vector<fs::path>& out) {
    std::error_code ec;
    const fs::path p(arg);
    // A folder is read one level deep and only regular .txt files are taken. Each folder is sorted
    // on its own and appended, so command-line order is kept across PATH arguments.
    if (fs::is_directory(p, ec)) {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(p, ec))
            if (e.is_regular_file() && e.path().extension() == ".txt") found.push_back(e.path());
        std::sort(found.begin(), found.end(), LevelOrder);
        out.insert(out.end(), found.begin(), found.end());
        // Reports failure if iterating the folder hit an error.
        return !ec;
    }
    if (fs::is_regular_file(p, ec)) {
        out.push_back(p);
        return true;
    }
    // A path that is neither a folder nor a regular file, including one that does not exist,
    // fails.
    return false;
}

}  // namespace

// "4,3-4,4 5,2": swaps and single clicks separated by spaces.
bool ParseMoves(const std::string& text, std::vector<ScriptedMove>& moves) {
    // Each word is either "x,y" (a single click) or "x,y-x2,y2" (a swap). dash stays 0 for a
    // single click.
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        ScriptedMove m;
        char comma = 0, dash = 0, comma2 = 0;
        std::istringstream w(word);
        if (!(w >> m.x >> comma >> m.y) || comma != ',') return false;
        // Any text after the first cell must be a dash followed by a second cell.
        if (w >> dash) {
            if (dash != '-' || !(w >> m.x2 >> comma2 >> m.y2) || comma2 != ',') return false;
        }
        // Only negative coordinates are rejected here. Coordinates past the board's edge are left
        // to the game.
        if (m.x < 0 || m.y < 0 || (dash && (m.x2 < 0 || m.y2 < 0))) return false;
        moves.push_back(m);
    }
    // Text with no words at all is an error.
    return !moves.empty();
}

int PlayScripted(const std::vector<fs::path>& levels, long long seed, const std::vector<ScriptedMove>& moves) {
    if (levels.size() != 1) {
        std::fputs("quellmarch-levelcheck: --play takes one level file\n", stderr);
        return 2;
    }
    std::ifstream in(levels[0], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::uint64_t digest =
        PlayScriptedGame(text.str(), levels[0].string(), static_cast<std::uint32_t>(seed), moves);
    // Both a failed file read and a digest of 0 count as a level that cannot be played.
    if (!in || digest == 0) {
        std::fprintf(stderr, "quellmarch-levelcheck: cannot play %s\n", levels[0].c_str());
        return 2;
    }
    // The digest is printed as sixteen zero-padded hex digits.
    std::printf("board %016llx\n", static_cast<unsigned long long>(digest));
    return 0;
}

int main(int argc, char** argv) {
    long long games = 20, cap = 300, seed = 1;
    std::string requirePath;
    std::vector<std::string> paths;
    std::vector<ScriptedMove> scripted;
    bool play = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's number, and exits with status 2 if it is missing
        // or outside lo..hi.
        auto value = [&](long long lo, long long hi, long long& out) {
            if (i + 1 >= argc || !ParseInt(argv[++i], lo, hi, out)) {
                std::fprintf(stderr, "quellmarch-levelcheck: %s needs a number in %lld..%lld\n", a.c_str(), lo, hi);
                std::exit(2);
            }
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--games") {
            value(1, 100000, games);
        } else if (a == "--moves") {
            value(1, 1000000, cap);
        } else if (a == "--seed") {
            value(0, 0xFFFFFFFFLL, seed);
        } else if (a == "--play") {
            if (i + 1 >= argc || !ParseMoves(argv[++i], scripted)) {
                std::fputs("quellmarch-levelcheck: --play needs moves like \"4,3-4,4 5,2\"\n", stderr);
                return 2;
            }
            play = true;
        } else if (a == "--require") {
            if (i + 1 >= argc) {
                std::fputs("quellmarch-levelcheck: --require needs a file\n", stderr);
                return 2;
            }
            requirePath = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "quellmarch-levelcheck: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        } else {
            paths.push_back(a);
        }
    }
    if (paths.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::map<std::string, Threshold> thresholds;
    // Thresholds are read before any level, so a bad file stops the run before any game is played.
    if (!requirePath.empty()) {
        if (const std::string err = ReadRequire(requirePath, thresholds); !err.empty()) {
            std::fprintf(stderr, "quellmarch-levelcheck: %s\n", err.c_str());
            return 2;
        }
    }
    std::vector<fs::path> levels;
    for (const auto& p : paths)
        if (!CollectLevels(p, levels)) {
            std::fprintf(stderr, "quellmarch-levelcheck: cannot read %s\n", p.c_str());
            return 2;
        }

    // --play uses the given seed and the scripted moves and prints only the digest, never the
    // table.
    if (play) return PlayScripted(levels, seed, scripted);

    std::printf("%-16s %5s %5s %6s %7s %5s %6s %7s%s\n", "level", "games", "win%", "moves", "secs", "dead%", "stuck%",
                "bonuses", requirePath.empty() ? "" : "  check");
    int passed = 0, failed = 0;
    for (const auto& file : levels) {
        LevelStats s;
        s.name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An unreadable file skips all games and prints a row of dashes. With a matching threshold
        // row, Check then reports "level cannot be played".
        if (!in) s.playable = false;
        // The loop stops at the first game whose level fails to load, and the level is then shown
        // as unplayable.
        for (long long g = 0; g < games && s.playable; ++g) {
            const GameOutcome o = PlayLevelGame(text.str(), file.string(), static_cast<std::uint32_t>(seed + g),
                                                static_cast<int>(cap));
            if (!o.loaded) {
                s.playable = false;
                break;
            }
            ++s.games;
            s.bonuses += o.bonuses;
            // A win is checked first, then a dead board. Anything else, including reaching the
            // move cap, counts as stuck.
            if (o.won) {
                ++s.won;
                s.winMoves.push_back(o.moves);
                // Play time in seconds is ticks divided by the logic rate. For example, at the 200
                // ticks per second the usage text gives, 1,000 ticks is 5.0 seconds.
                s.winSeconds.push_back(double(o.ticks) / LOGIC_TICKS_PER_SECOND);
            } else if (o.dead) {
                ++s.dead;
            } else {
                ++s.stuck;
            }
        }
        char row[256];
        if (!s.playable) {
            std::snprintf(row, sizeof row, "%-16s %5s %5s %6s %7s %5s %6s %7s", s.name.c_str(), "-", "-", "-", "-", "-",
                          "-", "-");
        } else {
            // Here n is at least 1, because --games is at least 1 and a failed load leaves the
            // level unplayable.
            const double n = s.games;
            char moves[16] = "-", secs[16] = "-";
            if (!s.winMoves.empty()) {
                std::snprintf(moves, sizeof moves, "%g", Median(s.winMoves));
                std::snprintf(secs, sizeof secs, "%.1f", Median(s.winSeconds));
            }
            std::snprintf(row, sizeof row, "%-16s %5d %5.0f %6s %7s %5.0f %6.0f %7d", s.name.c_str(), s.games,
                          100.0 * s.won / n, moves, secs, 100.0 * s.dead / n, 100.0 * s.stuck / n, s.bonuses);
        }
        std::string check;
        if (!requirePath.empty()) {
            if (const Threshold* t = FindThreshold(thresholds, s.name)) {
                const std::string why = Check(s, *t);
                check = why.empty() ? "  pass" : "  FAIL " + why;
                // The conditional picks which counter to increment: passed when there is no
                // reason, failed otherwise.
                ++(why.empty() ? passed : failed);
            } else {
                // A level with no matching row prints "-" and counts as neither passed nor failed.
                check = "  -";
            }
        }
        std::printf("%s%s\n", row, check.c_str());
        // Each row is flushed at once, so results appear while later levels are still being
        // played.
        std::fflush(stdout);
    }
    if (!requirePath.empty()) std::printf("%d passed, %d failed\n", passed, failed);
    // Without --require, failed stays 0, so a normal run exits with 0.
    return failed > 0 ? 1 : 0;
}
