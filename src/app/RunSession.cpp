/*
 * Runs the automation of a session. It owns a manual clock when the run is headless, recorded or
 * replayed, and installs a pump filter that swaps in recorded events, adds scripted ones and
 * captures them for a recording. It also takes screenshots and digests of the game's state, and at
 * the end writes the recording and the trace. Begin must run before the first frame. BeforeFlip
 * and AfterFlip bracket every present. frame_ counts finished frames, so frame_ + 1 is the current
 * frame's one-based number. Finish is reached through EndProgram.
 */
#include "app/RunSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/Game.h"
#include "app/Globals.h"
#include "app/ProgramEnd.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Audio.h"
#include "media/Files.h"
#include "media/ImageCodec.h"
#include "media/Platform.h"
#include "resources/ProgramRandom.h"
#include "persistence/HighScoreList.h"
#include "persistence/Profile.h"

namespace {
constexpr int HEADLESS_HERTZ = 60;

// A recording carries a digest of the game this often (clock milliseconds): often enough
// to point near where a replay parted, rare enough to cost nothing.
constexpr std::uint32_t DIGEST_EVERY_MS = 2000;

// Milliseconds of headless frame n (from 0): 16 or 17, so that 60 frames take 1000 ms.
std::uint32_t HeadlessFrameMs(long long n) {
    return static_cast<std::uint32_t>((n + 1) * 1000 / HEADLESS_HERTZ - n * 1000 / HEADLESS_HERTZ);
}
}  // namespace

TRunSession::TRunSession(RunOptions options) : options_(std::move(options)) {}

std::uint64_t TRunSession::GameDigest() const {
    // This uses the same FNV-1a folding as the draw digest in BeforeFlip. With no screen, the
    // starting value alone is returned, so two runs without a screen still agree.
    std::uint64_t digest = 14695981039346656037ull;
    auto mix = [&digest](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) digest = (digest ^ bytes[i]) * 1099511628211ull;
    };
    const TScreen* screen = game_ ? game_->CurrentTScreen : nullptr;
    if (!screen) return digest;
    mix(screen->name.data(), screen->name.size());
    const std::uint64_t own = screen->StateDigest();
    mix(&own, sizeof own);
    return digest;
}

void TRunSession::SetScript(std::vector<TScriptStep> steps) {
    // Scripted positions are logical; events carry display pixels, which differ only when
    // the logical screen is scaled to the display.
    script_ = std::make_unique<TScriptPlayer>(std::move(steps), [this](int& x, int& y) {
        // Before the game object exists, scripted positions pass through unchanged.
        if (!game_) return;
        const TScreenPoint window = game_->Display.ToWindow({x, y});
        x = window.x;
        y = window.y;
    });
}

// Both global hooks point back into this object, so they are removed before it goes away.
TRunSession::~TRunSession() {
    if (manual_) UseManualClock(nullptr);
    SetPumpFilter(nullptr);
}

bool TRunSession::Begin(std::string& error) {
    // The replay is loaded first because it supplies the start time, and possibly the seed and
    // frame limit, that the rest of Begin uses.
    if (!options_.replayPath.empty() && !LoadReplay(error)) return false;
    const bool recording = !options_.recordPath.empty();
    const bool replaying = !options_.replayPath.empty();
    manual_ = options_.headless || recording || replaying;
    if (manual_) {
        // A headless run starts its clock at 0. A live recording starts at the system time. A
        // replay keeps the start the recording gave.
        if (!replaying) start_ = options_.headless ? 0 : SystemMilliSecs();
        clock_.Set(start_);
        // A recorded live run still paces its frames in real time.
        clock_.sleepsForReal = !options_.headless;
        UseManualClock(&clock_);
        boundary_ = start_;
    }
    lastDigestAt_ = start_;
    if (recording || replaying) recorded_.emplace_back();
    // The filter is installed only when something needs to see or change the events.
    if (recording || replaying || script_)
        SetPumpFilter([this](std::vector<TEvent>& events) { FilterPump(events); });
    return true;
}

