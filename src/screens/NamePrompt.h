#pragma once
#include <memory>
#include <string>

#include "ui/DialogTextInput.h"

class TAssets;
class TDialogOK;
class TDialogYesNo;
class TGameSound;
class TImageFont;
struct TScreenContext;

// The words the prompt says; "{limit}", "{count}" and "{char}" are filled in.
struct TNamePromptTexts {
    std::string Letters = "{count} of {limit} letters";
    std::string Full = "A name can have up to {limit} letters.";
    std::string Character = "\"{char}\" cannot be part of a name.";
    std::string Empty = "Please type a name first.";
    std::string Ending = "A name cannot end with a dot or a space.";
    std::string Exists = "A player with that name already exists.";
};

// The prompt for a new player's name, on its picture: the typed name in a dark box, how many
// letters it has of the most it may have, and an "OK" button (and "Cancel" when the player
// manager asks). A key the field cannot take (the name is full, or the character cannot be
// in a name) makes the field shake with a short sound and says why under it; a name the
// profiles folder could not keep, or that is already a player's, is refused with a message.
class TNamePrompt : public TDialogTextInput {
public:
    static constexpr int MAX_LETTERS = 15;  // the most a typed name may have

    explicit TNamePrompt(int withCancel) : WithCancel(withCancel) {}

    int WithCancel = 0;
    int TextOX = 85, TextOY = 190;  // the typed name from the picture's top left
    int MenuY = 392;                // the buttons' top from the picture's top
    TNamePromptTexts Texts;
    std::string Message;  // why the last key was refused; "" when it was taken
    std::shared_ptr<TGameSound> RefusedSound;
    std::shared_ptr<TImageFont> CountFont;  // the letter count and why a key was refused

    void MenuCreate() override;
    void SetLabelsXY() override;
    void MenuPosition() override;
    int Manage() override;
    void SetAlphas(float alpha) override;
    // The typed name could become a player (OK is enabled).
    bool NameAcceptable() const;

protected:
    void DrawContent() override;

private:
    void KeyRefused();
    int seenRefusals_ = 0;
    float shakeLeft_ = 0.0f;  // ticks of the field's shake still to go
};

// The prompt as the title screen and the player manager open it, its pictures, sound and
// fonts from the context's assets, its words from the context's text table. A typed name
// that is a player in the context's profiles folder already is refused.
std::shared_ptr<TNamePrompt> CreateNamePrompt(TScreenContext& context, int withCancel);
// -1 with the reason in `message` when `name` cannot become a player: it is empty, it ends in
// a dot or a space, or it is a player already (ignoring case); else 0.
int ProfileNameCheck(const std::string& profileFolder, const std::string& name, const TNamePromptTexts& texts,
                     std::string& message);
// A message box in dark red ink, for refusals, in a font from `assets`.
std::shared_ptr<TDialogOK> CreateNameErrorDialog(const TAssets& assets, const std::string& message);
// A question in the boxes' dark ink with "Yes" and "No", in a font from `assets`.
std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const TAssets& assets, const std::string& message);
