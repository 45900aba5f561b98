/*
 * Runs each phase of a fade as its own loop. Init or Reset sets the start time. FadeDo or
 * WaitForTime then checks for input, and Tick moves the background and calls Draw. Draw clears the
 * screen, draws the background and picture, sets the channel's volume and presents one frame. A
 * key or click ends any phase with -1 and clears the input.
 */
#include "app/Fade.h"

#include <algorithm>

#include "app/FrameLoop.h"
#include "app/Globals.h"
#include "app/ScreenContext.h"
#include "app/Settings.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Graphics.h"
#include "ui/InputSnapshot.h"

namespace {
void ResetDrawingState() {
    SetBlend(SOLIDBLEND);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    SetScale(1.0f, 1.0f);
}
}  // namespace

void TFade::Init(int lengthMs, std::shared_ptr<TImage> image, std::shared_ptr<TChannel> channel) {
    Length = lengthMs;
    Image = std::move(image);
    Channel = std::move(channel);
    Reset();
}

void TFade::Reset() {
    StartTime = LastTime = MilliSecs();
    Elapsed = 0;
}

void TFade::CentreImage() {
    if (!Image) return;
    X = (ScreenWidth - ImageWidth(Image)) / 2;
    Y = (ScreenHeight - ImageHeight(Image)) / 2;
}

bool TFade::Interrupted() {
    // Closing the window ends the program here and now, whatever is on screen.
    context_.Frames.PumpEvents();
    return context_.Input.ButtonsHit() > 0 || context_.Input.AnyKeyHit();
}

void TFade::Tick(std::uint32_t now) {
    Elapsed = static_cast<int>(now - StartTime);
    if (Background) MoveBackground(now, Elapsed);
    Draw();
}

// StartTime is not reset here; it comes from the caller's Init or Reset.
int TFade::FadeDo(int out) {
    Out = out;
    context_.Input.Clear();
    for (;;) {
        if (Elapsed > Length) {
            ResetDrawingState();
            return 1;
        }
        if (Interrupted()) {
            ResetDrawingState();
            context_.Input.Clear();
            return -1;
        }
        const std::uint32_t now = MilliSecs();
        // For Length 1000 and 250 ms in, done is 0.25: Ratio is 0.25 fading in and 0.75 fading
        // out. A zero Length jumps straight to done 1.
        const float done = Length > 0 ? std::clamp(static_cast<float>(now - StartTime) / Length, 0.0f, 1.0f) : 1.0f;
        Ratio = Out == 1 ? 1.0f - done : done;
        Tick(now);
    }
}

int TFade::WaitForTime(int ms) {
    Out = -1;
    Reset();
    Ratio = 1.0f;
    for (;;) {
        // Elapsed is set by the previous Tick, and Reset zeroed it, so the loop draws at least one
        // frame.
        if (Elapsed > ms) return 0;
        if (Interrupted()) {
            ResetDrawingState();
            context_.Input.Clear();
            return -1;
        }
        Tick(MilliSecs());
    }
}

void TFade::MoveBackground(std::uint32_t now, int elapsed) {
    // dt is in seconds, so the speeds are per second. LastTime is moved on below so that each call
    // adds only the time since the last one.
    const float dt = static_cast<float>(now - LastTime) / 1000.0f;
    BackgroundX += dt * BackgroundXSpeed;
    BackgroundY += dt * BackgroundYSpeed;
    BackgroundZoom += dt * BackgroundZoomSpeed;
    if (Out == -1 || BackgroundFadeTime <= 0.0f) {
        BackgroundAlpha = 1.0f;
    } else if (Out == 0) {
        BackgroundAlpha = std::min(1.0f, elapsed / BackgroundFadeTime);
    } else {
        // While fading out, the background stays opaque until the last BackgroundFadeTime of the
        // phase. For Length 2000, fade time 500 and elapsed 1750, alpha is 1 - (1750 - 1500) / 500
        // = 0.5.
        BackgroundAlpha = std::max(0.0f, 1.0f - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime);
    }
    LastTime = now;
}

void TFade::Draw() {
    Cls();
    if (Background) {
        SetBlend(ALPHABLEND);
        SetScale(BackgroundZoom, BackgroundZoom);
        SetAlpha(BackgroundAlpha);
        DrawImage(Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom);
        SetScale(1.0f, 1.0f);
    }
    if (Image) {
        SetBlend(ALPHABLEND);
        SetAlpha(Ratio);
        DrawImage(Image, static_cast<float>(X), static_cast<float>(Y));
        SetAlpha(1.0f);
    }
    // SoundVolume is a percentage: Ratio 0.5 at volume 80 gives 0.4.
    if (Channel) Channel->SetVolume(Ratio * context_.Settings.SoundVolume / 100.0f);
    context_.Frames.Present(context_.Frames.UsualSync());
}

void TFade::Full() {
    Ratio = 1.0f;
    Draw();
}

void TFade::Zero() {
    Ratio = 0.0f;
    Draw();
}
