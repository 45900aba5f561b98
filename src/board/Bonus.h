#pragma once
#include <memory>
#include <vector>

class TBoard;
class TSprite;

// A tornado on its way down a column, part of the board's rules: it falls from the top of
// the screen under gravity and destroys every gem it touches on the way, including gems
// that fall in behind it. Its picture, when loaded, only shows where it is.
class TBonus {
public:
    float x = 0.0f, y = 0.0f;
    float dy = 1.0f;
    float ygravity = 0.02f;
    std::shared_ptr<TSprite> Picture;  // null without the picture (the checker, tests)

    TBonus(TBoard& board, float x);
    // One logic update; 1 once it has left the bottom of the screen.
    int Manage();
    void Draw();

private:
    TBoard& board_;
};

class TBonusList {
public:
    std::vector<std::unique_ptr<TBonus>> Items;

    TBonus& AddNew(TBoard& board, float x);
    // Runs every bonus and drops the finished ones.
    void Manage();
    void Draw();
    void Clear() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }
};
