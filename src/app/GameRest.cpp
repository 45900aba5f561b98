// Resting: while nobody can see the game move, its frames are neither drawn nor flipped and
// the loop sleeps until the window system has something for it. A software renderer fills
// every pixel of every frame on the processor, so drawing a picture nobody sees, or the
// same paused picture sixty times a second, costs a laptop its battery.
#include "app/Game.h"
#include "app/Globals.h"
#include "app/RunSession.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Platform.h"

namespace {
// In the background the logic stands still: only the window system wakes the game (focus
// back, a click, a close request); the timeout just lets it notice a lost sound device.
constexpr int BACKGROUND_WAKE_MS = 250;
// A hidden window that still has the focus keeps playing: its clock, timers and music fades
// move on, so it wakes well within the longest frame the logic counts (50 ms).
constexpr int HIDDEN_WAKE_MS = 20;
}  // namespace

int TGame::FrameWanted() {
    const bool exposed = TakeWindowExposed();
    if (RunSession && RunSession->PictureWanted()) return 1;  // a frame to be saved is drawn
    if (!WindowVisible()) {
        RestPictureShown = 0;  // shown again, it needs its picture
        return 0;
    }
    if (!Pause.Suspended) return 1;
    // In the background the paused picture is drawn once, and again only when the window
    // system has lost it.
    return !RestPictureShown || exposed ? 1 : 0;
}

int TGame::RestTimeout() { return Pause.Suspended ? BACKGROUND_WAKE_MS : HIDDEN_WAKE_MS; }

int TGame::RestFrame() {
    DebugPanel.DrawTime.Calc();
    // The pass still counts as a frame: the clock of a headless run or a replay moves on.
    if (RunSession) RunSession->BeforeFlip();
    if (!RunSession || RunSession->LiveInput()) WaitForWindowEvent(RestTimeout());
    if (RunSession) RunSession->AfterFlip();
    return 0;
}

int TGame::DecorFrameWanted() {
    const std::uint32_t now = MilliSecs();
    if (RunSession && RunSession->PictureWanted()) return 1;  // a frame to be saved is drawn
    // Without a window nothing is saved by drawing less, and a headless run's record of
    // its draws stays what it was.
    if (!HoldsFrames()) return 1;
    const bool atRest = !Fading() && !Pause.Paused && !Notices.IsOpen() && CurrentTScreen && CurrentTScreen->AtRest();
    return DecorPace.Draw(now, atRest, CurrentTScreen ? CurrentTScreen->RestHertz() : TDecorPace::Hertz) ? 1 : 0;
}

int TGame::HeldFrame() {
    DebugPanel.DrawTime.Calc();
    // The pass counts as a frame, as a frame the screen already shows does.
    if (RunSession) RunSession->BeforeFlip();
    HoldFrame(Display.FlipSync);
    if (RunSession) RunSession->AfterFlip();
    return 0;
}
