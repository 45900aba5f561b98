#pragma once
#include <memory>
#include <string>

#include "app/Fade.h"

struct TImage;
struct TScreenContext;
class TSound;
class TChannel;

// One splash picture: faded in, held and faded out on its own loop, optionally with a
// sound. A key or click ends it at once (the next splash still shows).
class TSplashScreen {
public:
    explicit TSplashScreen(TScreenContext& context) : fade(context), context_(context) {}

    std::shared_ptr<TImage> Image;
    std::shared_ptr<TSound> Sample;
    int Sound = 0;
    float SampleRate = 1.0f;
    int FadeSound = 0;       // 1: the sound loops and follows the fade; 0: plays once at full volume
    std::shared_ptr<TChannel> Channel;
    TFade fade;
    int TimeIn = 2000, TimeFull = 1000, TimeOut = 2000;
    std::shared_ptr<TImage> background;
    float BackgroundXSpeed = 0.0f, BackgroundYSpeed = 0.0f, BackgroundZoomSpeed = 0.0f;
    float BackgroundFadeTime = 0.0f;

    // A missing picture is a fatal error that names it. The sound, "" for none, is one of the
    // data folder asked of the asset owner; a missing or broken one is only silence.
    void Init(const std::string& imageFile, const std::string& soundName, int soundOn, int fadeSound, int timeIn,
              int timeFull, int timeOut);
    void InitTimes(int timeIn, int timeFull, int timeOut);
    // 0 after the whole splash, -1 when the player cut it short.
    int DoSplash();
    void CleanUp();

private:
    TScreenContext& context_;
};
