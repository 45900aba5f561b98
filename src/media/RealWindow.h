#pragma once

struct SDL_Window;

// For the rest of src/media only: the SDL window of the open display.
namespace media {

SDL_Window* CurrentSDLWindow();  // null when no window is open

// Converts a position in window pixels to display pixels (g_width x g_height). They
// differ in desktop full screen, where the display is scaled up to the desktop, keeping
// its shape, and centred between black bars.
void WindowToDisplay(int& x, int& y);

// The event pump reports that the window system wants the window's picture again.
void NoteWindowExposed();
// The window's picture is gone: the next frame is presented even if it is the same.
void NoteScreenLost();
// The window changed size: the drawing follows at once.
void NoteWindowResized();

}  // namespace media
