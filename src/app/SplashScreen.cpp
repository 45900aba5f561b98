/*
 * Loads one splash picture and its optional sound, then plays it as a blocking sequence. DoSplash
 * fades the picture in over TimeIn, holds it for TimeFull and fades it out over TimeOut through
 * the shared TFade, and the sound's volume follows the fade when FadeSound is 1. CleanUp always
 * ends it by stopping the sound, restoring solid drawing and clearing input.
 */
#include "app/SplashScreen.h"

#include "app/FrameLoop.h"
#include "app/Globals.h"
#include "app/RunSession.h"
#include "app/ScreenContext.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"
#include "resources/GameSound.h"
#include "ui/InputSnapshot.h"

void TSplashScreen::Init(const std::string& imageFile, const std::string& soundName, int soundOn, int fadeSound,
                         int timeIn, int timeFull, int timeOut) {
    if (TRunSession* run = context_.Frames.Run()) run->SetOpening("splash " + imageFile);
    Image = LoadImage(imageFile);
    if (!Image) {
        ErrorMessage("Error loading bitmap " + imageFile, 1);
        return;
    }
    SetImageHandle(Image, 0, 0);
    // Sent to the display now, so the first faded frame does not stall on the upload.
    PrecacheImage(Image);
    if (!soundName.empty()) {
        // A sound that follows the fade loops, so that it lasts as long as the picture shows.
        const auto request = TAssetRequest::Sound(soundName).From(ResourceKind::Data);
        const auto sound = context_.Assets.Sound(fadeSound == 1 ? request.Looping() : request);
        Sample = sound ? sound->sound : nullptr;
    }
    // A zero keeps the current time, so a splash given 0, 0, 0 runs 2000, 1000 and 2000 ms;
    // InitTimes, by contrast, takes zeros as they come.
    if (timeIn) TimeIn = timeIn;
    if (timeFull) TimeFull = timeFull;
    if (timeOut) TimeOut = timeOut;
    Sound = soundOn;
    FadeSound = fadeSound;
    context_.Input.Clear();
}

void TSplashScreen::InitTimes(int timeIn, int timeFull, int timeOut) {
    TimeIn = timeIn;
    TimeFull = timeFull;
    TimeOut = timeOut;
}

int TSplashScreen::DoSplash() {
    Cls();
    context_.Frames.Present(1);
    // When the fade drives the channel it starts silent, so the sound rises with the picture
    // instead of jumping in at full volume.
    if (Sound && Sample) {
        Channel = Sample->Cue();
        Channel->SetRate(SampleRate);
        Channel->SetVolume(FadeSound == 1 ? 0.0f : 1.0f);
        Channel->SetPaused(false);
    }
    if (background) {
        fade.Background = background;
        fade.BackgroundXSpeed = BackgroundXSpeed;
        fade.BackgroundYSpeed = BackgroundYSpeed;
        fade.BackgroundZoomSpeed = BackgroundZoomSpeed;
        fade.BackgroundFadeTime = BackgroundFadeTime;
    }
    fade.Init(TimeIn, Image, FadeSound == 1 ? Channel : nullptr);
    fade.CentreImage();
    int result = 0;
    // Each stage returns -1 when cut short; the hold and the fade-out are then skipped, but
    // CleanUp still runs.
    if (fade.FadeDo(0) == -1 || fade.WaitForTime(TimeFull) == -1) {
        result = -1;
    } else {
        fade.Reset();
        fade.Length = TimeOut;
        if (fade.FadeDo(1) == -1) {
            result = -1;
        } else {
            fade.Zero();
        }
    }
    CleanUp();
    return result;
}

void TSplashScreen::CleanUp() {
    if (Sound && Channel) Channel->Stop();
    SetBlend(SOLIDBLEND);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    context_.Input.Clear();
}
