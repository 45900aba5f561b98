/*
 * Exercises particles, their list, generators and slide lines on a headless screen, reading
 * results from particle fields and from the draw records a Draw call leaves. Each test calls
 * Manage once per logic update and Draw where alpha or visibility is checked. Time values passed
 * in are five times their tick counts, as 250 against 50 ticks shows. Delays, fades, phases and
 * generator intervals all run on the same update count.
 */
#include <vector>

#include "SpriteTestSupport.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Platform.h"
#include "resources/GameImage.h"
#include "sprites/ParticleList.h"
#include "sprites/SlideLine.h"
#include "resources/Color.h"

namespace {

// Sets up headless media and an 800 by 600 screen before making the eight by eight spark every
// particle uses. Teardown ends graphics before the tick fixture, the reverse order.
class ParticleTest : public TickTest {
protected:
    void SetUp() override {
        TickTest::SetUp();
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        spark = TGameImage::CreateFromImage(CreateImage(8, 8), "spark", 1);
    }
    void TearDown() override {
        EndGraphics();
        TickTest::TearDown();
    }
    std::shared_ptr<TGameImage> spark;
    TParticleList list;
};

}  // namespace

// A lifetime of 250 gives 50 ticks. After 25 updates alpha is 1 - 25/50 = 0.5. The particle
// survives the 49th update and is removed and reset on the 50th.
TEST_F(ParticleTest, FadeOutFromFullAlphaThenDie) {
    auto p = list.AddNew(100, 100, spark, 0, 0, 0, 250);  // 50 ticks
    EXPECT_EQ(p->UseAlpha, 1);
    list.Draw();
    EXPECT_FLOAT_EQ(p->Alpha, 1.0f);
    for (int i = 0; i < 25; ++i) list.Manage();
    list.Draw();
    EXPECT_FLOAT_EQ(p->Alpha, 0.5f);
    for (int i = 0; i < 24; ++i) list.Manage();
    EXPECT_EQ(list.Count(), 1);
    list.Manage();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(p->active, 0);
    EXPECT_FLOAT_EQ(p->Alpha, 0.0f);
}

TEST_F(ParticleTest, FadeInSustainOutTable) {
    auto p = list.AddNew(100, 100, spark);
    p->SetFade(50, 100, 150);  // 10, 20 and 30 ticks
    std::vector<float> alphas;
    // Alpha is sampled before each update, so alphas[i] is the value after i updates.
    for (int i = 0; i < 60; ++i) {
        list.Draw();
        alphas.push_back(p->Alpha);
        list.Manage();
    }
    // The fade-in covers samples 0 to 9, where 5 of 10 gives 0.5, and the hold runs to sample 29.
    // The fade-out covers 30 to 59, so 15 of its 30 ticks give about 0.5, and 60 updates end the
    // particle.
    EXPECT_FLOAT_EQ(alphas[0], 0.0f);
    EXPECT_FLOAT_EQ(alphas[5], 0.5f);
    EXPECT_FLOAT_EQ(alphas[10], 1.0f);
    EXPECT_FLOAT_EQ(alphas[29], 1.0f);
    EXPECT_NEAR(alphas[45], 0.5f, 0.04f);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ParticleTest, GravityDelayLifeScaleAndBounds) {
    auto falling = list.AddNew(100.7f, 100, spark, 1, -2, 0.5f);
    EXPECT_FLOAT_EQ(falling->x, 100.0f);  // placed at whole pixels
    auto delayed = list.AddNew(300, 300, spark, 1, 0);
    delayed->SetDelay(50);  // 10 ticks
    auto shortLived = list.AddNew(400, 400, spark, 0, 0, 0, 0, 0, 0, 0, 1, 0, 25);  // 5 ticks
    // Scale starts at 1.0 and falls by 0.25 each update: 0.75, 0.5, 0.25, then 0, which ends the
    // particle.
    auto shrinking = list.AddNew(500, 500, spark, 0, 0, 0, 0, 0, 0, 0, 1.0f, -0.25f);
    auto leaving = list.AddNew(797, 300, spark, 1, 0);

    const std::size_t before = media::CurrentFrameDraws().size();
    list.Draw();
    EXPECT_EQ(media::CurrentFrameDraws().size() - before, 4u);  // the delayed one is hidden

    // One update moves by the old velocity to (101, 98) and only then adds gravity, giving dy -2 +
    // 0.5 = -1.5.
    list.Manage();
    EXPECT_FLOAT_EQ(falling->x, 101.0f);
    EXPECT_FLOAT_EQ(falling->y, 98.0f);
    EXPECT_FLOAT_EQ(falling->dy, -1.5f);
    for (int i = 0; i < 3; ++i) list.Manage();
    EXPECT_EQ(shrinking->active, 0);  // scale 0 on the fourth update
    EXPECT_FLOAT_EQ(delayed->x, 300.0f);
    list.Manage();
    EXPECT_EQ(shortLived->active, 0);
    for (int i = 0; i < 10; ++i) list.Manage();
    EXPECT_EQ(leaving->active, 0);  // wholly off the right edge
    EXPECT_EQ(delayed->Hidden, 0);
    EXPECT_GT(delayed->x, 300.0f);
    // Only the falling particle and the delayed one remain of the five; the delayed one began
    // moving once its 10 ticks ran out.
    EXPECT_EQ(list.Count(), 2);
}