void TRunSession::FilterPump(std::vector<TEvent>& events) {
    // pumpInFrame_ numbers the pumps within the frame from 0. AfterFlip resets it, and recorded
    // events and focus answers are matched against it.
    const int pump = pumpInFrame_++;
    if (!options_.replayPath.empty()) {
        // The window system's own input is ignored while a recording plays.
        events.clear();
        const auto index = static_cast<std::size_t>(frame_);
        if (index < replay_.size())
            for (const ReplayEvent& recorded : replay_[index].events)
                if (recorded.pump == pump) events.push_back(recorded.event);
    }
    // Scripted actions arrive as the window system's own events would, so a recording of
    // a scripted run replays without the script.
    if (script_) script_->Deliver(frame_ + 1, MilliSecs(), events);
    for (const TEvent& event : events) {
        if (event.id != EVENT_PADCONNECT && event.id != EVENT_PADDISCONNECT) continue;
        std::string line = event.id == EVENT_PADCONNECT ? "pad connected frame " : "pad disconnected frame ";
        line += std::to_string(frame_ + 1);
        // The pad log uses the same cleaned name the recording writes, and omits it when empty.
        const std::string name = event.id == EVENT_PADCONNECT ? ReplayPadName(event.extra) : "";
        if (!name.empty()) {
            line += ' ';
            line += name;
        }
        padLog_.push_back(std::move(line));
    }
    if (!options_.recordPath.empty())
        for (const TEvent& event : events) recorded_.back().events.push_back({pump, event});
}

bool TRunSession::PictureWanted() const {
    return std::any_of(options_.screenshots.begin(), options_.screenshots.end(),
                       [this](const auto& shot) { return shot.first == frame_ + 1; });
}

// Frames are numbered from 1. Every entry for this frame is saved, and a failed save is only
// reported, so the run goes on.
void TRunSession::SaveScreenshots() {
    for (const auto& [frame, path] : options_.screenshots) {
        if (frame != frame_ + 1) continue;
        const TPixmap shot = GrabPixmap(0, 0, ScreenWidth, ScreenHeight);
        if (!SavePixmapPNG(shot, path, 6)) std::fprintf(stderr, "Cannot save screenshot %s\n", path.c_str());
    }
}

void TRunSession::BeforeFlip() {
    // The flip count taken here lets AfterFlip tell whether the flip actually presented a picture.
    presentsBefore_ = media::FlipCount();
    SaveScreenshots();
    // The draw records exist only in the headless backend, and the digest is needed only for the
    // trace.
    if (options_.tracePath.empty() || CurrentMediaBackend() != MediaBackend::Headless) return;
    // Fold what this frame drew into the trace's digest (FNV-1a over the records' fields).
    auto mix = [this](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) drawDigest_ = (drawDigest_ ^ bytes[i]) * 1099511628211ull;
    };
    for (const media::DrawRecord& r : media::CurrentFrameDraws()) {
        const float numbers[] = {r.x, r.y, r.w, r.h, r.alpha, r.rotation, r.scaleX, r.scaleY, r.originX, r.originY};
        const int ints[] = {static_cast<int>(r.kind), r.frame, r.r, r.g, r.b, r.blend};
        mix(numbers, sizeof numbers);
        mix(ints, sizeof ints);
        mix(r.text.data(), r.text.size());
    }
}

void TRunSession::AfterFlip() {
    ++frame_;
    pumpInFrame_ = 0;
    if (media::FlipCount() > presentsBefore_) {
        ++presented_;
        lastPresented_ = frame_;
    }

    std::uint32_t elapsed = 0;
    if (!options_.replayPath.empty()) {
        const auto index = static_cast<std::size_t>(frame_ - 1);
        // EndReplayDiverged never returns, so the read below only happens for a frame that exists
        // and is complete.
        if (index >= replay_.size() || !replay_[index].complete) EndReplayDiverged();
        elapsed = replay_[index].elapsedMs;
    } else if (options_.headless) {
        elapsed = HeadlessFrameMs(frame_ - 1);
    } else if (manual_) {
        // Recording a live run: the clock follows real time, never going back.
        const std::uint32_t now = std::max(SystemMilliSecs(), clock_.Now());
        elapsed = now - boundary_;
    }
    if (manual_) {
        boundary_ += elapsed;
        clock_.Set(boundary_);
    }
    // The digest is taken after the clock has moved, so both the recorder and the replayer hash
    // the same moment of the frame.
    if (!options_.replayPath.empty() || !options_.recordPath.empty())
        DigestFrame(options_.recordPath.empty() ? nullptr : &recorded_.back(),
                    options_.replayPath.empty() ? nullptr : &replay_[static_cast<std::size_t>(frame_ - 1)]);
    if (!options_.recordPath.empty()) {
        recorded_.back().elapsedMs = elapsed;
        recorded_.back().complete = true;
        // The recorded frame is closed and the next one opened, mirroring what an "f" line does in
        // ParseReplay.
        recorded_.emplace_back();
    }
    // Reaching the frame limit ends the run with status 1 if failed_ is set, or 0 otherwise.
    if (options_.frames > 0 && frame_ >= options_.frames) EndProgram(game_, this, failed_ ? 1 : 0);
}

