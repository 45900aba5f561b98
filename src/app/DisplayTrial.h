#pragma once
#include <cstdint>
#include <string>

// A display change (mode, full screen, window size, driver) is on trial until the new
// picture has been shown for a while: a crash before then puts the old one back at the next
// start. The display is told as its settings lines; the time comes from the caller.
class TDisplayTrial {
public:
    // How long a new display must have been shown before a crash no longer counts against it.
    static constexpr std::uint32_t TRIAL_MS = 5000;

    // The display settings as last shown without trouble ("" until known).
    const std::string& Shown() const { return shown_; }
    bool OnTrial() const { return onTrial_; }

    // `display` counts as shown without trouble; a trial under way ends.
    void TakeAsShown(const std::string& display);
    // True when saving `display` must first leave the way back on the disk (Shown()): it
    // differs from what was shown, the change is a risky one and no trial runs yet. The
    // first display saved counts as shown.
    bool NeedsWayBack(const std::string& display, bool risky);
    void Start(std::uint32_t now);
    // True when a trial has lasted long enough to end (TakeAsShown ends it).
    bool Lasted(std::uint32_t now) const;

private:
    std::string shown_;
    bool onTrial_ = false;
    std::uint32_t start_ = 0;
};
