#pragma once
#include <memory>

struct TImage;

// The loading screen's progress bar: the full bar picture revealed from the left, one step
// at a time, over an empty bar (or a coloured box), and a final picture once it is full.
class TLoadingBar {
public:
    int Mode = 0;  // 0 coloured box, 1 pictures, 2 the bar picture only
    std::shared_ptr<TImage> Image, EmptyImage, FinalImage;
    int x = 0, y = 0, w = 0, h = 0;
    float Position = 0.0f;  // filled width in pixels
    float Steps = 0.0f;
    float StepSize = 0.0f;
    int CurrentStep = 0;
    int Finished = 0;
    int BgR = 50, BgG = 50, BgB = 50;
    int BorderR = 0, BorderG = 0, BorderB = 0;
    int DrawEmptyUnderFinal = 0;

    // The empty and final pictures may be null.
    void Init(std::shared_ptr<TImage> image, std::shared_ptr<TImage> emptyImage, std::shared_ptr<TImage> finalImage);
    void Centre(int newY);
    void SetSteps(int n);
    void SetBackgroundColour(int r, int g, int b);
    void SetBorderColour(int r, int g, int b);
    void Progress();
    // 1 when something was drawn.
    int Draw();
};
