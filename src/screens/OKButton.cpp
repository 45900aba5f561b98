/*
 * Builds the OK button from its menu-path pictures, flags it as the OK button, and places it using
 * the size those pictures give.
 */
#include "screens/OKButton.h"

#include "app/Globals.h"
#include "ui/Button.h"

std::shared_ptr<TButton> MakeOKButton(float dx, float dy) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load("OK", "OKMO", "buttonMO", "buttonclick");
    button->OKButton = 1;
    button->MoveTo((ScreenWidth - button->w) / 2.0f + dx, ScreenHeight - 15 - button->h + dy);
    return button;
}