void TRunSession::EndReplayDiverged() {
    std::fprintf(stderr, "The replay ran past the end of its recording at frame %lld: the run diverged.\n",
                 frame_);
    // Through the program's own end: exit() here would run the destructors of the objects
    // whose methods are still on the stack.
    EndProgram(game_, this, 3);
}

// A new digest is due once 2000 clock ms have passed since the last one. A headless run reaches
// boundary 2000 at the end of frame 120, which is its first digest. The game is hashed only when a
// digest is due or the replayed frame has one to compare.
void TRunSession::DigestFrame(ReplayFrame* recording, const ReplayFrame* replayed) {
    const bool due = recording && boundary_ - lastDigestAt_ >= DIGEST_EVERY_MS;
    if (!due && !(replayed && replayed->digestGiven)) return;
    const std::uint64_t digest = GameDigest();
    // A mismatch ends the run here, before the recording gets this frame's digest.
    if (replayed && replayed->digestGiven && replayed->digest != digest) EndReplayMismatch(*replayed, digest);
    if (due) {
        recording->digestGiven = true;
        recording->digest = digest;
        lastDigestAt_ = boundary_;
    }
}

void TRunSession::EndReplayMismatch(const ReplayFrame& replayed, std::uint64_t digest) {
    char where[160];
    std::snprintf(where, sizeof where, "frame %lld (line %d of the recording): %016llx where it recorded %016llx",
                  frame_, replayed.digestLine, static_cast<unsigned long long>(digest),
                  static_cast<unsigned long long>(replayed.digest));
    // The message is kept in diverged_ so the trace that Finish writes through EndProgram carries
    // it too. snprintf cuts it to the buffer's 160 bytes.
    diverged_ = where;
    std::fprintf(stderr, "The replay diverged from its recording at %s.\n", where);
    EndProgram(game_, this, 3);
}

// Only answers that differ from `usual` are recorded, so a replay falls back to `usual` whenever
// no answer was stored for this frame and pump. While replaying, ask is never called.
bool TRunSession::WindowFocus(bool usual, bool (*ask)()) {
    if (!options_.replayPath.empty()) {
        const auto index = static_cast<std::size_t>(frame_);
        if (index < replay_.size())
            for (const ReplayFocus& answer : replay_[index].focus)
                if (answer.pump == pumpInFrame_) return answer.focused;
        return usual;
    }
    const bool focused = ask();
    if (!options_.recordPath.empty() && focused != usual) recorded_.back().focus.push_back({pumpInFrame_, focused});
    return focused;
}

bool TRunSession::LoadReplay(std::string& error) {
    const auto text = LoadText(options_.replayPath);
    ReplayScript script;
    std::string fault;
    if (!text || !ParseReplay(*text, script, fault)) {
        error = "'" + options_.replayPath + "': " + (text ? fault : "cannot be read");
        return false;
    }
    // A seed or frame limit given on the command line wins over the recorded one. The start time
    // always comes from the recording.
    if (script.seedGiven && !options_.seedGiven) {
        options_.seed = script.seed;
        options_.seedGiven = true;
    }
    if (script.frames > 0 && options_.frames == 0) options_.frames = script.frames;
    start_ = script.start;
    replay_ = std::move(script.steps);
    return true;
}

bool TRunSession::WriteRecording() const {
    // Writing to a temporary file and renaming it afterwards means a write that fails partway
    // never takes the recording's name.
    const std::string temporary = options_.recordPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << REPLAY_HEADER << "\n";
        if (options_.seedGiven) out << "seed " << options_.seed << "\n";
        out << "start " << start_ << "\n";
        if (options_.frames > 0) out << "frames " << options_.frames << "\n";
        for (const ReplayFrame& frame : recorded_) {
            for (const ReplayEvent& r : frame.events) {
                out << "e " << r.pump << ' ' << r.event.id << ' ' << r.event.data << ' ' << r.event.x << ' '
                    << r.event.y << ' ' << r.event.mods;
                // The name is written in the same cleaned form ReplayPadNameFits accepts. An empty
                // name is left off, so the reader's Rest returns empty.
                if (r.event.id == EVENT_PADCONNECT && !ReplayPadName(r.event.extra).empty())
                    out << ' ' << ReplayPadName(r.event.extra);
                out << "\n";
            }
            for (const ReplayFocus& answer : frame.focus)
                out << "w " << answer.pump << ' ' << (answer.focused ? 1 : 0) << "\n";
            if (frame.digestGiven) {
                char digest[17];
                // The digest is written as sixteen zero-padded hex digits, the exact form
                // Words::Digest reads back.
                std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(frame.digest));
                out << "d " << digest << "\n";
            }
            // The last frame in recorded_ is still open and writes no "f", which a replay reads as
            // the frame where the run ended.
            if (frame.complete) out << "f " << frame.elapsedMs << "\n";
        }
        out.flush();
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), options_.recordPath.c_str()) == 0;
}

