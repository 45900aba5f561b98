#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Command-line options for automation: the hooks our end-to-end tests and tools use.
struct RunOptions {
    bool headless = false;       // no window, GL or audio device; one display frame per frame
    long long frames = 0;        // end normally after this many displayed frames (0: never)
    bool seedGiven = false;
    int seed = 0;                // seed of the random generator instead of the clock
    std::string recordPath;      // write seed, frame times and input events here
    std::string replayPath;      // reproduce a recorded run
    std::string tracePath;       // write a summary of the final state here at exit
    std::vector<std::pair<long long, std::string>> screenshots;  // frame -> PNG path
    bool help = false;
    bool version = false;
};

// Parses the arguments after the program name. On a mistake returns nullopt and says why.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
std::string RunOptionsUsage();

// The program works in its data folder, so the files the options name are fixed against the
// folder it was started from first: `quellmarch --trace t.txt` writes t.txt there.
void AnchorRunPaths(RunOptions& options, const std::string& startFolder);
