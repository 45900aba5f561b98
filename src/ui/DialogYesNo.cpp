#include "ui/DialogYesNo.h"

#include "media/KeyCodes.h"
#include "ui/Menu.h"
#include "ui/WidgetHost.h"

void TDialogYesNo::MenuCreate() {
    TDialog::MenuCreate();
    Menu->AddQuick("Yes");
    Menu->AddQuick("No");
}

int TDialogYesNo::Manage() {
    if (!Active) return 0;
    const int result = ManageCore();
    if (!Active || Transitioning != 0) return result;
    if (Menu->Clicked("Yes")) Close(RESULT_YES);
    else if (Menu->Clicked("No") || Widgets().KeyHit(KEY_ESCAPE)) Close(RESULT_NO);
    return result;
}
