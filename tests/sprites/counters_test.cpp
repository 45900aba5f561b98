/*
 * Checks the frame-driven counters: multi-phase TAnimation ratios, reversal, loops and ping-pong,
 * TSineCounter wrapping, TCounter and its list, TFlasher timing and TCrossFade drawing. Durations
 * are given in milliseconds and become ticks at 5 ms each, so 500 ms is 100 ticks. Every Manage
 * call consumes the global Delta, which some tests change and TickTest puts back to 1. The
 * cross-fade test starts the headless media backend and inspects the draw calls it records.
 */
#include <vector>

#include "SpriteTestSupport.h"
#include "sprites/AnimMath.h"
#include "sprites/Animation.h"
#include "sprites/Counter.h"
#include "sprites/CrossFade.h"
#include "sprites/Flasher.h"
#include "sprites/SineCounter.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Platform.h"

using Counters = TickTest;

// The ratio runs from 1 down to 0: after 50 of 100 ticks it is 0.5. The 100th update returns 1 and
// sets Finished, while Active ends up equal to leaveActive.
TEST_F(Counters, OnePhaseRatioRunsDownAndFinishes) {
    for (int leaveActive : {0, 1}) {
        auto anim = TAnimation::Create(500, leaveActive);  // 100 ticks
        anim->Start();
        EXPECT_FLOAT_EQ(anim->GetRatio(), 1.0f);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(anim->Manage(), 0);
        EXPECT_FLOAT_EQ(anim->GetRatio(), 0.5f);
        EXPECT_FLOAT_EQ(anim->GetRatioInv(), 0.5f);
        EXPECT_FLOAT_EQ(anim->GetRatioSine180(), 0.5f);
        for (int i = 0; i < 49; ++i) anim->Manage();
        EXPECT_EQ(anim->Manage(), 1);
        EXPECT_EQ(anim->Finished, 1);
        EXPECT_EQ(anim->Active, leaveActive);
        EXPECT_FLOAT_EQ(anim->GetRatio(), 0.0f);
    }
    EXPECT_NEAR(Smooth(0.25f), 0.1464f, 1e-4);
}

TEST_F(Counters, PhasesRestartTheirOwnClockAndPartialDeltaCounts) {
    auto anim = TAnimation::Create(50);  // 10 ticks
    anim->AddPhase(100);                 // 20
    anim->AddPhase(150);                 // 30
    anim->Start();
    // Table: (delta, expected phase after, expected counter after, manage result)
    struct Step { float delta; int phase; float counter; int result; };
    const std::vector<Step> steps = {
        {9.0f, 0, 1.0f, 0}, {0.5f, 0, 0.5f, 0}, {0.5f, 1, 20.0f, 1},  // overshoot dropped
        {19.75f, 1, 0.25f, 0}, {1.0f, 2, 30.0f, 1}, {29.0f, 2, 1.0f, 0},
    };
    for (const auto& s : steps) {
        Delta = s.delta;
        EXPECT_EQ(anim->Manage(), s.result);
        EXPECT_EQ(anim->CurrentPhase, s.phase);
        EXPECT_FLOAT_EQ(anim->Counter, s.counter);
    }
    EXPECT_EQ(anim->Finished, 0);
    Delta = 1.0f;
    EXPECT_EQ(anim->Manage(), 1);
    EXPECT_EQ(anim->Finished, 1);

    // A reversed phase counts up; GetAnimFrameProper always runs first to last.
    auto up = TAnimation::Create(100, 0, 1);  // 20 ticks, reverse
    up->Start();
    EXPECT_FLOAT_EQ(up->GetRatio(), 0.0f);
    for (int i = 0; i < 5; ++i) up->Manage();
    EXPECT_EQ(up->GetAnimFrame(4), 1);
    EXPECT_EQ(up->GetAnimFrameProper(4), 2);
    // Inserting a phase shifts the later ones.
    anim->InsertPhase(500, 1);
    EXPECT_EQ(anim->TotalPhases, 4);
    EXPECT_FLOAT_EQ(anim->Length[1], 100.0f);
    EXPECT_FLOAT_EQ(anim->Length[2], 20.0f);
}

TEST_F(Counters, CyclingLoopTotalPingPongAndResume) {
    // This 10-tick cycling animation reports an end every 10 ticks. With LoopTotal 2 it stops
    // after the second end, finished and inactive.
    auto loops = TAnimation::Create(50, 0, 0, 1);
    loops->LoopTotal = 2;
    loops->Start();
    int ends = 0;
    for (int i = 0; i < 20; ++i) ends += loops->Manage();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(loops->Finished, 1);
    EXPECT_EQ(loops->Active, 0);

    // Ping-pong reflects at 0 after 10 updates instead of finishing, rises back over the next 10
    // and falls again. After 40 updates LoopCount is 3.
    auto bounce = TAnimation::Create(50, 0, 0, 1, 1);  // 10 ticks, ping-pong
    bounce->Start();
    std::vector<float> ratios;
    for (int i = 0; i < 40; ++i) {
        bounce->Manage();
        ratios.push_back(bounce->GetRatio());
    }
    EXPECT_FLOAT_EQ(ratios[4], 0.5f);    // falling
    EXPECT_FLOAT_EQ(ratios[9], 0.0f);    // reflected at 0
    EXPECT_EQ(bounce->Finished, 0);
    EXPECT_FLOAT_EQ(ratios[14], 0.5f);   // rising
    EXPECT_FLOAT_EQ(ratios[24], 0.5f);   // falling again
    EXPECT_EQ(bounce->LoopCount, 3);

    // A second Start resumes from 15 of 20 ticks rather than restarting. Stop marks the animation
    // finished, and Reset reloads the full 20.
    auto resume = TAnimation::Create(100);
    resume->Start();
    for (int i = 0; i < 5; ++i) resume->Manage();
    resume->Start();
    EXPECT_FLOAT_EQ(resume->Counter, 15.0f);
    resume->Stop();
    EXPECT_EQ(resume->Finished, 1);
    resume->Reset();
    EXPECT_FLOAT_EQ(resume->Counter, 20.0f);
}

