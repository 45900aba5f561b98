#pragma once

// Media-internal: the virtual-key code of a physical key (an SDL scancode), or -1 for a
// key the game has no code for.
namespace media {
int VirtualKeyFromScancode(int scancode);
}
