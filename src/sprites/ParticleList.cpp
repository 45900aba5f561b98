/*
 * Keeps a TParticleList's particles as shared pointers in items_ and runs per-particle work
 * through Iterate, which tracks nesting in iterating_. During a pass the vector keeps its size:
 * Add parks newcomers in pending_, and Remove moves the particle into pool_, leaving a null slot.
 * The outermost pass then calls Compact to drop the holes, merge the newcomers and renumber
 * listIndex_, and AddNew recycles pooled particles. TParticleGenerator calls a make function at
 * fixed intervals for a set count, and TParticleGeneratorList drops each generator once it
 * finishes.
 */
#include "sprites/ParticleList.h"

#include <algorithm>

#include "resources/LogicClock.h"
#include "sprites/AnimMath.h"
#include "sprites/SpriteHost.h"

// Integer scaling by the host's percent: 30 at 50 gives 15, and 3 at 33 gives 0.
int ScaledParticleCount(int n) { return n * SpriteHost().ParticlePercent() / 100; }

TParticleList::~TParticleList() {
    // Particles held elsewhere must not point back at a list that is gone.
    for (auto& p : items_)
        if (p) p->Particles = nullptr;
    for (auto& p : pending_)
        if (p) p->Particles = nullptr;
}

void TParticleList::Reserve(int count) {
    items_.reserve(count);
    pool_.reserve(count);
    pending_.reserve(count);
    pendingFront_.reserve(count);
}

std::shared_ptr<TParticle> TParticleList::AddNew(float x, float y, const std::shared_ptr<TGameImage>& image,
                                                 float dx, float dy, float ygravity, float fadeMs, int lightBlend,
                                                 int rotate, float rotationSpeed, float scale, float scaleSpeed,
                                                 int lifeMs, int atFront) {
    std::shared_ptr<TParticle> particle;
    // During a pass only particles that finished before it are reused: one killed in this
    // pass may still be inside its own update.
    const std::size_t reusable = iterating_ ? poolStable_ : pool_.size();
    if (reusable > 0) {
        const std::size_t k = reusable - 1;
        particle = std::move(pool_[k]);
        // The hole is filled from the back. With 3 stable and 2 new entries, index 2 is taken, a
        // new entry moves there and poolStable_ drops to 2, so the stable prefix stays intact.
        pool_[k] = std::move(pool_.back());
        pool_.pop_back();
        if (iterating_) --poolStable_;
        particle->ResetForReuse();
    } else {
        particle = std::make_shared<TParticle>();
    }
    // Coordinates are truncated toward zero: 12.7 becomes 12 and -3.5 becomes -3.
    particle->Setup(image, static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)), dx, dy,
                    ygravity, fadeMs, lightBlend, rotate, rotationSpeed, scale, scaleSpeed, lifeMs);
    Add(particle, atFront);
    return particle;
}

void TParticleList::Add(const std::shared_ptr<TParticle>& particle, int atFront) {
    if (!particle) return;
    particle->Particles = this;
    if (iterating_) {
        // Joins after the pass in progress, so that no one is visited twice or skipped.
        pending_.push_back(particle);
        pendingFront_.push_back(atFront);
        return;
    }
    if (atFront) {
        items_.insert(items_.begin(), particle);
        // Inserting at the front shifts every slot, so all cached indices are renumbered.
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) items_[i]->listIndex_ = static_cast<int>(i);
    } else {
        particle->listIndex_ = static_cast<int>(items_.size());
        items_.push_back(particle);
    }
}

void TParticleList::Remove(TParticle* particle) {
    if (!particle) return;
    int index = particle->listIndex_;
    // A stale cached index falls back to a linear search.
    if (index < 0 || index >= static_cast<int>(items_.size()) || items_[index].get() != particle) {
        index = -1;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == particle) index = static_cast<int>(i);
    }
    particle->Particles = nullptr;
    particle->listIndex_ = -1;
    if (index >= 0) {
        // Kept alive in the pool until reused: the caller may still be inside its Move.
        pool_.push_back(std::move(items_[index]));
        ++removed_;
    } else {
        // A particle still waiting in pending_ is dropped rather than pooled.
        for (std::size_t i = 0; i < pending_.size(); ++i)
            if (pending_[i].get() == particle) pending_[i].reset();
    }
    if (!iterating_) Compact();
}

void TParticleList::Compact() {
    if (removed_) {
        std::erase_if(items_, [](const std::shared_ptr<TParticle>& p) { return !p; });
        removed_ = 0;
    }
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!pending_[i]) continue;
        // Front entries go in one at a time, so of two pending front entries A then B, B ends up
        // first.
        if (pendingFront_[i]) {
            items_.insert(items_.begin(), std::move(pending_[i]));
        } else {
            items_.push_back(std::move(pending_[i]));
        }
    }
    pending_.clear();
    pendingFront_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->listIndex_ = static_cast<int>(i);
    // Particles that someone else still holds are not handed out again.
    std::erase_if(pool_, [](const std::shared_ptr<TParticle>& p) { return p.use_count() > 1; });
}

void TParticleList::Clear() {
    // Raising iterating_ makes each Kill's Remove leave compaction to the single call after the
    // loop.
    ++iterating_;
    for (auto& p : items_)
        if (p) p->Kill();
    --iterating_;
    Compact();
}

template <typename F>
void TParticleList::Iterate(F&& f) {
    // Only the outermost pass records how much of the pool is reusable.
    if (!iterating_) poolStable_ = pool_.size();
    ++iterating_;
    // The size is read on each step, but it does not change during a pass because adds are
    // deferred.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        TParticle* p = items_[i].get();
        if (p) f(*p);
    }
    --iterating_;
    if (!iterating_ && (removed_ || !pending_.empty())) Compact();
}

