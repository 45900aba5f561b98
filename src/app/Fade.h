#pragma once
#include <cstdint>
#include <memory>

struct TImage;
struct TScreenContext;
class TChannel;

// One picture fading in, holding or fading out over the cleared screen, with an optional
// slowly drifting background and a sound that follows the fade. Each phase runs as its own
// loop that draws and flips by itself: the splashes come before the main loop exists.
class TFade {
public:
    // Reads the player's input and sound volume and flips through the context's frame loop.
    explicit TFade(TScreenContext& context) : context_(context) {}

    int Length = 0;                  // milliseconds of the current phase
    std::uint32_t StartTime = 0, LastTime = 0;
    int Elapsed = 0;
    int Out = 0;                     // 0 in, 1 out, -1 holding
    float Ratio = 0.0f;              // alpha of the picture
    std::shared_ptr<TImage> Image;
    std::shared_ptr<TChannel> Channel;  // its volume follows Ratio
    int X = 0, Y = 0;
    std::shared_ptr<TImage> Background;
    float BackgroundX = 0.0f, BackgroundY = 0.0f, BackgroundZoom = 1.0f, BackgroundAlpha = 0.0f;
    float BackgroundXSpeed = 0.0f, BackgroundYSpeed = 0.0f, BackgroundZoomSpeed = 0.0f;
    float BackgroundFadeTime = 0.0f;

    void Init(int lengthMs, std::shared_ptr<TImage> image, std::shared_ptr<TChannel> channel);
    void Reset();
    void CentreImage();
    // One phase to its end: 1, or -1 when a key or click cut it short.
    int FadeDo(int out);
    // Holds the picture at full alpha for ms milliseconds: 0, or -1 when cut short.
    int WaitForTime(int ms);
    void MoveBackground(std::uint32_t now, int elapsed);
    void Draw();
    void Full();
    void Zero();

private:
    // Reads the window system; true when the player pressed a key or a mouse button.
    bool Interrupted();
    void Tick(std::uint32_t now);

    TScreenContext& context_;
};
