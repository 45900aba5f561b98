#pragma once
#include "ui/Dialog.h"

// A message with one "OK" button; Enter, Space or Escape also answer it.
class TDialogOK : public TDialog {
public:
    void MenuCreate() override;
    int Manage() override;
};
