/*
 * Decodes a fixed list of picture files on worker threads ahead of the main thread's loads and
 * hands each decoded picture to the one Take call that asks for it. Each entry moves from Queued
 * to Decoding to Ready to Taken, or straight to Taken when it is passed over or decoded by the
 * caller. The mutex guards every entry and counter, and the condition variable wakes waiters
 * whenever the held count or an entry's state changes. Only the first prefetch alive becomes the
 * one TakePrefetched consults.
 */
#include "media/PicturePrefetch.h"

#include <algorithm>

#include "media/Files.h"
#include "media/ImageCodec.h"

namespace media {
namespace {
// The one prefetch LoadPixmap consults; loads run on the main thread, one list at a time.
PicturePrefetch* active = nullptr;

// An unreadable file and an undecodable one both come back as std::nullopt.
std::optional<TPixmap> DecodeFile(const std::string& path) {
    const auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}
}  // namespace

PicturePrefetch::PicturePrefetch(std::vector<std::string> paths, int threads, int ahead)
    : ahead_(std::max(1, ahead)) {
    entries_.reserve(paths.size());
    for (auto& path : paths) entries_.push_back({std::move(path), State::Queued, std::nullopt});
    if (!active) active = this;
    // At most one worker per entry: 8 threads over 3 paths start 3. An empty list starts none,
    // because the loop also checks for entries.
    const int count = std::clamp(threads, 1, std::max(1, static_cast<int>(entries_.size())));
    for (int i = 0; i < count && !entries_.empty(); ++i) workers_.emplace_back([this] { Work(); });
}

PicturePrefetch::~PicturePrefetch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    workers_.clear();  // joins
    // Workers are already joined here, so none can still reach this object through `active`.
    if (active == this) active = nullptr;
}

int PicturePrefetch::DefaultThreads() {
    // Decoding is the slow part of loading; the main thread mostly waits for it.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency() gives 0 when the core count is unknown, which clamps to 2; 16 cores
    // give 4.
    return static_cast<int>(std::clamp(cores, 2u, 4u));
}

int PicturePrefetch::HeldLocked() const {
    int held = 0;
    for (const Entry& entry : entries_)
        if (entry.state == State::Decoding || entry.state == State::Ready) ++held;
    return held;
}

int PicturePrefetch::PeakHeld() const {
    std::lock_guard lock(mutex_);
    return peakHeld_;
}

void PicturePrefetch::PassOverLocked(std::size_t index) {
    for (std::size_t i = passedOver_; i < index; ++i) {
        Entry& entry = entries_[i];
        if (entry.state == State::Queued || entry.state == State::Ready) {
            entry.state = State::Taken;
            entry.pixmap.reset();
        }
        // One being decoded is dropped by its worker when it finishes.
    }
    // The max keeps passedOver_ from moving back when a later Take names an earlier index.
    passedOver_ = std::max(passedOver_, index);
    AdvanceLocked();
}

void PicturePrefetch::AdvanceLocked() {
    while (nextQueued_ < entries_.size() && entries_[nextQueued_].state != State::Queued) ++nextQueued_;
}

void PicturePrefetch::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] {
            // With ahead 2 and two entries Decoding or Ready, every worker sleeps until a Take
            // turns one into Taken.
            return stopping_ || (nextQueued_ < entries_.size() && HeldLocked() < ahead_);
        });
        if (stopping_) return;
        const std::size_t index = nextQueued_;
        entries_[index].state = State::Decoding;
        AdvanceLocked();
        // HeldLocked counts the entry just marked Decoding, so the peak includes it.
        peakHeld_ = std::max(peakHeld_, HeldLocked());
        // The path is copied because entries may not be read once the lock is released.
        const std::string path = entries_[index].path;
        lock.unlock();
        std::optional<TPixmap> pixmap = DecodeFile(path);
        lock.lock();
        Entry& entry = entries_[index];
        // Take has moved past this entry, so the result is dropped rather than held against
        // `ahead`.
        if (index < passedOver_) {
            entry.state = State::Taken;  // passed over while it was being decoded
        } else {
            entry.pixmap = std::move(pixmap);
            entry.state = State::Ready;
        }
        changed_.notify_all();
    }
}

bool PicturePrefetch::Take(const std::string& path, std::optional<TPixmap>& picture) {
    std::unique_lock lock(mutex_);
    // Pictures passed over are never handed out, even while a worker still decodes one.
    const auto found = std::find_if(entries_.begin() + static_cast<std::ptrdiff_t>(passedOver_), entries_.end(),
                                    [&path](const Entry& entry) { return entry.path == path && entry.state != State::Taken; });
    if (found == entries_.end()) return false;
    const auto index = static_cast<std::size_t>(found - entries_.begin());
    // Passing over first frees memory and slots, so workers can start on later entries.
    PassOverLocked(index);
    Entry& entry = entries_[index];
    if (entry.state == State::Queued) {
        // Not started yet: decoding it here is quicker than waiting for a worker.
        entry.state = State::Taken;
        AdvanceLocked();
        lock.unlock();
        changed_.notify_all();
        picture = DecodeFile(path);
        return true;
    }
    // The entry is at or after passedOver_, so its worker stores the result and marks it Ready.
    changed_.wait(lock, [&entry] { return entry.state == State::Ready; });
    picture.swap(entry.pixmap);
    entry.pixmap.reset();
    entry.state = State::Taken;
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool TakePrefetched(const std::string& path, std::optional<TPixmap>& picture) {
    return active && active->Take(path, picture);
}

}  // namespace media
