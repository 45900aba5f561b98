#include "ui/DialogYesNo.h"

#include "media/KeyCodes.h"
#include "ui/Menu.h"
#include "ui/WidgetHost.h"

void TDialogYesNo::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddQuick("Yes");
    Menu->AddQuick("No");
}

void TDialogYesNo::SetupKeyFocus() {
    TDialog::SetupKeyFocus();
    // Every question the game asks is "are you sure?" before something that cannot be
    // taken back: a stray Enter must not answer it.
    KeyFocus.Focus(*Menu, "No");
}

int TDialogYesNo::Manage() {
    if (!Active) return 0;
    const int result = ManageCore();
    if (!Active || Transitioning != 0) return result;
    if (Menu->Clicked("Yes")) Close(RESULT_YES);
    else if (Menu->Clicked("No") || Widgets().KeyHit(KEY_ESCAPE)) Close(RESULT_NO);
    return result;
}
