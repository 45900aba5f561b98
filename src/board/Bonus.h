#pragma once
#include <memory>
#include <vector>

class TParticle;

// A tornado on its way down a column: its picture is a particle in the effect layer, and
// every gem it touches on the way is destroyed, including gems that fall in behind it.
class TBonus {
public:
    std::shared_ptr<TParticle> p;

    static std::shared_ptr<TBonus> Create(const std::shared_ptr<TParticle>& particle);
    // One logic update; 1 once the particle has left the screen.
    virtual int Manage();
    virtual ~TBonus() = default;
};

class TBonusList {
public:
    std::vector<std::shared_ptr<TBonus>> Items;

    std::shared_ptr<TBonus> AddNew(const std::shared_ptr<TParticle>& particle);
    // Runs every bonus and drops the finished ones.
    void Manage();
    void Clear() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }
};

extern TBonusList Bonuses;
