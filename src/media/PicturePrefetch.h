#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/Pixmap.h"

namespace media {

// Decodes a known list of picture files ahead of their loads on a few worker threads, so a
// run of loads waits on the slowest decode rather than on their sum. While it lives,
// LoadPixmap hands out its pictures instead of reading the files again; everything else
// (checks, error reports, textures) stays with the caller on its own thread.
//
// Pictures are expected in list order. At most `ahead` of them are decoded but not yet
// taken (or being decoded) at a time, so the memory it holds stays bounded however long
// the list is. A picture that is passed over (loaded earlier, or not asked for) is dropped
// as soon as a later one is taken.
class PicturePrefetch {
public:
    PicturePrefetch(std::vector<std::string> paths, int threads, int ahead);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // True when `path` is in the list and not taken yet: `picture` gets its decoded file
    // (std::nullopt when it could not be read or decoded).
    bool Take(const std::string& path, std::optional<TPixmap>& picture);

    // The largest number of pictures it held decoded at once, for tests.
    int PeakHeld() const;

    // Worker threads worth starting on this machine.
    static int DefaultThreads();

private:
    enum class State { Queued, Decoding, Ready, Taken };
    struct Entry {
        std::string path;
        State state = State::Queued;
        std::optional<TPixmap> pixmap;
    };

    void Work();
    // Entries being decoded or decoded and waiting; the caller holds the lock.
    int HeldLocked() const;
    // Drops what comes before `index` and was not taken; the caller holds the lock.
    void PassOverLocked(std::size_t index);
    // Moves nextQueued_ to the first entry still waiting for a worker.
    void AdvanceLocked();

    std::vector<Entry> entries_;
    std::size_t nextQueued_ = 0;
    std::size_t passedOver_ = 0;  // entries before this one will not be asked for
    int ahead_;
    int peakHeld_ = 0;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::jthread> workers_;
};

// What LoadPixmap asks first: the living prefetch's picture for `path`, if it has one.
bool TakePrefetched(const std::string& path, std::optional<TPixmap>& picture);


}  // namespace media
