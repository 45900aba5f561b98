#pragma once
#include <vector>

#include "media/Events.h"

union SDL_Event;

// Media-internal: the game controller the player uses. The first controller connected is
// taken; when it goes, the next one still connected takes its place. Only its buttons and
// its left stick become events; other controllers are left alone.
namespace media {
// Opens the window system's controller support (its mapping database, plus the player's own
// mappings in SDL_GAMECONTROLLERCONFIG, which it reads itself). A failure leaves the game
// without controllers, not without a window.
void StartControllers();
void StopControllers();
// Appends the events an SDL controller event makes (none for anything else).
void TranslateController(const SDL_Event& e, std::vector<TEvent>& out);
}  // namespace media
