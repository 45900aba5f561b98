#pragma once

// Framework-wide text state read by every text drawing routine.
extern float TextShadowX, TextShadowY;  // shadow offset in pixels
extern float TextShadowAlpha;           // shadow opacity, times TextAlpha
extern float TextAlpha;                 // alpha restored after a shadow pass