// Between 0 and 360, 355 + 10 wraps to 5 and the ratio is sin 5° ≈ 0.08716. A negative step wraps
// 0 down to 350.
TEST_F(Counters, SineCounterWrapsOrRunsOnce) {
    auto sine = TSineCounter::Create(0, 360, 10);
    sine->SetCounter(355);
    sine->Manage();
    EXPECT_FLOAT_EQ(sine->Counter, 5.0f);
    EXPECT_NEAR(sine->ratio, 0.08716f, 1e-5);
    auto back = TSineCounter::Create(0, 360, -10);
    back->Manage();
    EXPECT_FLOAT_EQ(back->Counter, 350.0f);

    // In run-once mode, a step of 100 is clamped at the 90 end with ratio 1. That update returns 1
    // and deactivates, and later updates return 0.
    auto once = TSineCounter::Create(0, 90, 100, 1);
    EXPECT_EQ(once->Manage(), 1);
    EXPECT_FLOAT_EQ(once->Counter, 90.0f);
    EXPECT_FLOAT_EQ(once->ratio, 1.0f);
    EXPECT_EQ(once->Active, 0);
    EXPECT_EQ(once->Manage(), 0);
}

// After 9 of 10 ticks the ratio is the remaining share, 0.1. The 10th update returns 1 and
// deactivates, and after that Manage returns 0. In the list, the 5-tick counter is removed after
// five updates and the 10-tick one stays.
TEST_F(Counters, CounterAndListRunOutOnce) {
    auto counter = TCounter::Create(50, 1);  // 10 ticks
    for (int i = 0; i < 9; ++i) EXPECT_EQ(counter->Manage(), 0);
    EXPECT_FLOAT_EQ(counter->GetRatio(), 0.1f);
    EXPECT_EQ(counter->Manage(), 1);
    EXPECT_EQ(counter->Active, 0);
    EXPECT_EQ(counter->Manage(), 0);

    TCounterList list;
    list.AddNew(25);
    list.AddNew(50);
    for (int i = 0; i < 5; ++i) list.Manage(1);
    EXPECT_EQ(list.Counters.size(), 1u);
}

// DelayEnd is 80: the counter falls from 100, so flashing begins once 20 updates have passed. The
// last update returns 1 with the counter at 0, and SetToOff forces the state off.
TEST_F(Counters, FlasherWaitsThenTogglesUntilOver) {
    // 100 ticks in all, 10 on, 5 off, flashing after 20 ticks.
    auto flasher = TFlasher::Create(500, 50, 25, 100);
    EXPECT_EQ(flasher->DelayEnd, 80);
    std::vector<int> states;
    int result = 0;
    for (int i = 0; i < 100; ++i) {
        result = flasher->Manage();
        states.push_back(flasher->FlashState);
    }
    // Flashing starts on the 20th update; the on state holds until its counter drops below 0.
    EXPECT_EQ(states[28], 1);
    EXPECT_EQ(states[29], 0);
    EXPECT_EQ(states[34], 0);
    EXPECT_EQ(states[35], 1);
    EXPECT_EQ(result, 1);
    EXPECT_FLOAT_EQ(flasher->AnimCounter, 0.0f);
    flasher->SetToOff();
    EXPECT_EQ(flasher->FlashState, 0);
}

// The headless backend records each draw. Draw makes two: the first picture solid, then the second
// alpha-blended at the offset set with SetImage2Coords. After 5 of 10 ticks its alpha is 0.5, and
// afterwards the global alpha is back at 1.
TEST_F(Counters, CrossFadeBringsTheSecondPictureIn) {
    ASSERT_TRUE(MediaInit(MediaBackend::Headless));
    ASSERT_NE(Graphics(800, 600), nullptr);
    auto a = CreateImage(8, 8), b = CreateImage(8, 8);
    auto fade = TCrossFade::Create(a, b, 50);
    fade->SetImage2Coords(5, 6);
    for (int i = 0; i < 5; ++i) fade->Manage();
    const std::size_t before = media::CurrentFrameDraws().size();
    fade->Draw();
    const auto draws = media::CurrentFrameDraws().subspan(before);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].blend, SOLIDBLEND);
    EXPECT_EQ(draws[1].blend, ALPHABLEND);
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(draws[1].x, 5.0f);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    EndGraphics();
}
