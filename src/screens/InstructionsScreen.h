#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "screens/InstructionDemo.h"

class TGameImage;

// How to play: four small boards loop their lessons (a swap that makes a match, bricks
// broken under a match, creatures freed, a diagonal swap with the gauge that grants it),
// each under a caption from the text table ("Instructions 1" to "4"), drawn at run time so
// that the words follow the table and never sit under a lesson's animation. A click anywhere, OK or Escape goes back to the
// screen that opened it (its Destination).
class TInstructionsScreen : public TScreen {
public:
    TKeyFocus KeyFocus;  // OK by keys
    // The loop: a pause, the swap, the burst; 2.3 seconds in all.
    static constexpr int WAIT_MS = 1000, SWAP_MS = 300, BURST_MS = 1000;
    static constexpr int CREATURE_CYCLE_MS = 1500;

    std::array<std::unique_ptr<TInstructionDemo>, 4> Demos;
    std::shared_ptr<TGameImage> GaugeEmpty, GaugeFull;
    std::array<std::vector<std::string>, 4> Captions;  // each lesson's words, wrapped
    std::array<std::string, 2> KeyLines;  // the board's keys, either side of OK
    std::array<std::string, 2> MenuKeyLines;  // the menus' keys, under the board's
    std::array<std::string, 2> PadLines;  // the same by a game controller, above them
    float LoopCounter = 0.0f;  // ticks into the loop
    float WuzzetCounter = 0.0f, WuzzetLength = 0.0f;
    int Phase = 0;
    TScreen* StoryBook = nullptr;  // entered from it, leaving fades the music too
    int FromStoryBook = 0;
    int Closing = 0;

    explicit TInstructionsScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    std::string TraceSummary() const override;

    virtual void Close();
    // Ticks the loop's phases last, and where the loop is: phase and ticks into it.
    float PhaseLength(int phase) const;
    float PhaseTicks() const;

private:
    void AdvanceLoop();
    void LoadCaptions();
    void DrawCaptions() const;
    std::string finalSummary_;
};
