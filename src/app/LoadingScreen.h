#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LoadingBar.h"
#include "app/Screen.h"

class TButton;

// Steps of the bar while the game loads, and how many of them one drawn frame shows.
inline constexpr int LOADING_BAR_STEPS = 126;
inline constexpr int LOADING_STEPS_PER_FRAME = 6;

// The screen the game's assets load behind: its background, the "Loading" text and the bar,
// which fills as the loader reports its steps. Once full it shows a "click here" button;
// a click anywhere (or Enter) leads on to its destination. Used once per run.
class TLoadingScreen : public TScreen {
public:
    std::unique_ptr<TLoadingBar> LoadingBar = std::make_unique<TLoadingBar>();
    std::shared_ptr<TButton> ClickHereButton;
    int Finished = 0;
    std::shared_ptr<TImage> LoadingTextImage;
    int LoadingX = 0, LoadingY = 0;
    int DrawLoadingTextImage2 = 0;
    std::shared_ptr<TImage> LoadingTextImage2;
    void (*CustomDrawFunction)() = nullptr;
    void (*CustomKillFunction)() = nullptr;
    int EscapeCloses = 1;  // 0: Escape acts like the click
    int FadeMusic = 0;     // 1: the music fades with the screen

    explicit TLoadingScreen(TScreenContext& context);
    // Reads the background, the bar (with its optional "empty" and "final" pictures beside
    // it) and the loading text from the image folder. A missing required one is fatal.
    void SpecialLoad(const std::string& backgroundFile, const std::string& barFile, const std::string& textFile);
    void SetSteps(int n);
    void SetClickHereButton(const std::string& image, const std::string& imageMouseOver,
                            const std::string& soundMouseOver, const std::string& soundClick, int buttonY);
    void Progress();
    // Runs the loader's steps in order and moves the bar in proportion, so that it is full
    // exactly when the last step ends. With `shown` the bar is drawn every few steps in
    // frames of the run (the window's close request ends the program at once); without, the
    // steps run behind whatever is on screen. The run's trace notes when the last step ends.
    // `pictures` are the picture files the steps read, in the order they read them: worker
    // threads decode a few of them ahead while the steps run.
    void RunLoader(const std::vector<std::function<void()>>& steps, int shown,
                   const std::vector<std::string>& pictures = {});
    // One frame of the screen as it stands, flipped without waiting for the display.
    void DrawFrame();
    // Mode 0: the loading text, within a frame the caller draws. Otherwise a frame of its
    // own: cleared, the pointer, flipped.
    void DrawLoading(int mode);

    void Kill() override;
    void Logic() override;
    void Draw() override;
    void Start() override;
    std::string TraceSummary() const override;
};
