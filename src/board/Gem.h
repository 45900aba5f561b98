#pragma once
#include <memory>

#include "sprites/Sprite.h"

class TBoard;
class TGameImage;
class TGameSound;

// How one piece of the board looks: a colour (1..7) or a bonus item (8..14), possibly
// locked by a chain and padlock, possibly holding a trapped creature; -1 marks a gem that is
// exploding and no longer counts. The rules decide all of that (their record `RulesId`);
// the sprite shows it, with its glow, wobble, spin and creature animation.
class TGem : public TSprite {
public:
    static constexpr int w = 50, h = 50, w2 = 25, h2 = 25;

    explicit TGem(TBoard& board) : Board(board) {}
    TBoard& Board;  // the board the gem lies on

    int RulesId = 0;  // the rules' gem it shows
    int gx = -1, gy = -1;
    int GemType = 0;
    int OrigGemType = 0;
    int Swapping = 0;
    float glow = 0.0f;
    int locked = 0;
    int Wuzzet = 0;
    int HintWobble = 0;
    int AnimActive = 0;
    float ExplosionCounter = 0.0f;
    float ExplosionLength = 300.0f;
    int ExplosionShow = 1;
    float WuzzetCounter = 0.0f;
    float WuzzetLength = 1500.0f;

    static std::shared_ptr<TGem> Make(TBoard& board, int gx, int gy, int type, int dropIn);

    virtual void CalcCoords(int gx, int gy);
    // The sparks, ring and shards of a gem bursting at (x, y) (its top-left corner).
    virtual void ExplodeEffects(int big, float x, float y);
    virtual void CreateWuzzet();
    virtual void Manage();
    virtual void SetHintWobble(int on);
    virtual void DrawGem();
    // Its picture stays the same from frame to frame while the board rests: a colour gem,
    // chained or not, lying in its cell, neither glowing, bursting, hinted nor holding a
    // creature (bonus items play their idle loops, creatures blink).
    bool StandsStill() const;
    // The offset of a hinted gem: towards the gem it swaps with, or a shake for an item.
    void HintNudge();
};
