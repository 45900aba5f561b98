#pragma once
#include <functional>
#include <string>
#include <vector>

// Every picture and sound the game keeps in its banks for the whole run, as steps for the
// loading screen's bar: the board's pictures and sounds, the game screen's and the level
// results' pictures, and (when the title is to start with it playing) the title's music.
// Screens that ask the banks for them later get them at once. Each picture goes to the
// display as it is loaded, so its decoded pixels do not wait in memory for a first draw.
struct TGameLoad {
    std::vector<std::function<void()>> steps;
    std::vector<std::string> pictures;  // the picture files the steps read, in order
};
class TAssets;
class TScreenAudio;
// The steps load into `assets`, which must outlive them. `titleMusic`: where the title
// music is loaded; none: it is not.
TGameLoad GameLoadSteps(TAssets& assets, TScreenAudio* titleMusic);
