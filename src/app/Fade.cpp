#include "app/Fade.h"

#include <algorithm>

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "app/ProgramEnd.h"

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
    Game->DoPeekEvent();
    // Closing the window ends the program here and now, whatever is on screen.
    if (Game->TerminatedEvent && Game->GameTerminated() == -1) EndProgram();
    // The splashes read the polled state: every hit counter is read (and so cleared).
    bool hit = false;
    for (int button = 1; button <= 3; ++button) hit = MouseHit(button) > 0 || hit;
    for (int code = 0; code < 256; ++code) hit = FrameworkKeyHit(code) > 0 || hit;
    return hit;
}

void TFade::Tick(std::uint32_t now) {
    Elapsed = static_cast<int>(now - StartTime);
    if (Background) MoveBackground(now, Elapsed);
    Draw();
}

int TFade::FadeDo(int out) {
    Out = out;
    ClearInput();
    for (;;) {
        if (Elapsed > Length) {
            ResetDrawingState();
            return 1;
        }
        if (Interrupted()) {
            ResetDrawingState();
            ClearInput();
            return -1;
        }
        const std::uint32_t now = MilliSecs();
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
        if (Elapsed > ms) return 0;
        if (Interrupted()) {
            ResetDrawingState();
            ClearInput();
            return -1;
        }
        Tick(MilliSecs());
    }
}

void TFade::MoveBackground(std::uint32_t now, int elapsed) {
    const float dt = static_cast<float>(now - LastTime) / 1000.0f;
    BackgroundX += dt * BackgroundXSpeed;
    BackgroundY += dt * BackgroundYSpeed;
    BackgroundZoom += dt * BackgroundZoomSpeed;
    if (Out == -1 || BackgroundFadeTime <= 0.0f) {
        BackgroundAlpha = 1.0f;
    } else if (Out == 0) {
        BackgroundAlpha = std::min(1.0f, elapsed / BackgroundFadeTime);
    } else {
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
    if (Channel) Channel->SetVolume(Ratio * Game->Settings.SoundVolume / 100.0f);
    Game->PresentFrame(Game->Display.FlipSync);
}

void TFade::Full() {
    Ratio = 1.0f;
    Draw();
}

void TFade::Zero() {
    Ratio = 0.0f;
    Draw();
}
