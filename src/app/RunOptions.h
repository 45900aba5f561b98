#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Command-line options for automation: the hooks our end-to-end tests and tools use.
inline constexpr int MAX_START_LEVEL = 50;

struct RunOptions {
    bool headless = false;       // no window, GL or audio device; one display frame per frame
    long long frames = 0;        // end normally after this many displayed frames (0: never)
    bool seedGiven = false;
    int seed = 0;                // seed of the random generator instead of the clock
    std::string recordPath;      // write seed, frame times and input events here
    std::string replayPath;      // reproduce a recorded run
    std::string tracePath;       // write a summary of the final state here at exit
    std::string inputPath;       // a script of timed player actions
    int level = 0;               // start the run at this level on the game screen (0: no)
    std::string levelFile;       // play this level file on the game screen
    std::vector<std::pair<long long, std::string>> screenshots;  // frame -> PNG path
    bool debug = false;          // the debug switch: the level keys (finish, restart, give up) for tests and level designers
    bool noRest = false;         // draw every frame in full, as if no screen ever rested
    bool intro = false;          // play the splashes and the loading screen's wait even when automated
    bool help = false;
    bool version = false;
};

// The splashes and the loading screen's "click here" are the player's way in; runs driven by
// the automation options open on their first screen as soon as the game is loaded, unless
// --intro asks for the whole opening.
bool PlaysIntro(const RunOptions& options);

// Parses the arguments after the program name. On a mistake returns nullopt and says why.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
std::string RunOptionsUsage();
// Relative file paths are taken from `folder` (the folder the program was started in), as
// any command-line program takes them, whatever folder the program moves to later.
void AnchorRelativePaths(RunOptions& options, const std::string& folder);
