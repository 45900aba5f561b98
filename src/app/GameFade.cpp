/*
 * Runs the fade between screens, one logic update at a time. Init starts a fade and refuses while
 * one is running. Manage then moves Counter on by Delta each update, works out Ratio and makes the
 * tied channels follow it. Draw covers the screen with the clear colour at alpha 1 − Ratio. Finish
 * ends the fade and hands control to the current screen, and GetDone reports the end once.
 */
#include "app/GameFade.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "resources/ChannelArray.h"
#include "resources/Color.h"
#include "resources/LogicClock.h"

int TGameFade::Init(float lengthMs, int out, std::shared_ptr<TChannel> channel, int allowAnim,
                    int startCounter, std::shared_ptr<TGameChannel> channel2) {
    // A running fade is never restarted or replaced.
    if (Active) return 0;
    // Length is held in logic ticks. The millisecond length is cut to a whole number before it is
    // converted.
    Length = static_cast<int>(LogicClock().TicksForMs(static_cast<int>(lengthMs)));
    Counter = static_cast<float>(startCounter);
    Active = 1;
    Out = out;
    game_.Input.Clear();
    Done = 0;
    Channel = std::move(channel);
    Channel2 = std::move(channel2);
    AllowAnim = allowAnim;
    FadeInAborted = 0;
    FadeCounterBeforeAbort = 0.0f;
    SetToFullOnAbort = 1;
    AbortKey = -1;
    if (Out) game_.FadeMusic = 1;
    Ratio = Out ? 1.0f : 0.0f;
    // A positive start counter begins part way through the fade. For example, with Length 60 and a
    // start of 30, a fade-in opens at Ratio 0.5.
    if (startCounter > 0) CalcRatio();
    // With fades turned off, the fade finishes at once and sets Done, yet Init still returns 1.
    if (game_.Settings.Fade == 0 || game_.NoFade == 1) Finish();
    return 1;
}

int TGameFade::Manage() {
    if (!Active) return 0;
    // Any key or click skips the rest of a fade.
    const int key = game_.Input.FirstKeyHit();
    // Any key code of 0 or more, or any click, skips the fade and returns -1. A fade that runs to
    // its end returns 1.
    if (key >= 0 || game_.Input.ButtonsHit()) {
        game_.Input.ClearButtonHits();
        if (!Out) {
            FadeInAborted = 1;
            AbortKey = key;
        }
        Finish();
        return -1;
    }
    Counter += Delta;
    CalcRatio();
    FadeChannels();
    if (Counter >= Length) {
        Finish();
        return 1;
    }
    return 0;
}

void TGameFade::CalcRatio() {
    // Ratio runs from 0 to 1 for a fade-in and from 1 to 0 for a fade-out. For example, with
    // Length 40 and Counter 10, a fade-out gets 0.75. A Length of 0 jumps straight to the end once
    // Counter is positive.
    float ratio = Length != 0 ? Counter / static_cast<float>(Length) : (Counter > 0 ? 1.0f : 0.0f);
    if (std::isnan(ratio)) ratio = 0.0f;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    Ratio = Out ? 1.0f - ratio : ratio;
}

void TGameFade::FadeChannels() {
    game_.Audio.FollowScreenFade(Channel.get(), Channel2.get(), Ratio);
}

void TGameFade::Finish() {
    Active = 0;
    Done = 1;
    // A fade-out always ends fully covered. Active is already 0, so Draw no longer paints, and the
    // screen is cleared and presented below instead.
    if (Out) {
        Ratio = 0.0f;
    } else {
        if (SetToFullOnAbort) Ratio = 1.0f;
        // This keeps how far the fade-in had got when it was skipped.
        if (FadeInAborted) FadeCounterBeforeAbort = Counter;
    }
    FadeChannels();
    if (Out) {
        if (Channel2) {
            // Channel2 is stopped through the channel array when it belongs to one, and directly
            // otherwise.
            if (Channel2IsGameChannelArray && game_.Audio.Channels()) game_.Audio.Channels()->StopGameChannel(Channel2);
            else if (Channel2->Channel) Channel2->Channel->Stop();
            Channel2.reset();
        }
        game_.Audio.SpeechStop();
        // Keep the covered screen and the pointer visible while the next screen loads.
        if (game_.Settings.Fade && !game_.NoFade) {
            if (const auto& colour = game_.Display.ClsColor) SetClsColor(colour->R, colour->G, colour->B);
            Cls();
            game_.DrawPointer();
            game_.Present(1);
        }
        game_.CurrentTScreen->PostFadeOut();
    } else {
        game_.CurrentTScreen->PostFadeIn();
    }
    // NoFade holds for a single fade only.
    game_.NoFade = 0;
    game_.Input.Clear();
}

void TGameFade::Draw() {
    if (!Active) return;
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f - Ratio);
    if (const auto& colour = game_.Display.ClsColor) SetColor(colour->R, colour->G, colour->B);
    else SetColor(0, 0, 0);
    DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
}

// Reading the flag clears it, so each finished fade is reported once.
int TGameFade::GetDone() {
    if (!Done) return 0;
    Done = 0;
    return 1;
}
