#include <gtest/gtest.h>

#include "app/RunOptions.h"

TEST(RunOptions, ReadsEveryOption) {
    std::string error;
    const auto options = ParseRunOptions({"--headless", "--frames", "120", "--seed", "-7", "--record", "a.rec",
                                          "--screenshot", "3:/tmp/x:y.png", "--screenshot", "9:b.png",
                                          "--trace", "t.txt"},
                                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_TRUE(options->seedGiven);
    EXPECT_EQ(options->seed, -7);
    EXPECT_EQ(options->recordPath, "a.rec");
    ASSERT_EQ(options->screenshots.size(), 2u);
    EXPECT_EQ(options->screenshots[0].first, 3);
    EXPECT_EQ(options->screenshots[0].second, "/tmp/x:y.png");  // only the first colon splits
    EXPECT_EQ(options->tracePath, "t.txt");
}

TEST(RunOptions, RefusesMistakes) {
    const std::vector<std::vector<std::string>> mistakes = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "12x"}, {"--seed", "many"},
        {"--screenshot", "nocolon"}, {"--screenshot", "0:a.png"}, {"--screenshot", "5:"}, {"--fly"},
    };
    for (const auto& args : mistakes) {
        std::string error;
        EXPECT_FALSE(ParseRunOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