int TParticleList::Count() const {
    int n = 0;
    for (const auto& p : items_) n += p != nullptr;
    // Newcomers still in pending_ count too, though At does not reach them.
    for (const auto& p : pending_) n += p != nullptr;
    return n;
}

std::shared_ptr<TParticle> TParticleList::At(int index) const {
    for (const auto& p : items_) {
        if (!p) continue;
        if (index-- == 0) return p;
    }
    return nullptr;
}

void TParticleList::Draw() {
    Iterate([](TParticle& p) { p.DrawParticle(); });
}

void TParticleList::Move() {
    Iterate([](TParticle& p) { p.MoveParticle(); });
}

void TParticleList::Animate() {
    Iterate([](TParticle& p) {
        // Particles still waiting out their delay do not animate.
        if (p.DelayCounter <= 0.0f) p.ManageAnim();
    });
}

void TParticleList::Manage() {
    Iterate([](TParticle& p) {
        // A particle killed by its move is not animated.
        if (!p.MoveParticle()) return;
        if (p.DelayCounter <= 0.0f && p.ManageAnim() && p.KillAfterAnim) p.Kill();
    });
}

void TParticleList::FadeAll(int ms) {
    const float ticks = LogicClock().TicksForMs(ms);
    Iterate([ticks](TParticle& p) {
        // Restarts the fade-out of every particle at the same length; with KillOnFade set, each
        // particle dies when it ends.
        p.FadeLength = p.FadeCounter = ticks;
        p.UseAlpha = 1;
    });
}

void TParticleList::SetUseAlpha(int value) {
    Iterate([value](TParticle& p) { p.UseAlpha = value; });
}

void TParticleList::SetBaseScale(float sx, float sy) {
    Iterate([sx, sy](TParticle& p) {
        p.BaseScaleX = sx;
        p.BaseScaleY = sy;
    });
}

void TParticleList::EnableUpdateOriginalCoords() {
    Iterate([](TParticle& p) {
        if (p.UpdateOriginalCoords) return;
        p.StoreOriginalCoords();
        p.UpdateOriginalCoords = 1;
    });
}

void TParticleList::ScaleCoords() {
    Iterate([](TParticle& p) { p.ScaleOriginalCoords(); });
}

void TParticleList::AddOffsets(float dx, float dy) {
    Iterate([dx, dy](TParticle& p) {
        p.x += dx;
        p.y += dy;
    });
}

void TParticleList::ProcessScale(float sx, float sy, float offsetX, float offsetY) {
    Iterate([=](TParticle& p) {
        p.BaseScaleX = sx;
        p.BaseScaleY = sy;
        // Positions come from the stored original coordinates: an sx of 2, an ox of 10 and an
        // offsetX of 5 give an x of 25.
        p.x = sx * p.ox + offsetX;
        p.y = sy * p.oy + offsetY;
    });
}

// --- Generators ---

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(float x, float y, int qty, int intervalMs,
                                                               void (*makeFunction)(TParticleGenerator*), int data1,
                                                               int data2, int makeNow) {
    auto generator = std::make_shared<TParticleGenerator>();
    generator->x = x;
    generator->y = y;
    // One call is counted as made here. A qty of 3 with makeNow gives one call now and two more at
    // successive intervals; without makeNow, only two are made.
    generator->Qty = qty - 1;
    generator->Interval = generator->IntervalCounter = LogicClock().TicksForMs(intervalMs);
    generator->MakeParticleFunction = makeFunction;
    generator->Data1 = data1;
    generator->Data2 = data2;
    if (makeNow && makeFunction) makeFunction(generator.get());
    return generator;
}

int TParticleGenerator::Manage() {
    if (!Active) return -1;
    // No calls left: finished (a count that went below zero would otherwise never stop).
    if (Qty <= 0) {
        Active = 0;
        return 1;
    }
    x += dx * LogicClock().Delta;
    y += dy * LogicClock().Delta;
    if (IntervalCounter <= 0.0f) return 0;
    IntervalCounter -= LogicClock().Delta;
    // A long update catches up: with an Interval of 10, a counter of 3 and a Delta of 25, there
    // are three calls, Qty allowing, and the counter is left at 8.
    while (IntervalCounter <= 0.0f) {
        IntervalCounter += Interval;
        --Qty;
        if (MakeParticleFunction) MakeParticleFunction(this);
        if (Qty <= 0) {
            Active = 0;
            return 1;
        }
        // Stops the loop when adding the interval cannot make the counter positive.
        if (Interval <= 0.0f) break;
    }
    return 0;
}

std::shared_ptr<TParticleGenerator> TParticleGeneratorList::Add(float x, float y, int qty, int intervalMs,
                                                                void (*makeFunction)(TParticleGenerator*)) {
    auto generator = TParticleGenerator::Create(x, y, qty, intervalMs, makeFunction, 0, 0, 1);
    // A generator whose calls were all used up at creation, as with a qty of 1, is returned but
    // not stored.
    if (generator->Qty > 0) Generators.push_back(generator);
    return generator;
}

void TParticleGeneratorList::Manage() {
    for (std::size_t i = 0; i < Generators.size();) {
        // The index advances only when nothing was erased, so the element moved into slot i is not
        // skipped.
        if (Generators[i]->Manage() == 1) Generators.erase(Generators.begin() + static_cast<long>(i));
        else ++i;
    }
}
