// The replay reader, then every event it accepted delivered as a replay delivers it: to
// the polled input state and to the application's own event handling.
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TGame& game = FuzzGame::Get();
    ReplayScript script;
    std::string error;
    if (!ParseReplay(std::string(reinterpret_cast<const char*>(data), size), script, error)) return 0;
    FlushEvents();
    FlushKeys();
    FlushMouse();
    game.Mouse->z = 0;
    // A scaled window, as the game runs full screen on a larger display.
    game.Display.UsingVirtualResolution = 1;
    game.Display.VirtualRatioX = 0.625f;
    game.Display.VirtualRatioY = 0.625f;
    for (const ReplayFrame& frame : script.steps) {
        for (const ReplayEvent& recorded : frame.events) EmitEvent(recorded.event);
        game.DoPeekEvent();
        volatile int seen[] = {MouseX(), MouseY(), MouseZ(), MouseHit(1), KeyHit(27), GetChar()};
        (void)seen;
    }
    return 0;
}
