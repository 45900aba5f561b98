#pragma once

// The keyboard of the update in progress (the application's input snapshot), for the code
// that still reaches it through the application object. Negative or out-of-range codes read
// as 0; without an application nothing is pressed.
int FrameworkKeyHit(int code);
int FrameworkKeyDown(int code);
int FrameworkGetChar();
void FlushFrameworkKeys();
// The lowest key code pressed exactly once this update, or -1.
int AnyKeyHit();
// Keys, typed characters, and the mouse buttons and clicks.
void ClearInput();
