#pragma once

// Polled keyboard and mouse state, fed by emitted events (Events.h). Each key code and
// mouse button has a hit counter and a held flag; reading a hit counter clears it.
// Codes outside 0..255 are ignored.
int KeyHit(int code);
int KeyDown(int code);
int GetChar();      // next typed character from a 256-entry ring, 0 when empty
void FlushKeys();   // hits, held flags and typed characters

int MouseHit(int button);   // 1 left, 2 right, 3 middle
int MouseDown(int button);
int MouseX();       // virtual units (physical position times the graphics mouse scale)
int MouseY();
int MouseZ();       // wheel position
void FlushMouse();  // hits, held flags and the wheel

void MoveMouse(int x, int y);  // physical pixels
void ShowMouse();
void HideMouse();
