/*
 * Tests the loading bar's step arithmetic, how the loading screen spreads loader steps over the
 * bar, and fades that a key or click can cut short. The fixture gives the game a clock that moves
 * on with each flip, so code that waits for time advances as frames are flipped.
 */
#include <functional>
#include <vector>

#include "GameFixture.h"
#include "app/Fade.h"
#include "app/LoadingBar.h"
#include "app/LoadingScreen.h"

namespace {

class LoadingScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Each flipped frame moves the clock on, as a display frame does.
        game->clockPerFlip = &clock;
    }
};

}  // namespace

TEST(LoadingBar, GrowsByWholeStepsAndIsFinishedExactlyAtTheLastOne) {
    struct Case {
        int width, steps;
        float stepSize;
    };
    // Each step adds width divided by steps: 252 / 126 = 2, 504 / 126 = 4 and 100 / 8 = 12.5
    // pixels.
    for (const Case c : {Case{252, 126, 2.0f}, Case{504, 126, 4.0f}, Case{100, 8, 12.5f}}) {
        TLoadingBar bar;
        bar.Init(CreateImage(c.width, 30), nullptr, nullptr);
        bar.Centre(530);
        bar.SetSteps(c.steps);
        // The bar is centred across an 800 pixel width: (800 - 252) / 2 = 274.
        EXPECT_EQ(bar.x, (800 - c.width) / 2);
        for (int step = 1; step <= c.steps; ++step) {
            bar.Progress();
            ASSERT_FLOAT_EQ(bar.Position, step * c.stepSize) << c.width << " px, step " << step;
            ASSERT_EQ(bar.Finished, step == c.steps ? 1 : 0) << c.width << " px, step " << step;
        }
        // A step too many keeps the bar full instead of drawing past the picture's end.
        bar.Progress();
        EXPECT_FLOAT_EQ(bar.Position, static_cast<float>(c.width));
        EXPECT_EQ(bar.Finished, 1);
    }
}

TEST_F(LoadingScreenTest, TheBarShowsTheShareOfStepsDoneAndIsFullWhenTheLastEnds) {
    for (const int count : {1, 7, 126, 300}) {
        TLoadingScreen screen(*context);
        screen.LoadingBar->Init(CreateImage(504, 30), nullptr, nullptr);
        screen.SetSteps(LOADING_BAR_STEPS);
        std::vector<int> seen;  // the bar as each step begins
        // Every loader step records the bar's step at the moment it starts.
        std::vector<std::function<void()>> steps(count, [&] { seen.push_back(screen.LoadingBar->CurrentStep); });
        const int flipsBefore = game->flips;
        screen.RunLoader(steps, 1);
        ASSERT_EQ(static_cast<int>(seen.size()), count);
        // Integer division spreads the bar evenly: step i starts at i * LOADING_BAR_STEPS / count.
        // This holds when loader steps are fewer than bar steps (1, 7) and when they are more
        // (300).
        for (int i = 0; i < count; ++i) ASSERT_EQ(seen[i], i * LOADING_BAR_STEPS / count) << count << " steps";
        EXPECT_EQ(screen.LoadingBar->CurrentStep, LOADING_BAR_STEPS);
        EXPECT_EQ(screen.Finished, 1);
        // One frame every few bar steps, whatever the number of loading steps.
        EXPECT_EQ(game->flips - flipsBefore, LOADING_BAR_STEPS / LOADING_STEPS_PER_FRAME) << count << " steps";
    }
}

TEST_F(LoadingScreenTest, AFadeRunsToItsEndUnlessAKeyOrClickCutsItShort) {
    struct Case {
        int eventId, data;
        int expected;
    };
    // With no event the fade returns 1 and runs to its end. A key, or either mouse button, pressed
    // before it starts makes it return -1.
    for (const Case c : {Case{0, 0, 1}, Case{EVENT_KEYDOWN, KEY_SPACE, -1}, Case{EVENT_MOUSEDOWN, 1, -1},
                         Case{EVENT_MOUSEDOWN, 2, -1}}) {
        TFade fade(*context);
        fade.Init(200, CreateImage(100, 50), nullptr);
        fade.CentreImage();
        // An image of 100 by 50 is centred on 800 by 600: (800 - 100) / 2 = 350 and (600 - 50) / 2
        // = 275.
        EXPECT_EQ(fade.X, 350);
        EXPECT_EQ(fade.Y, 275);
        if (c.eventId) {
            TEvent event;
            event.id = c.eventId;
            event.data = c.data;
            EmitEvent(event);
        }
        const int flipsBefore = game->flips;
        EXPECT_EQ(fade.FadeDo(0), c.expected) << "event " << c.eventId;
        if (c.expected == 1) {
            EXPECT_FLOAT_EQ(fade.Ratio, 1.0f);
            EXPECT_GE(game->flips - flipsBefore, 1);
        } else {
            // An input already queued ends the fade before anything is flipped.
            EXPECT_EQ(game->flips, flipsBefore) << "cut short before its first frame";
        }
    }
}
