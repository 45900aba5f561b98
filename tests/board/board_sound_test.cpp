// The board's sounds go out through its channel pool: a refused swap says "swap" and then
// "failed", a clearing "matchnobrick" or "matchbrick". Uses the built sound files.
#include <filesystem>
#include <map>

#include "BoardFixture.h"
#include "board/Board.h"
#include "board/BoardArt.h"
#include "board/BoardAssets.h"
#include "board/Bonus.h"
#include "media/Clock.h"
#include "media/HeadlessAudio.h"
#include "resources/Assets.h"

namespace {
// Loads the built sound files into a real asset set, so the board's channel pool plays them into
// the headless audio log, which the tests read back by file name.
class BoardSoundTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        const std::string folder = std::string(QUELLMARCH_BUILD_DIR) + "/Data/sound/";
        // Without the built sounds there is nothing to hear, so the whole test is skipped rather
        // than failed.
        if (!std::filesystem::exists(folder + "failed.wav")) GTEST_SKIP() << "no built sounds";
        // The assets must be set before the board sounds load and the art is built from them. The
        // channels exist before the grid, and the log is cleared last so setup sounds are not
        // counted.
        SetAssets(&assets);
        LoadBoardSounds();
        Board.Art = TBoardArt::From(assets);
        Board.CreateChannels();
        Board.NewGrid();
        ClearAudioLog();
    }
    TResourceRegistry registry{QUELLMARCH_BUILD_DIR};
    TAssets assets{&registry};
    void TearDown() override {
        // The grid is released while the assets are still set; only then is the asset pointer
        // cleared.
        Board.Grid.reset();
        SetAssets(nullptr);
        BoardFixture::TearDown();
    }
    // Only starts of a sound count, named by the file's stem: a record for ".../failed.wav" gives
    // "failed". Rate and other records are skipped.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : AudioLog())
            if (r.op == AudioOp::Cue || r.op == AudioOp::Play) names.push_back(std::filesystem::path(r.sound).stem().string());
        return names;
    }
};
}  // namespace

TEST_F(BoardSoundTest, RefusedSwapAndClearingAreHeard) {
    Layout({"123", "231", "312"});
    Click(0, 0);
    Pointer(1, 0, true);
    // These released-pointer frames let the refused swap play out, so both its sounds are in the
    // log.
    for (int f = 0; f < 200; ++f) Pointer(1, 0, false);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "swap", "failed"}));
    ClearAudioLog();
    Layout({"1112", "2323"});
    ClearRuns();
    EXPECT_EQ(Played(), (std::vector<std::string>{"matchnobrick"}));
}

