/*
 * Holds the installed sprite host, starting at and falling back to a static plain host.
 */
#include "sprites/SpriteHost.h"

namespace {
TSpriteHost plainHost;
TSpriteHost* current = &plainHost;
}  // namespace

TSpriteHost& SpriteHost() { return *current; }
void SetSpriteHost(TSpriteHost* host) { current = host ? host : &plainHost; }
