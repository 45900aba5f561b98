#pragma once
#include "media/Events.h"

// Media-internal: the polled input state takes in every emitted event, and the graphics
// back-end tells it how physical pointer pixels map onto virtual units.
namespace media {
void InputTakeEvent(const TEvent& event);
void SetMouseScale(float x, float y);
}  // namespace media
