/*
 * Pauses and resumes play. A pause hushes the audio, and resuming unhushes it and restarts the
 * tick clock. Going into the background hushes the audio as well and sets Suspended.
 */
#include "app/PauseState.h"

#include "app/AudioDirector.h"
#include "app/FixedRateLogic.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"
#include "ui/InputSnapshot.h"

void TPauseState::Toggle() {
    if (Paused) {
        Paused = 0;
        audio_.Unhush();
        // The time spent paused is not game time.
        ticks_.Init();
    } else {
        Paused = 1;
        audio_.Hush();
    }
    input_.Clear();
}

void TPauseState::Hold() {
    // Hold only pauses: unlike Toggle it leaves input untouched, and it does nothing while already
    // paused.
    if (Paused) return;
    Paused = 1;
    audio_.Hush();
}

void TPauseState::Resume() {
    if (Paused) Toggle();
}

void TPauseState::EnterBackground() {
    if (PauseOnLossOfFocus) Hold();
    // In the background the music and speech go quiet; a pause keeps its own states.
    if (!Paused) audio_.Hush();
    Suspended = 1;
}

void TPauseState::LeaveBackground() {
    // Returning from the background restarts the tick clock and clears input whether or not a
    // pause remains.
    if (!Paused) audio_.Unhush();
    ticks_.Init();
    Suspended = 0;
    input_.Clear();
}

void TPauseState::SetPicture(const std::shared_ptr<TGameImage>& image) {
    Picture = TSprite::Create(image, 0, 0);
    Picture->Centre();
}

void TPauseState::Draw() const {
    // Nothing shows while playing or before SetPicture.
    if (Playing() || !Picture) return;
    SetBlend(ALPHABLEND);
    if (DimWhenPaused) {
        SetColor(0, 0, 0);
        SetAlpha(0.5f);
        DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    }
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    Picture->Draw();
}
