// Logic cost of the board: one update of a full 15 x 10 board in the middle of a cascade
// (gems exploding, falling and entering, new runs looked for on every landing) while 2,000
// particles from the clearings move in the board's lists, as the game screen runs them.
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchmarkDisplay.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "board/Board.h"
#include "board/BoardFill.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"
#include "resources/ProgramRandom.h"
#include "resources/GameImage.h"
#include "resources/Assets.h"

namespace {

constexpr int kLive = 2000;

int LiveParticles(const TBoard& Board) {
    return Board.DebrisParticles.Count() + Board.SparkleParticles.Count() + Board.EffectParticles.Count() + Board.WuzzetParticles.Count() +
           Board.ScoreParticles.Count();
}

struct CascadingBoard {
    std::unique_ptr<TGame> game = std::make_unique<TGame>();
    TBoard Board{1234};
    TAssets assets;

    CascadingBoard() {
        Delta = 1.0f;
        SeedRnd(1234);
        // Small stand-in pictures under the effects' names: the effects run as in the game.
        SetAssets(&assets);
        for (const char* name : {"cursor", "BonusHighlight", "BonusHighlightMid", "particle1", "particle2", "particlechainlink", "armourmid", "armourparticle2",
                                 "brickmid", "lock", "score10", "score20", "score30", "score40", "score50",
                                 "score60", "score70", "score80", "score100"})
            assets.Adopt(TGameImage::CreateFromImage(CreateImage(16, 16), UpperName(name), 1));
        Board.Art = TBoardArt::From(assets);
        Board.NewGrid();
        std::string level = "60\n0\n15,10\n0,0\n";
        for (int y = 0; y < 10; ++y) level += "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3\n";
        Board.Grid->LoadFromText(level, "benchmark");
        FillGridWithMove(Board);
    }
    ~CascadingBoard() {
        Board.Reset();
        SetAssets(nullptr);
    }
    static std::string UpperName(std::string s) {
        for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    // Keeps the cascade going: when the board rests, a 3 x 3 block is blasted away.
    void Stir() {
        if (Board.Grid->NoMore) {
            Board.Rules.noMore = 0;
            FillGridWithMove(Board);
        }
        if (!Board.Grid->BlockInput) {
            const int x0 = Rand(0, 12), y0 = Rand(0, 7);
            for (int x = x0; x < x0 + 3; ++x)
                for (int y = y0; y < y0 + 3; ++y) Board.Rules.DestroySquare(x, y);
            Board.TakeRulesEvents();
        }
        // Sparks of earlier clearings, as a match sparkle throws them.
        const auto spark = assets.HeldPicture("particle1");
        for (int n = LiveParticles(Board); n < kLive; ++n)
            Board.SparkleParticles.AddNew(static_cast<float>(Rand(100, 700)), static_cast<float>(Rand(100, 500)), spark,
                                    static_cast<float>(Rnd(-3, 3)), static_cast<float>(Rnd(-3, 3)), 0.0f,
                                    static_cast<float>(Rand(500, 1000)));
    }
    bool NeedsStir() const { return Board.Grid->NoMore || !Board.Grid->BlockInput || LiveParticles(Board) < kLive - 100; }

    // One logic update in the game screen's order.
    void Update() {
        Board.Grid->Manage();
        Board.DebrisParticles.Move();
        Board.ManageWuzzets();
        Board.SparkleParticles.Move();
        Board.EffectParticles.Manage();
        Board.ScoreParticles.Move();
    }
};

void BM_BoardCascade_LogicUpdate(benchmark::State& state) {
    BenchmarkDisplay display(state, MediaBackend::Headless);
    if (!display.Open()) return;
    CascadingBoard board;
    board.game->FixedRateLogic->Create();
    board.game->FixedRateLogic->Init();
    for (int i = 0; i < 400; ++i) {
        board.Stir();
        board.Update();
    }
    long long gemsSeen = 0, particlesSeen = 0;
    for (auto _ : state) {
        if (board.NeedsStir()) {
            state.PauseTiming();
            board.Stir();
            state.ResumeTiming();
        }
        board.Update();
        gemsSeen += static_cast<long long>(board.Board.Gems->Items.size());
        particlesSeen += LiveParticles(board.Board);
    }
    state.counters["gems"] = static_cast<double>(gemsSeen) / static_cast<double>(state.iterations());
    state.counters["particles"] = static_cast<double>(particlesSeen) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_BoardCascade_LogicUpdate)->Unit(benchmark::kMicrosecond);
