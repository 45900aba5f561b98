#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardFixture.h"

// A resting board keeps its still gems in one picture and draws the others every frame: a
// gem counted as still that changes on screen would freeze there, so every way a gem moves
// must count it as moving, and the key the picture is kept under must change with it.
class GemLayerTest : public BoardFixture {};

TEST_F(GemLayerTest, EveryKindOfMotionCountsAGemAsMoving) {
    Layout({"123", "456"});
    const std::shared_ptr<TGem> gem = Board.Cells[1][0]->Gem;
    ASSERT_TRUE(gem);
    ASSERT_TRUE(gem->StandsStill());
    const std::uint64_t restingKey = Board.Gems->StillKey();
    const struct {
        std::string what;
        std::function<void(TGem&)> move, undo;
    } motions[] = {
        {"glowing under the pointer", [](TGem& g) { g.glow = 0.4f; }, [](TGem& g) { g.glow = 0; }},
        {"holding a creature", [](TGem& g) { g.Wuzzet = 1; }, [](TGem& g) { g.Wuzzet = 0; }},
        {"a bonus item", [](TGem& g) { g.GemType = 9; }, [](TGem& g) { g.GemType = 2; }},
        {"bursting", [](TGem& g) { g.ExplosionCounter = 10; }, [](TGem& g) { g.ExplosionCounter = 0; }},
        {"swapping", [](TGem& g) { g.Swapping = 1; }, [](TGem& g) { g.Swapping = 0; }},
        {"hinted", [](TGem& g) { g.HintWobble = 1; }, [](TGem& g) { g.HintWobble = 0; }},
        {"nudged off its cell",
         [](TGem& g) {
             g.UseOffset = 1;
             g.offx = 3;
         },
         [](TGem& g) {
             g.UseOffset = 0;
             g.offx = 0;
         }},
        {"shaken with the board", [this](TGem&) { Board.Grid->JiggleOffset = 2; },
         [this](TGem&) { Board.Grid->JiggleOffset = 0; }},
        {"spinning on a dead board", [this](TGem&) { Board.Grid->NoMore = 1; },
         [this](TGem&) { Board.Grid->NoMore = 0; }},
    };
    for (const auto& motion : motions) {
        motion.move(*gem);
        EXPECT_FALSE(gem->StandsStill()) << motion.what;
        EXPECT_NE(Board.Gems->StillKey(), restingKey) << motion.what;
        motion.undo(*gem);
        EXPECT_TRUE(gem->StandsStill()) << motion.what;
        EXPECT_EQ(Board.Gems->StillKey(), restingKey) << motion.what;
    }
}

TEST_F(GemLayerTest, TheKeyTellsWhichGemMoves) {
    // Two boards with one glowing gem each, in different places, are kept apart.
    Layout({"123", "456"});
    Board.Cells[0][0]->Gem->glow = 0.5f;
    const std::uint64_t first = Board.Gems->StillKey();
    Board.Cells[0][0]->Gem->glow = 0;
    Board.Cells[2][1]->Gem->glow = 0.5f;
    EXPECT_NE(Board.Gems->StillKey(), first);
}
