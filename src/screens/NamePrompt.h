#pragma once
#include <memory>
#include <string>

#include "ui/DialogTextInput.h"

class TDialogOK;
class TDialogYesNo;

// The prompt for a new player's name, on its picture: the typed name in a dark box and an
// "OK" button (and "Cancel" when the player manager asks). A name the profiles folder could
// not keep (blank, "." or "..", ending in a blank or a dot) leaves OK dimmed and refused; a
// name that is already a player's is refused with a message.
class TNamePrompt : public TDialogTextInput {
public:
    explicit TNamePrompt(int withCancel) : WithCancel(withCancel) {}

    int WithCancel = 0;
    int TextOX = 85, TextOY = 190;  // the typed name from the picture's top left
    int MenuY = 392;                // the buttons' top from the picture's top

    void MenuCreate() override;
    void SetLabelsXY() override;
    void MenuPosition() override;
    int Manage() override;
    void SetAlphas(float alpha) override;
    // The typed name could become a player (OK is enabled).
    bool NameAcceptable() const;
};

// The prompt as the title screen and the player manager open it. A typed name that is a
// player in `profileFolder` already is refused with `existsMessage`.
std::shared_ptr<TNamePrompt> CreateNamePrompt(int withCancel, const std::string& profileFolder,
                                              const std::string& existsMessage);
// -1 with `existsMessage` in `message` when `name` is a player already (ignoring case), else 0.
int ProfileNameCheck(const std::string& profileFolder, const std::string& name, const std::string& existsMessage,
                     std::string& message);
// A message box in red, for refusals.
std::shared_ptr<TDialogOK> CreateNameErrorDialog(const std::string& message);
// A question in white with "Yes" and "No".
std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const std::string& message);
