/*
 * Forwards each framework key query to the global Game's input snapshot; without a Game, reads
 * give 0, AnyKeyHit gives -1 and flushes do nothing.
 */
#include "app/FrameworkKeys.h"

#include "app/Game.h"

int FrameworkKeyHit(int code) { return Game ? Game->Input.KeyHit(code) : 0; }
int FrameworkKeyDown(int code) { return Game ? Game->Input.KeyDown(code) : 0; }
int FrameworkGetChar() { return Game ? Game->Input.NextChar() : 0; }

void FlushFrameworkKeys() {
    if (Game) Game->Input.FlushKeys();
}

int AnyKeyHit() { return Game ? Game->Input.FirstKeyHit() : -1; }

void ClearInput() {
    if (Game) Game->Input.Clear();
}
