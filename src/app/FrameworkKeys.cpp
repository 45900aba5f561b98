#include "app/FrameworkKeys.h"

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Input.h"

namespace {
bool ValidKey(int code) { return code >= 0 && code < KEY_COUNT; }
}

int FrameworkKeyHit(int code) {
    if (PolledInput) return KeyHit(code) ? 1 : 0;
    if (!ValidKey(code) || KeyHits[code] == 0) return 0;
    KeyHits[code] = 0;
    return 1;
}

int FrameworkKeyDown(int code) {
    if (PolledInput) return KeyDown(code);
    return ValidKey(code) ? KeysDown[code] : 0;
}

int FrameworkGetChar() {
    if (PolledInput) return GetChar();
    if (CharQueue.read == CharQueue.write) return 0;
    return CharQueue.chars[CharQueue.read++ % CharQueue.chars.size()];
}

void FlushFrameworkKeys() {
    if (PolledInput) {
        FlushKeys();
        return;
    }
    KeyHits.fill(0);
    KeysDown.fill(0);
    CharQueue.read = CharQueue.write = 0;
}

int AnyKeyHit() {
    for (int code = 0; code < KEY_COUNT; ++code)
        if (KeyHits[code] == 1) return code;
    return -1;
}

void ClearInput() {
    FlushFrameworkKeys();
    if (PolledInput) {
        FlushMouse();
    } else if (Game) {
        Game->Mouse->ClearButtons();
    }
}
