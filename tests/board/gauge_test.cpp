// The board's side of the diagonal gauge: the diagonal swap it grants, what using it costs,
// and the reminder while it waits. Uses the built sound files.
#include <filesystem>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/BoardArt.h"
#include "board/BoardAssets.h"
#include "media/HeadlessAudio.h"
#include "media/Audio.h"
#include "resources/ChannelArray.h"
#include "resources/GameChannel.h"
#include "resources/Assets.h"
#include "resources/LogicClock.h"

namespace {
class GaugeBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        const std::string folder = std::string(QUELLMARCH_BUILD_DIR) + "/Data/sound/";
        if (!std::filesystem::exists(folder + "gaugeempty.wav")) GTEST_SKIP() << "no built sounds";
        SetAssets(&assets);
        LoadBoardSounds();
        Board.Art = TBoardArt::From(assets);
        Board.CreateChannels();
        // The pool outlives the tests, and on the test clock earlier sounds never end.
        for (const auto& channel : Board.GemChannels->Items)
            if (channel->Channel) channel->Channel->Stop();
        Board.NewGrid();
        ClearAudioLog();
    }
    TResourceRegistry registry{QUELLMARCH_BUILD_DIR};
    TAssets assets{&registry};
    void TearDown() override {
        Board.Grid.reset();
        SetAssets(nullptr);
        BoardFixture::TearDown();
    }
    int Plays(const std::string& name) {
        int n = 0;
        for (const auto& r : AudioLog())
            n += (r.op == AudioOp::Cue || r.op == AudioOp::Play) && std::filesystem::path(r.sound).stem() == name;
        return n;
    }
    void FullGauge() {
        Board.Rules.diagonalGauge = 5;
        Board.Rules.diagonalMoves = 1;
        Board.Rules.diagonalReminderCounter = Board.Rules.diagonalReminderLength;
        Board.TakeRulesEvents();
    }
    // A board with bricks left somewhere, so that a clearing does not end the level, and no
    // random gems to cascade into the cells under test.
    void Level(const std::vector<std::string>& rows) {
        Layout(rows);
        Board.Rules.gold = 99;
        NoRefill();
    }
    // A swap by two clicks, run until the board rests.
    void Swap(int x1, int y1, int x2, int y2) {
        Click(x1, y1);
        Click(x2, y2);
        RunUntilRest();
    }
};
}  // namespace

TEST_F(GaugeBoardTest, OnlyADiagonalSwapUsesUpTheGauge) {
    // The 2 at [1,0] trading with the 1 below it completes 1-1-1-1 on the top row.
    Level({"1211", "3153"});
    FullGauge();
    Swap(1, 0, 1, 1);
    ASSERT_GT(host.score, 0) << "the orthogonal swap was made and cleared its run";
    EXPECT_EQ(Board.Grid->DiagonalMoves, 1);
    EXPECT_EQ(Board.Grid->DiagonalGauge, 5);
    EXPECT_EQ(Plays("gaugeempty"), 0);

    // The 1 at [0,0] trading with the 2 at [1,1] completes 1-1-1 in the middle row.
    Level({"1453", "3211", "4535"});
    FullGauge();
    host.score = 0;
    Swap(0, 0, 1, 1);
    EXPECT_GT(host.score, 0) << "the diagonal swap was made and cleared its run";
    EXPECT_EQ(TypeAt(0, 0), 2);
    EXPECT_EQ(Board.Grid->DiagonalMoves, 0);
    EXPECT_EQ(Board.Grid->DiagonalGauge, 0);
    EXPECT_EQ(Plays("gaugeempty"), 1);

    // Without the gauge the same diagonal click is refused.
    Level({"1453", "3211", "4535"});
    Swap(0, 0, 1, 1);
    EXPECT_EQ(TypeAt(0, 0), 1);
    EXPECT_EQ(TypeAt(1, 1), 2);
    EXPECT_EQ(Plays("gaugeempty"), 1);
}

TEST_F(GaugeBoardTest, AnUnusedDiagonalSwapIsAnnouncedAgainEveryMinute) {
    Level({"1211", "3153"});
    const int minute = static_cast<int>(LogicClock().TicksForMs(60000)), text = static_cast<int>(LogicClock().TicksForMs(2000));
    ASSERT_EQ(Board.Grid->DiagonalTextLength, text);
    // The board updates in which "gaugefull1" sounded (the log is read every update, since it
    // only keeps the recent past).
    auto announcements = [&](int frames) {
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            ClearAudioLog();
            Board.Grid->Manage();
            if (Plays("gaugefull1")) at.push_back(f);
        }
        return at;
    };
    EXPECT_TRUE(announcements(minute + 10).empty()) << "an empty gauge has nothing to remind of";
    EXPECT_EQ(Board.Grid->DiagonalTextCounter, 0);

    FullGauge();
    EXPECT_EQ(announcements(2 * minute + 10), (std::vector<int>{minute, 2 * minute}));
    FullGauge();
    Board.Rules.diagonalReminderCounter = 1;
    EXPECT_EQ(announcements(1), std::vector<int>{1});
    EXPECT_FLOAT_EQ(Board.Grid->DiagonalTextCounter, static_cast<float>(text)) << "the text shows again";
    EXPECT_EQ(announcements(text - 1).size(), 0u);
    EXPECT_GT(Board.Grid->DiagonalTextCounter, 0) << "for two seconds";
    Board.Grid->Manage();
    EXPECT_EQ(Board.Grid->DiagonalTextCounter, 0);
}
