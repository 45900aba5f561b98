#pragma once

class TRunSession;

// What the framework's own loops ask of the application: the splashes, the loading bar and
// the fade's covered frame draw and flip by themselves, outside the main loop.
class TFrameLoop {
public:
    virtual ~TFrameLoop() = default;

    // Reads the window system; a request to close the window ends the program here and now.
    virtual void PumpEvents() = 0;
    // The game's pointer, where a frame of its own shows it (not while it fades with the screen).
    virtual void DrawPointer() = 0;
    // Flips the frame through the run session (frame count, screenshots, clock).
    virtual void Present(int sync) = 0;
    // The display's usual wait for a flip (fast mode does not wait).
    virtual int UsualSync() = 0;
    // The run as the automation options shape it; nullptr where there is none (tests).
    virtual TRunSession* Run() = 0;
};
