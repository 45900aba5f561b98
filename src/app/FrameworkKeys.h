#pragma once

// Keyboard reads for the screens: from the event-fed arrays, or from the media layer's
// polled state while PolledInput is set. Negative or out-of-range codes read as 0.
int FrameworkKeyHit(int code);
int FrameworkKeyDown(int code);
int FrameworkGetChar();
void FlushFrameworkKeys();
// The lowest key code pressed exactly once since the last read, or -1.
int AnyKeyHit();
// Keys, typed characters, and the mouse buttons and clicks.
void ClearInput();
