#pragma once
#include "media/Events.h"

// Media-internal: the polled input state takes in every emitted event.
namespace media {
void InputTakeEvent(const TEvent& event);
}  // namespace media
