/*
 * Turns the command-line words into a RunOptions. Each value is checked and options that clash are
 * refused. PlaysIntro decides from the result whether the opening splashes run.
 * AnchorRelativePaths then ties every file path to the start folder. RunOptionsUsage holds the
 * help text.
 */
#include "app/RunOptions.h"

#include <charconv>

namespace {
// The whole text must be a number: std::from_chars takes no leading space or "+", and a value too
// large for T fails. "12abc" and "+3" are both refused.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}
}  // namespace

std::string RunOptionsUsage() {
    return "Usage: quellmarch [options]\n"
           "\n"
           "Quellmarch, a match-3 puzzle game. Without options it opens its window and plays.\n"
           "\n"
           "Options, for automation and tests:\n"
           "  --headless          run without a window, graphics or sound device\n"
           "  --frames N          end normally after N displayed frames\n"
           "  --seed N            seed the random generator with N instead of the clock\n"
           "  --record FILE       record the seed, frame times and input to FILE\n"
           "  --replay FILE       replay a recorded run exactly\n"
           "  --screenshot N:PNG  save frame N as a PNG picture (repeatable)\n"
           "  --trace FILE        write a summary of the final state to FILE at exit\n"
           "  --input FILE        play the timed player actions of FILE (see the README)\n"
           "  --level N           play the current player's run from level N (1..50)\n"
           "  --level-file FILE   play the level file FILE\n"
           "  --debug             turn the debug switch on: on the board J finishes the level,\n"
           "                      R restarts it, G fills the gauge and Q gives up (also with\n"
           "                      Ctrl)\n"
           "  --no-rest           draw every frame in full, also while the screen rests (no\n"
           "                      slower pace, no kept picture): to compare pictures and\n"
           "                      measure what resting saves\n"
           "  --intro             show the splashes and wait on the loading screen even in\n"
           "                      a run driven by the options above\n"
           "  --help              show this text\n"
           "  --version           show the program's version\n"
           "\n"
           "Environment:\n"
           "  QUELLMARCH_DATA     a folder that holds the game's Data folder; tried after the\n"
           "                      program's own folder and the folder it was installed to\n";
}

bool PlaysIntro(const RunOptions& options) {
    // A start level or level file skips the opening even when --intro is also given.
    if (options.level > 0 || !options.levelFile.empty()) return false;  // straight onto the board
    if (options.intro) return true;
    // Only options that drive or capture a run suppress the opening. --seed, --trace, --debug and
    // --no-rest leave it alone.
    return !options.headless && options.frames == 0 && options.inputPath.empty() && options.replayPath.empty() &&
           options.recordPath.empty() && options.screenshots.empty();
}

// Words are read in order. A repeated option overwrites the earlier value, except --screenshot,
// whose entries accumulate.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // value consumes the next word as this option's value, even when that word starts with
        // "--". It fails only when the option is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--intro") {
            options.intro = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--no-rest") {
            options.noRest = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // Zero would mean "no limit", so it is refused here rather than silently accepted.
            if (!ParseNumber(text, options.frames) || options.frames < 1) {
                error = "--frames takes a whole number of at least 1, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            // Any int is accepted, negative numbers included.
            if (!ParseNumber(text, options.seed)) {
                error = "--seed takes a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.seedGiven = true;
        } else if (arg == "--record") {
            if (!value(options.recordPath)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!value(options.replayPath)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(options.tracePath)) return std::nullopt;
        } else if (arg == "--input") {
            if (!value(options.inputPath)) return std::nullopt;
        } else if (arg == "--level") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, options.level) || options.level < 1 || options.level > MAX_START_LEVEL) {
                error = "--level takes a level number from 1 to " + std::to_string(MAX_START_LEVEL) + ", not '" +
                        text + "'";
                return std::nullopt;
            }
        } else if (arg == "--level-file") {
            if (!value(options.levelFile)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            // The split is at the first colon, so the path may contain colons of its own.
            // "120:shots/a.png" gives frame 120 and path "shots/a.png". An empty frame, a frame of
            // 0, or an empty path is refused.
            const auto colon = text.find(':');
            long long frame = 0;
            if (colon == std::string::npos || !ParseNumber(text.substr(0, colon), frame) || frame < 1 ||
                colon + 1 >= text.size()) {
                error = "--screenshot takes FRAME:PATH with a frame of at least 1, not '" + text + "'";
                return std::nullopt;
            }
            options.screenshots.emplace_back(frame, text.substr(colon + 1));
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // These checks come after the loop, so they hold whatever order the options were given in.
    if (options.level != 0 && !options.levelFile.empty()) {
        error = "--level and --level-file cannot be used together";
        return std::nullopt;
    }
    if (!options.inputPath.empty() && !options.replayPath.empty()) {
        // --input and --replay together are refused because a replay discards live events before
        // the script would add its own.
        error = "--input and --replay cannot be used together: a replay ignores other input";
        return std::nullopt;
    }
    return options;
}

// Empty paths stay empty, so an option that was not given stays unset. Paths that start with '/'
// are left as they are. With folder "/home/x", "a/b.png" becomes "/home/x/a/b.png". The
// trailing-slash check avoids a doubled separator.
void AnchorRelativePaths(RunOptions& options, const std::string& folder) {
    if (folder.empty()) return;
    const std::string base = folder.back() == '/' ? folder : folder + "/";
    auto anchor = [&](std::string& path) {
        if (!path.empty() && path.front() != '/') path = base + path;
    };
    anchor(options.recordPath);
    anchor(options.replayPath);
    anchor(options.tracePath);
    anchor(options.inputPath);
    anchor(options.levelFile);
    for (auto& shot : options.screenshots) anchor(shot.second);
}
