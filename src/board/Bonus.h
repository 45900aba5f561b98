#pragma once
#include <memory>
#include <vector>

class TBoard;
class TSprite;

// The picture of a tornado on its way down a column. The rules move it and let it destroy
// what it touches; this shows it where they last put it.
class TBonus {
public:
    float x = 0.0f, y = 0.0f;
    float dy = 1.0f;
    std::shared_ptr<TSprite> Picture;  // null without the picture (tests)

    TBonus(TBoard& board, float x);
    // Its animation runs on.
    void Manage();
    void Draw();
};

class TBonusList {
public:
    std::vector<std::unique_ptr<TBonus>> Items;

    TBonus& AddNew(TBoard& board, float x);
    void Manage();
    void Draw();
    void Clear() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }
};