void TRunSession::WriteTrace() const {
    std::ofstream out(options_.tracePath, std::ios::trunc);
    out << "frames " << frame_ << "\n";
    if (!diverged_.empty()) out << "diverged " << diverged_ << "\n";
    out << "clock " << MilliSecs() << "\n";
    if (const TGame* game = game_) {
        out << "screen " << (game->CurrentTScreen ? game->CurrentTScreen->name : "") << "\n";
        // An empty language is written as "en".
        out << "language " << (game->Resources.Language().empty() ? "en" : game->Resources.Language()) << "\n";
        if (!opening_.empty()) out << "opening " << opening_ << "\n";
        out << "mouse " << game->Input.PointerX() << ' ' << game->Input.PointerY() << "\n";
        // The screen's own summary is taken from the last screen that ran: at the end the
        // current one is the exit screen, which holds nothing.
        const TScreen* summarised = game->CurrentTScreen == game->ExitScreen.get() ? game->LastTScreen
                                                                                    : game->CurrentTScreen;
        if (summarised && !summarised->TraceSummary().empty()) out << "state " << summarised->TraceSummary() << "\n";
        // The program has stopped its channels by now; what counts is the piece last started.
        const bool playing = game->Audio.MusicUnderway();
        out << "music " << game->Audio.MusicFileName() << (playing ? " playing" : " stopped") << "\n";
        if (const TNoticeBoard& notices = game->Notices; notices.Shown())
            out << "notice shown " << notices.Shown() << (notices.IsOpen() ? " open " : " closed ") << notices.Last() << "\n";
        if (game->Pause.Paused) out << "paused\n";
        WritePlayerTrace(out);
        if (game->CurrentTScreen) game->CurrentTScreen->TraceState(out);
    }
    for (const std::string& line : padLog_) out << line << "\n";
    // The next number the generator would give shows that every draw before it matched.
    out << "random " << Rand(0, 1 << 30) << "\n";
    if (CurrentMediaBackend() == MediaBackend::Headless) out << "draws " << drawDigest_ << "\n";
    // Measures of this machine and moment, not of the run: the only lines two matching
    // runs may differ in.
    if (loadedMs_ >= 0) out << "loaded " << loadedMs_ << "\n";
    if (CurrentMediaBackend() == MediaBackend::Real)
        out << "presented " << presented_ << " last " << lastPresented_ << "\n";
    out << "peakrss " << PeakResidentKB() << "\n";
}

void TRunSession::MarkLoaded() { loadedMs_ = ProcessAgeMs(); }

void TRunSession::WritePlayerTrace(std::ostream& out) const {
    // What the files hold, not what is in memory: a save that failed shows here.
    std::shared_ptr<TProfile> p;
    if (game_->CurrentProfile) {
        // A fresh profile is decoded from its file. If the file cannot be read, the player line is
        // left out.
        p = TProfile::Create(game_->CurrentProfile->Name, game_->CurrentProfile->Folder);
        const auto bytes = LoadBytes(p->Path());
        if (bytes) p->Decode(bytes->data(), bytes->size());
        else p.reset();
    }
    if (p) {
        // Ticks are turned into whole seconds: 3000 ticks at an MS of 20 gives 60. The value is
        // capped at 1e18 before the cast so it fits a long long.
        const double seconds = std::floor(p->TimeTaken * game_->FixedRateLogic->MS / 1000.0);
        out << "player " << p->Name << " level " << p->CurrentLevel << " unlocked " << p->LockedLevel - 1 << " score "
            << p->Score << " lives " << p->Lives << " kills " << p->Kills << " time "
            << static_cast<long long>(std::min(seconds, 1e18)) << "\n";
    }
    std::shared_ptr<THighScoreList> table;
    if (game_->HighScores) {
        // The in-memory table is copied for its file path and layout, then refilled from disk, so
        // a failed save shows here.
        table = std::make_shared<THighScoreList>(*game_->HighScores);
        const auto bytes = LoadBytes(table->filepath);
        if (bytes) table->Decode(bytes->data(), bytes->size());
        else table.reset();
    }
    if (table) {
        out << "hiscores\n";
        for (const THighScore& entry : table->Entries)
            out << entry.name << ' ' << entry.score << ' ' << entry.level << "\n";
    }
}

// The recording is written before the trace. If writing the recording fails, the failure is
// reported and the trace is still written.
void TRunSession::Finish() {
    if (!options_.recordPath.empty() && !WriteRecording())
        std::fprintf(stderr, "Cannot write the recording %s\n", options_.recordPath.c_str());
    if (!options_.tracePath.empty()) WriteTrace();
}
