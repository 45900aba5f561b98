/*
 * Tests ParseRunOptions, which turns command-line words into a RunOptions value, or into an empty
 * result plus an error message. The tests cover valid values, ranges, conflicting pairs and the
 * help text. AnchorRelativePaths is then applied to parsed options to resolve file paths against a
 * starting folder. PlaysIntro decides from the options whether the opening sequence runs.
 */
#include <gtest/gtest.h>

#include "app/RunOptions.h"

TEST(RunOptions, ReadsEveryOption) {
    std::string error;
    // --screenshot may be given more than once; each entry adds a frame number and path pair, kept
    // in the order given.
    const auto options = ParseRunOptions({"--headless", "--frames", "120", "--seed", "-7", "--record", "a.rec",
                                          "--screenshot", "3:/tmp/x:y.png", "--screenshot", "9:b.png",
                                          "--trace", "t.txt", "--no-rest"},
                                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_TRUE(options->seedGiven);
    EXPECT_EQ(options->seed, -7);
    EXPECT_EQ(options->recordPath, "a.rec");
    ASSERT_EQ(options->screenshots.size(), 2u);
    EXPECT_EQ(options->screenshots[0].first, 3);
    // The frame number is split off at the first colon only, so a path with colons stays whole.
    EXPECT_EQ(options->screenshots[0].second, "/tmp/x:y.png");  // only the first colon splits
    EXPECT_EQ(options->tracePath, "t.txt");
    EXPECT_TRUE(options->noRest);
}

TEST(RunOptions, RefusesMistakes) {
    const std::vector<std::vector<std::string>> mistakes = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "12x"}, {"--seed", "many"},
        {"--screenshot", "nocolon"}, {"--screenshot", "0:a.png"}, {"--screenshot", "5:"}, {"--fly"},
        {"--level", "0"}, {"--level", "51"}, {"--level", "3b"}, {"--level-file"},
        {"--level", "2", "--level-file", "x.txt"},
    };
    for (const auto& args : mistakes) {
        std::string error;
        // The first word names the failing case in the output, since each case is a whole argument
        // list.
        EXPECT_FALSE(ParseRunOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(RunOptions, HelpAndVersionAreOptions) {
    std::string error;
    const auto help = ParseRunOptions({"--help"}, error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
    const auto version = ParseRunOptions({"--version"}, error);
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->version);
    // --version sets only its own flag and leaves help unset.
    EXPECT_FALSE(version->help);
    // The help lists every option it parses.
    for (const char* option : {"--headless", "--frames", "--seed", "--record", "--replay", "--screenshot", "--trace",
                               "--input", "--level", "--level-file", "--no-rest", "--help", "--version"})
        EXPECT_NE(RunOptionsUsage().find(option), std::string::npos) << option;
}

TEST(RunOptions, InputScriptAndItsConflictWithAReplay) {
    std::string error;
    const auto options = ParseRunOptions({"--input", "actions.txt", "--record", "r.rec"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->inputPath, "actions.txt");
    // An input script and a replay both supply input, so giving both is refused with an error
    // naming the two options.
    EXPECT_FALSE(ParseRunOptions({"--input", "a.txt", "--replay", "r.rec"}, error));
    EXPECT_NE(error.find("--input and --replay"), std::string::npos);
    EXPECT_FALSE(ParseRunOptions({"--input"}, error));
}

TEST(RunOptions, RelativePathsAreTakenFromTheStartingFolder) {
    std::string error;
    auto options = ParseRunOptions({"--trace", "t.txt", "--record", "/abs/r.rec", "--replay", "sub/p.rec",
                                    "--screenshot", "4:shots/a.png"},
                                   error);
    ASSERT_TRUE(options) << error;
    options->inputPath = "../in.txt";
    options->levelFile = "mine/12.txt";
    // Relative paths get the folder and a slash put in front. Absolute ones are left as they are.
    // Nothing is normalised, so "../in.txt" keeps its dots.
    AnchorRelativePaths(*options, "/home/player/work");
    EXPECT_EQ(options->tracePath, "/home/player/work/t.txt");
    EXPECT_EQ(options->recordPath, "/abs/r.rec");
    EXPECT_EQ(options->replayPath, "/home/player/work/sub/p.rec");
    EXPECT_EQ(options->inputPath, "/home/player/work/../in.txt");
    EXPECT_EQ(options->levelFile, "/home/player/work/mine/12.txt");
    EXPECT_EQ(options->screenshots[0].second, "/home/player/work/shots/a.png");
}

TEST(RunOptions, LevelsToStartOn) {
    std::string error;
    // Levels 1 and 50 are the accepted bounds; 0 and 51 are refused above.
    for (int level : {1, 50}) {
        const auto options = ParseRunOptions({"--level", std::to_string(level)}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->level, level);
    }
    const auto file = ParseRunOptions({"--level-file", "new.txt"}, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->levelFile, "new.txt");
    // A level file leaves level at 0.
    EXPECT_EQ(file->level, 0);
}

TEST(RunOptions, TheOpeningPlaysForAPlayerAndForAutomationOnlyWhenAskedFor) {
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{}, true},
        {{"--seed", "3"}, true},
        {{"--headless"}, false},
        {{"--frames", "9"}, false},
        {{"--input", "s.txt"}, false},
        {{"--replay", "r.rec"}, false},
        {{"--record", "r.rec"}, false},
        {{"--screenshot", "5:a.png"}, false},
        {{"--headless", "--frames", "9", "--intro"}, true},
        {{"--replay", "r.rec", "--intro"}, true},
        {{"--level", "4", "--intro"}, false},  // straight onto the board
        {{"--level-file", "l.txt"}, false},
    };
    for (const auto& [args, plays] : cases) {
        std::string error;
        const auto options = ParseRunOptions(args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(PlaysIntro(*options), plays) << (args.empty() ? "no options" : args[0]);
    }
}
