#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "app/RunOptions.h"
#include "app/ScriptPlayer.h"
#include "media/Clock.h"
#include "media/Events.h"

class TGame;

// One run of the program as the automation options shape it: which clock drives it,
// which seed, which input (live, or replayed from a recording), which frames are saved as
// pictures, and when the run ends. Every displayed frame passes through BeforeFlip and
// AfterFlip, so frame numbers count the frames splash and loading loops draw too.
//
// A recording holds, per frame, the milliseconds the clock moved at the frame boundary and
// the events each pump of the window system delivered during the frame. Replaying sets the
// clock to the same values at the same boundaries and hands the same events to the same
// pumps, so the logic sees exactly what it saw.
class TRunSession {
public:
    explicit TRunSession(RunOptions options);
    // The player actions of --input, read before the session begins.
    void SetScript(std::vector<TScriptStep> steps);
    ~TRunSession();

    // The application whose screens the trace and the replay digests report, and which the
    // end of the run closes; none until it exists.
    void Observe(TGame* game) { game_ = game; }
    // Installs the clock and the event filter; loads a replay. False with a reason on error.
    bool Begin(std::string& error);
    // The run's seed: the one the options fix, else `fromClock`.
    int Seed(int fromClock) const { return options_.seedGiven ? options_.seed : fromClock; }
    void BeforeFlip();
    // Counts the frame and moves the clock on; ends the program when the run is over.
    void AfterFlip();
    // Writes the recording and the trace; called when the program ends normally.
    void Finish();
    // Whether the window has the focus, where the program asks the window system rather
    // than waiting for an event. A recording keeps every answer other than `usual`, and a
    // replay takes the recorded answer instead of asking its own window (which may be a
    // different window, or none).
    bool WindowFocus(bool usual, bool (*ask)());
    // A fatal error is being shown: a frame limit that ends the run now ends it as failed.
    void MarkFailed() { failed_ = true; }
    // The game's assets are loaded: the trace reports how long after the process's start.
    void MarkLoaded();
    // What the opening shows before any screen is current ("splash FILE"), for the trace;
    // "" once it is over.
    void SetOpening(std::string what) { opening_ = std::move(what); }

    long long Frame() const { return frame_; }
    // A screenshot is to be taken of the coming frame.
    bool PictureWanted() const;
    // Input comes from the window system (not from a replay).
    bool LiveInput() const { return options_.replayPath.empty(); }
    const RunOptions& Options() const { return options_; }

private:
    void FilterPump(std::vector<TEvent>& events);
    bool LoadReplay(std::string& error);
    bool WriteRecording() const;
    void WriteTrace() const;
    // The current player's profile and the high-score table.
    void WritePlayerTrace(std::ostream& out) const;
    void SaveScreenshots();
    // What the logic holds now: the current screen and that screen's own state.
    std::uint64_t GameDigest() const;
    [[noreturn]] void EndReplayDiverged();
    // Recording: a digest every few seconds of clock; replaying: each recorded one checked.
    void DigestFrame(ReplayFrame* recording, const ReplayFrame* replayed);
    [[noreturn]] void EndReplayMismatch(const ReplayFrame& replayed, std::uint64_t digest);

    RunOptions options_;
    ManualClock clock_;
    bool manual_ = false;
    long long frame_ = 0;       // frames flipped so far
    // Of those, the frames the display presented (in a window, a frame the screen already
    // shows is not), and the last one it presented.
    long long presented_ = 0, lastPresented_ = 0, presentsBefore_ = 0;
    int pumpInFrame_ = 0;
    std::uint32_t boundary_ = 0;  // clock value at the last frame boundary
    std::uint32_t start_ = 0;
    std::vector<ReplayFrame> recorded_;  // what this run does (recording)
    std::vector<ReplayFrame> replay_;    // what the recorded run did (replaying)
    std::uint64_t drawDigest_ = 14695981039346656037ull;
    std::uint32_t lastDigestAt_ = 0;  // clock of the last digest recorded
    bool failed_ = false;
    std::string diverged_;            // where a replay parted from its recording, for the trace
    std::unique_ptr<TScriptPlayer> script_;
    long long loadedMs_ = -1;
    std::string opening_;
    // The controller's comings and goings, for the trace: "pad connected frame N NAME".
    std::vector<std::string> padLog_;
    TGame* game_ = nullptr;
};
