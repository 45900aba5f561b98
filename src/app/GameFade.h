#pragma once
#include <memory>

#include "app/ScreenFadeLevel.h"

class TChannel;
class TGame;
class TGameChannel;

// The fade overlay between screens: a fade-out covers the screen with the clear colour,
// and its end is what lets the next screen start.
class TGameFade : public TScreenFadeLevel {
public:
    // The application whose screens this fade changes, and whose pointer, sound and display
    // it works with.
    explicit TGameFade(TGame& game) : game_(game) {}

    int Length = 0;            // logic ticks
    float Counter = 0.0f;
    int Out = 1;
    int Done = 0;
    std::shared_ptr<TChannel> Channel;        // music faded with the screen
    std::shared_ptr<TGameChannel> Channel2;   // a sound faded with the screen
    int Channel2IsGameChannelArray = 1;
    int AllowAnim = 0;
    int FadeInAborted = 0;
    float FadeCounterBeforeAbort = 0.0f;
    int SetToFullOnAbort = 1;
    int AbortKey = 0;

    int Init(float lengthMs, int out, std::shared_ptr<TChannel> channel, int allowAnim,
             int startCounter, std::shared_ptr<TGameChannel> channel2);
    void Finish();
    int Manage();
    void CalcRatio();
    void FadeChannels();
    void Draw();
    int GetDone();

private:
    TGame& game_;
};
