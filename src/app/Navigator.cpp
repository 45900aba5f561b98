/*
 * GoTo names the destination and starts a fade of leave.fades standard lengths, while
 * FadeToDestination fades toward whatever was named before.
 */
#include "app/Navigator.h"

#include "app/GameFade.h"
#include "app/Globals.h"

void TNavigator::GoTo(TScreen* screen, TLeaving leave) {
    SetDestination(screen);
    fade_.Init(static_cast<float>(leave.fades * StandardFadeLength), 1, leave.fadeMusic ? music_ : nullptr,
               leave.animate ? 1 : 0, 0, nullptr);
}

void TNavigator::FadeToDestination(float lengthMs, bool fadeMusic) {
    fade_.Init(lengthMs, 1, fadeMusic ? music_ : nullptr, 1, 0, nullptr);
}