TEST_F(BoardSoundTest, HintAndDeadBoardAreHeard) {
    Layout({"11233", "34144"});
    ASSERT_EQ(Board.Grid->HintStart(), 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hint"}));
    ClearAudioLog();
    Layout({"123", "231", "312"});
    Board.Grid->StartNoMoreMoves();
    // Capped at 2000 frames, so a counter that never runs out fails the check instead of hanging.
    for (int f = 0; f < 2000 && Board.Grid->NoMoreCounter > 0; ++f) Board.Grid->Manage();
    EXPECT_EQ(Played(), (std::vector<std::string>{"alarm", "echopop"}));
}

TEST_F(BoardSoundTest, EachBonusIsHeard) {
    struct Case {
        const char* what;
        int type;
        std::pair<int, int> target;  // second click; (-1, -1) for none
        bool lockTarget, brickTarget;
        std::vector<std::string> sounds;
    } cases[] = {
        {"blast freeing a lock", 8, {-1, -1}, true, false, {"lion", "unlock"}},
        {"row", 9, {-1, -1}, false, false, {"horn"}},
        {"tornado", 10, {-1, -1}, false, false, {"tornado"}},
        {"paint pot on a brick", 12, {-1, -1}, false, true, {"paintpot", "matchbrick"}},
        {"star on a gem", 11, {1, 1}, false, false, {"click", "star", "matchnobrick"}},
        {"star on a lock", 11, {1, 1}, true, false, {"click", "star", "unlock"}},
        {"star on an empty cell", 11, {2, 0}, false, false, {"click", "invalid"}},
        {"axe on a brick", 13, {1, 1}, false, true, {"click", "axebrick"}},
        {"axe on bare ground", 13, {1, 1}, false, false, {"click", "axenobrick"}},
        {"axe on a lock", 13, {1, 1}, true, true, {"click", "lockedclick"}},
        {"key on a lock", 14, {1, 1}, true, false, {"click", "unlock"}},
        {"key wasted", 14, {1, 1}, false, false, {"click", "invalid"}},
    };
    // Each case builds its board afresh and puts the case's bonus code at (0,0). The listed sounds
    // must be the whole log from the first click on.
    for (const Case& c : cases) {
        // The board's eight channels free up as earlier sounds end.
        if (ManualClock* clock = CurrentManualClock()) clock->Advance(10000);
        Layout({"12.", "341", "412"});
        Put(0, 0, c.type);
        // A brick out of every bonus's reach keeps the level from ending.
        Brick(2, 2);
        if (c.lockTarget) Lock(1, 1);
        if (c.brickTarget) Brick(1, 1), Brick(0, 1);
        ClearAudioLog();
        Click(0, 0);
        // Bonuses that act at once get only one click; the others wait for a click on a target.
        if (c.target.first >= 0) Click(c.target.first, c.target.second);
        EXPECT_EQ(Played(), c.sounds) << c.what;
        // Drops any waiting selection and takes pending rules events, so nothing carries into the
        // next case.
        Board.Rules.CursorClear();
        Board.TakeRulesEvents();
    }
}

TEST_F(BoardSoundTest, ANewBoardForEveryLevelLeavesTheSoundChannelsFree) {
    // The clearing below is heard only if channels are still free after twenty fresh boards.
    for (int level = 0; level < 20; ++level) Board.NewGrid();
    Layout({"1112", "2323"});
    ClearRuns();
    EXPECT_EQ(Played(), (std::vector<std::string>{"matchnobrick"}));
}

namespace {
// The rate each play of `name` started at, in order.
std::vector<float> RatesOf(const std::string& name) {
    // Maps each channel to whether its latest start was `name`. The first rate record after such a
    // start is kept and the flag dropped: a play of matchnobrick on channel 3, then rates 1.0 and
    // 1.2 on channel 3, yields only 1.0.
    std::map<int, bool> pending;
    std::vector<float> rates;
    for (const auto& r : AudioLog()) {
        if (r.op == AudioOp::Cue || r.op == AudioOp::Play)
            pending[r.channel] = std::filesystem::path(r.sound).stem().string() == name;
        else if (r.op == AudioOp::Rate && pending[r.channel]) {
            rates.push_back(r.value);
            pending[r.channel] = false;
        }
    }
    return rates;
}
}  // namespace

TEST_F(BoardSoundTest, TheChimeRisesThroughACascadeAndStartsLowAgainOnTheNextMove) {
    // Three clearings with no move between them are one cascade: each chime is higher.
    Layout({"1112", "2323"});
    ClearRuns();
    // Each pass writes a fresh 4-4-4, then 5-5-5, on the top row and clears it with no move
    // between.
    for (int colour : {4, 5}) {
        for (int x = 0; x < 3; ++x) Put(x, 0, colour);
        ClearRuns();
    }
    const std::vector<float> cascade = RatesOf("matchnobrick");
    ASSERT_EQ(cascade.size(), 3u);
    // Each chime must be more than five percent above the one before.
    EXPECT_GT(cascade[1], cascade[0] * 1.05f);
    EXPECT_GT(cascade[2], cascade[1] * 1.05f);
    // The player's next move starts the climb again from the bottom.
    if (ManualClock* clock = CurrentManualClock()) clock->Advance(10000);
    ClearAudioLog();
    // Swapping the 2 at [1,0] with the 1 below it makes 1-1-1 on the top row.
    Layout({"1213", "2131"});
    Click(1, 0);
    Click(1, 1);
    RunUntilRest();
    const std::vector<float> next = RatesOf("matchnobrick");
    ASSERT_FALSE(next.empty());
    EXPECT_NEAR(next[0], 1.0f, 0.03f);
}
