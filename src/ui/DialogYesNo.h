#pragma once
#include "ui/Dialog.h"

// A question with "Yes" and "No"; Escape answers No.
class TDialogYesNo : public TDialog {
public:
    void MenuCreate() override;
    void SetupKeyFocus() override;  // on No
    int Manage() override;
};
