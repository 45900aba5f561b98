// Level files: loaded into a board of their own as the game screen loads them, the board
// filled, then 40 logic updates with the pointer pressing and letting go over cells the
// input picks, so that swaps, matches, drops and bonus items run on whatever board the
// file describes.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzGame.h"
#include "board/Board.h"
#include "board/BoardFill.h"
#include "board/BoardHost.h"
#include "board/Bonus.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"

namespace {
constexpr int UPDATES = 40;

// Stands in for the game screen.
class FuzzHost : public TBoardHost {
public:
    bool ended = false;
    int NextLevel() override {
        ended = true;
        return 1;
    }
    int OutroRunning() override { return ended ? 1 : 0; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::Get();  // the headless application the board still runs in
    // A board per input, on a fixed seed, so that an input plays the same game whatever
    // ran before it.
    FuzzHost host;
    TBoard board(1234);
    board.SetHost(&host);
    Delta = 1.0f;
    board.NewGrid();
    if (board.Grid->LoadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt") == 1) {
        FillGridWithMove(board);
        board.Grid->SetupIntroFlash();
        for (int update = 0; update < UPDATES; ++update) {
            // Every other update the pointer moves to a cell named by a byte of the input.
            const std::uint8_t pick = size ? data[(update * 31) % size] : 0;
            const TPointerInput pointer{board.GridToScreenX(pick % MAX_GRID_WIDTH) + CELL_SIZE / 2,
                                        board.GridToScreenY(pick / MAX_GRID_WIDTH % MAX_GRID_HEIGHT) + CELL_SIZE / 2,
                                        update % 2 == 1, false};
            Delta = 1.0f;
            board.Grid->Manage(pointer);
            board.ManageWuzzets();
            board.EffectParticles.Manage();
            board.ManageTornadoes();
        }
    }
    board.SetHost(nullptr);
    return 0;
}
