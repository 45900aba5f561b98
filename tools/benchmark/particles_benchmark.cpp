// Logic cost of particles: 2,000 live sparks moving, spinning, fading and dying, with new
// ones taking the place of those that finish, as a burst-heavy board does.
#include <memory>

#include "AllocationCounter.h"
#include "BenchmarkDisplay.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "resources/ProgramRandom.h"
#include "resources/GameImage.h"
#include "sprites/ParticleList.h"

namespace {

// The number of sparks the list is brought back up to after every update.
constexpr int kLive = 2000;

struct Sparks {
    // Members are initialised in declaration order, so the game object exists before CreateImage
    // runs for the spark picture.
    std::unique_ptr<TGame> game = std::make_unique<TGame>();
    std::shared_ptr<TGameImage> image = TGameImage::CreateFromImage(CreateImage(16, 16), "spark", 1);
    TParticleList list;

    Sparks() {
        Delta = 1.0f;
        SeedRnd(1234);
        // Room for twice the live count is reserved before any spark is added. The
        // allocs_per_update counter then shows whether the timed loop still allocates.
        list.Reserve(kLive * 2);
        TopUp();
    }

    void TopUp() {
        // Adds only the shortfall. For example, if Manage leaves 1,970 sparks, 30 new ones are
        // added and the count is back at kLive.
        for (int n = list.Count(); n < kLive; ++n) {
            auto p = list.AddNew(static_cast<float>(Rand(100, 700)), static_cast<float>(Rand(100, 500)), image,
                                 static_cast<float>(Rnd(-2, 2)), static_cast<float>(Rnd(-3, 1)), 0.05f,
                                 static_cast<float>(Rand(300, 900)), 1, 1, 3.0f, 1.0f, -0.001f, Rand(500, 1500));
            p->SetFade(0, 0, Rand(300, 900));
        }
    }
    // Manage runs first and TopUp second, so each update ends with the list refilled to kLive.
    void Update() {
        list.Manage();
        TopUp();
    }
};

void BM_Particles2000_LogicUpdate(benchmark::State& state) {
    BenchmarkDisplay display(state, MediaBackend::Headless);
    if (!display.Open()) return;
    Sparks sparks;
    for (int i = 0; i < 400; ++i) sparks.Update();  // the pool reaches its working size
    // The snapshot is taken after the warm-up, so the constructor's and warm-up's allocations are
    // left out of the per-update figure.
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) sparks.Update();
    state.counters["live"] = sparks.list.Count();
    // This is the average allocation count per timed update. For example, 0 allocations over 1,000
    // iterations reports 0.
    state.counters["allocs_per_update"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void BM_Particles2000_Draw_Headless(benchmark::State& state) {
    BenchmarkDisplay display(state, MediaBackend::Headless);
    if (!display.Open()) return;
    Sparks sparks;
    for (int i = 0; i < 400; ++i) sparks.Update();
    // One draw and flip happen before the snapshot, so anything the first frame allocates is not
    // counted per frame.
    sparks.list.Draw();
    Flip(0);
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        sparks.list.Draw();
        Flip(0);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_Particles2000_LogicUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles2000_Draw_Headless)->Unit(benchmark::kMicrosecond);
