// The instructions page in the headless game on the built pictures: its lessons loop, each
// row bursting once every 2.3 seconds, with the bricks crumbling and the creatures running.
#include <cmath>

#include "ScreenDataFixture.h"
#include "board/Cell.h"
#include "screens/InstructionsScreen.h"

namespace {
class InstructionsTest : public ScreenDataFixture {
protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        if (IsSkipped()) return;
        page.PreStart();
    }
    void TearDown() override {
        page.Kill();
        ScreenDataFixture::TearDown();
    }
    void Tick(int n) {
        for (int i = 0; i < n; ++i) {
            Delta = 1.0f;
            page.Logic();
        }
    }
    TInstructionDemo& Lesson(TInstructionDemo::Kind kind) { return *page.Demos[kind]; }
    TInstructionsScreen page{*context};
};
}  // namespace

TEST_F(InstructionsTest, EveryLessonBurstsOnceEveryLoopAndStartsAgainWhole) {
    const int untilBurst = static_cast<int>(std::ceil(T(1300)));
    const int loop = static_cast<int>(std::lround(T(2300)));
    Tick(untilBurst - 2);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(page.Demos[kind]->Bursts, 0);
    EXPECT_EQ(Lesson(TInstructionDemo::BRICKS).Board.CellAt(1, 1)->gold, 1);
    Tick(2);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(page.Demos[kind]->Bursts, 1) << kind;
    EXPECT_EQ(Lesson(TInstructionDemo::BRICKS).Board.CellAt(1, 1)->gold, 0) << "the bricks crumble";
    EXPECT_GT(Lesson(TInstructionDemo::BRICKS).Board.DebrisParticles.Count(), 0);
    EXPECT_EQ(Lesson(TInstructionDemo::CREATURES).Board.WuzzetParticles.Count(), 2) << "two creatures go free";

    Tick(loop - untilBurst + 1);  // just past the loop's end
    EXPECT_EQ(Lesson(TInstructionDemo::BRICKS).Board.CellAt(1, 1)->gold, 1) << "the next pass starts whole";
    EXPECT_EQ(Lesson(TInstructionDemo::BRICKS).Bursts, 1);
    Tick(untilBurst + loop);  // two more bursts, 2.3 seconds apart
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(page.Demos[kind]->Bursts, 3) << kind;
}
