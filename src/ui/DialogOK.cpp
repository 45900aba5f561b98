/*
 * Gives the plain dialog a single OK button and closes it with RESULT_OK when that button is
 * clicked or Escape is hit.
 */
#include "ui/DialogOK.h"

#include "media/KeyCodes.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/WidgetHost.h"

void TDialogOK::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddQuick("OK")->OKButton = 1;
}

int TDialogOK::Manage() {
    if (!Active) return 0;
    const int result = ManageCore();
    if (!Active || Transitioning != 0) return result;
    if (Menu->Clicked("OK") || Widgets().KeyHit(KEY_ESCAPE)) Close(RESULT_OK);
    return result;
}
