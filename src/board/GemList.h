#pragma once
#include <memory>
#include <vector>

class TBoard;
class TGem;

// Every live gem, exploding ones included, kept lowest on the screen first so that higher
// gems are drawn over lower ones and falling gems meet the gems below them first.
class TGemList {
public:
    std::vector<std::shared_ptr<TGem>> Items;

    explicit TGemList(TBoard& board) : board_(board) { Items.reserve(256); }
    // One logic update of how the gems look: the items' idle clocks, the creatures' clocks,
    // the spin and fading glow of bursting items and the glow under the pointer. The rules
    // run the explosions themselves.
    void Manage();
    void SortAll();
    void InsertGem(const std::shared_ptr<TGem>& gem);
    void Append(const std::shared_ptr<TGem>& gem) { Items.push_back(gem); }
    void Remove(const TGem* gem);
    // Sends every gem flying outward from the board's centre, spinning.
    void SpreadAll();
    void MoveAll();
    void Draw();

private:
    TBoard& board_;
};
