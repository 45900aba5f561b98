// The board's sounds go out through its channel pool: a refused swap says "swap" and then
// "failed", a clearing "matchnobrick" or "matchbrick". Uses the built sound files.
#include <filesystem>

#include "BoardFixture.h"
#include "board/BoardAssets.h"
#include "media/HeadlessAudio.h"
#include "resources/SoundBank.h"

namespace {
class BoardSoundTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        const std::string folder = std::string(QUELLMARCH_BUILD_DIR) + "/Data/sound/";
        if (!std::filesystem::exists(folder + "failed.wav")) GTEST_SKIP() << "no built sounds";
        SoundBank = TSoundBank::Create(folder);
        LoadBoardSounds();
        TGameGrid::CreateChannels();
        Grid = TGameGrid::Create();
        ClearAudioLog();
    }
    void TearDown() override {
        Grid.reset();
        SoundBank.reset();
        BoardFixture::TearDown();
    }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : AudioLog())
            if (r.op == AudioOp::Cue || r.op == AudioOp::Play) names.push_back(std::filesystem::path(r.sound).stem().string());
        return names;
    }
};
}  // namespace

TEST_F(BoardSoundTest, RefusedSwapAndClearingAreHeard) {
    Board({"123", "231", "312"});
    Click(0, 0);
    Pointer(1, 0, true);
    for (int f = 0; f < 200; ++f) Pointer(1, 0, false);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "swap", "failed"}));
    ClearAudioLog();
    Board({"1112", "2323"});
    Grid->DoMatches(0, 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"matchnobrick"}));
}

TEST_F(BoardSoundTest, HintAndDeadBoardAreHeard) {
    Board({"11233", "34144"});
    ASSERT_EQ(Grid->HintStart(), 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hint"}));
    ClearAudioLog();
    Board({"123", "231", "312"});
    Grid->StartNoMoreMoves();
    for (int f = 0; f < 2000 && Grid->NoMoreCounter > 0; ++f) Grid->Manage();
    EXPECT_EQ(Played(), (std::vector<std::string>{"alarm", "echopop"}));
}

TEST_F(BoardSoundTest, ANewBoardForEveryLevelLeavesTheSoundChannelsFree) {
    for (int level = 0; level < 20; ++level) Grid = TGameGrid::Create();
    Board({"1112", "2323"});
    Grid->DoMatches(0, 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"matchnobrick"}));
}