// MoveParticle returns 0 once the destination is reached and 1 otherwise. Moving left from 101
// lands on 100 and counts, while from 103 it only reaches 102. Moving right from 99.5 passes 100
// and counts, while from 98 it stops at 99. With no speed, only a particle already on 100 counts.
TEST_F(ParticleTest, DestinationByDirectionOfTravel) {
    struct Case { float x, dx; int arrived; };
    const std::vector<Case> cases = {{101, -1, 1}, {103, -1, 0}, {98, 1, 0}, {99.5f, 1, 1}, {100, 0, 1}, {101, 0, 0}};
    for (const auto& c : cases) {
        auto p = TParticle::CreateSpecial(spark, c.x, 50, c.dx, 0, 0, 0);
        p->DestX = 100;
        p->DestY = 50;
        p->KillOnDestinationReached = 1;
        EXPECT_EQ(p->MoveParticle(), 1 - c.arrived) << c.x << " " << c.dx;
    }
}

TEST_F(ParticleTest, PhasesRunInOrderAndTheLastOneEndsTheParticle) {
    auto p = list.AddNew(100, 100, spark);
    auto first = p->AddPhase(25);  // 5 ticks
    first->dx = 2;
    auto second = p->AddPhase(25);
    second->dy = 3;
    second->Hidden = 1;
    p->StartPhases();
    // Phase one lasts 5 ticks with dx 2, so four updates take x from 100 to 108. The fifth,
    // already in phase two, leaves x there and sets Hidden.
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_FLOAT_EQ(p->x, 108.0f);  // the fifth update already runs the second phase
    EXPECT_EQ(p->Hidden, 1);
    // Phase two's 5 ticks run out, and with no phase left the particle is removed from the list.
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ParticleTest, FadeAllAndPooledReuse) {
    for (int i = 0; i < 10; ++i) list.AddNew(10.0f * i, 100, spark);
    // FadeAll(50) is 10 ticks, so all ten particles are gone after ten updates.
    list.FadeAll(50);
    for (int i = 0; i < 10; ++i) list.Manage();
    EXPECT_EQ(list.Count(), 0);
    // Finished particles come back fresh.
    auto again = list.AddNew(5, 5, spark);
    // The reused particle has its activity, alpha, fade counter and back pointer to the list set
    // afresh.
    EXPECT_EQ(again->active, 1);
    EXPECT_FLOAT_EQ(again->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(again->FadeCounter, 0.0f);
    EXPECT_EQ(again->Particles, &list);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ParticleTest, GeneratorsAndTheDetailSetting) {
    static int made;
    made = 0;
    auto make = [](TParticleGenerator*) { ++made; };
    // Create calls make at once, then every 10 ticks until three calls are made. The third call
    // comes at update 20, where Manage returns 1, and later calls return -1.
    auto generator = TParticleGenerator::Create(0, 0, 3, 50, make);  // 10-tick interval
    EXPECT_EQ(made, 1);
    int result = 0, updates = 0;
    while (result != 1 && updates < 100) {
        result = generator->Manage();
        ++updates;
    }
    EXPECT_EQ(made, 3);
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(generator->Manage(), -1);

    TParticleGeneratorList generators;
    made = 0;
    // An entry with a single call spends it inside Add and is not kept in the list.
    generators.Add(0, 0, 1, 50, make);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(generators.Generators.empty());

    // No calls left: finished at once instead of running for ever.
    auto empty = TParticleGenerator::Create(0, 0, 1, 50, make, 0, 0, 0);
    EXPECT_EQ(empty->Manage(), 1);
    EXPECT_EQ(empty->Active, 0);

    game->Settings.Particles = 80;
    // At 80 percent, 20 becomes 16 and 4 becomes 3, since 3.2 gives 3. At 0, no particles are
    // made.
    EXPECT_EQ(ScaledParticleCount(20), 16);
    EXPECT_EQ(ScaledParticleCount(4), 3);
    game->Settings.Particles = 0;
    EXPECT_EQ(ScaledParticleCount(20), 0);
}

TEST_F(ParticleTest, SlideLinesTravelLegByLeg) {
    TSlideLineList lines;
    auto line = lines.Add("Score", -300, 200, 100, 200, 300);  // 60 ticks
    auto waiting = lines.Add("Time", -300, 240, -300, 240, 90);  // 18-tick pause first
    waiting->AddPhaseSpecial(-300, 240, 100, 240, 300);
    EXPECT_FLOAT_EQ(line->GetX(), 100.0f);  // not started: at the end point
    lines.Start();
    EXPECT_FLOAT_EQ(line->GetX(), -300.0f);
    // Thirty of the line's 60 ticks put it halfway from -300 to 100, at -100. The waiting line
    // spent 18 ticks still and is 12 ticks into its 60-tick leg.
    for (int i = 0; i < 30; ++i) lines.Manage();
    EXPECT_FLOAT_EQ(line->GetX(), -100.0f);
    EXPECT_FLOAT_EQ(waiting->GetX(), -300.0f + 400.0f * 12 / 60);
    for (int i = 0; i < 30; ++i) lines.Manage();
    EXPECT_FLOAT_EQ(line->GetX(), 100.0f);
    EXPECT_EQ(line->Active, 0);

    // Both lines draw with the list's shared colour alpha, and the second at its own y of 240.
    lines.Color->Alpha = 0.5f;
    const std::size_t before = media::CurrentFrameDraws().size();
    lines.Draw();
    const auto draws = media::CurrentFrameDraws().subspan(before);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(draws[1].y, 240.0f);
}
