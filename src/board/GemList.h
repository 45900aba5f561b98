#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class TBoard;
class TGem;

// Which of the gems a draw covers: a resting board keeps the gems that stand still in the
// picture of its layers and draws only the others on each frame.
enum class TGemLayer { All, Still, Moving };

// Every gem sprite, exploding ones included, in the rules' order: lowest on the screen
// first, so that higher gems are drawn over lower ones.
class TGemList {
public:
    std::vector<std::shared_ptr<TGem>> Items;

    explicit TGemList(TBoard& board) : board_(board) { Items.reserve(256); }
    // One logic update of how the gems look: the items' idle clocks, the creatures' clocks,
    // the spin and fading glow of bursting items and the glow under the pointer. The rules
    // run the explosions themselves.
    void Manage();
    void Remove(const TGem* gem);
    // Sends every gem flying outward from the board's centre, spinning.
    void SpreadAll();
    void MoveAll();
    void Draw(TGemLayer layer = TGemLayer::All);
    // Changes whenever a gem starts or stops standing still (TGem::StandsStill). At rest
    // no two gems overlap, so drawing the still ones first draws the same picture.
    std::uint64_t StillKey() const;

private:
    TBoard& board_;
};
