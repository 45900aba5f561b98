#pragma once
#include <memory>
#include <string>

struct TImage;

// The picture the window opens with: the loading screen's background under its "Loading"
// text. Its files are decoded before the window opens and it is flipped as soon as the
// window is there, so the player never looks at a black window while the game loads.
class TFirstPicture {
public:
    // Reads the pictures from the image folder; a missing one is simply not drawn (the
    // loading screen proper reports it).
    void Load();
    // Draws the pictures and flips them onto the open display.
    void Show();
    // Lets the pictures go once the game's own screens take over.
    void Release();

private:
    std::shared_ptr<TImage> background_, text_;
};
