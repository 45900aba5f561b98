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
    // 1 while any gem is exploding.
    int Manage();
    void SortAll();
    void InsertGem(const std::shared_ptr<TGem>& gem);
    void Append(const std::shared_ptr<TGem>& gem) { Items.push_back(gem); }
    void Remove(const TGem* gem);
    void ExplodeAll(int quiet);
    void ExplodeWuzzets();
    // Sends every gem flying outward from the board's centre, spinning.
    void SpreadAll();
    void MoveAll();
    void Draw();

private:
    TBoard& board_;
};
