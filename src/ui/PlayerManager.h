#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Dialog.h"

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;
class TProfile;

// The modal box in which the player picks who is playing, creates a new player or deletes
// one: a list of the players in the profiles folder (sorted, ignoring case) and the buttons
// "OK", "Create", "Delete" and "Cancel". It works on the folder only: a player exists
// exactly when "<name>.dat" does. What it needs from the application (the current profile,
// making a player current, remembering the choice) comes through the function fields.
class TPlayerManager : public TDialog {
public:
    int Limit = 10;  // most players; 0 or less: no limit
    int ButtonGap = 10;
    int BoxBorderH = 20, BoxBorderV = 20;
    int DimWhenShowingDialogs = 0;
    int UpperFirstChar = 1;
    int AutoAcceptAfterCreate = 1;
    std::string ProfileFolder;  // ends in "/"
    std::shared_ptr<TListBox> ListBox;

    std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string& message)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::function<std::shared_ptr<TDialogTextInput>(int withCancel)> EnterNamePromptFunc;
    std::shared_ptr<TDialogTextInput> EnterName;
    // Makes a new player current and writes its file.
    std::function<void(const std::string& name)> CreateProfileFunc;
    // The application's current profile (may be null).
    std::function<std::shared_ptr<TProfile>()> CurrentProfileFunc;
    // Remembers the chosen player for the next start (the settings file).
    std::function<void(const std::string& name)> ProfileChosenFunc;
    std::function<void(const std::string& name)> DeleteProfileUserFunction;

    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    // "{name}" stands for the player the question is about.
    std::string MessageConfirmDelete = "Delete {name}?";

    // The box on `picture` (none: a plain box) with the caption `text` in `font`, the list of
    // the players in `folder` and the current player highlighted.
    virtual void Create(const std::string& text, const std::shared_ptr<TGameImage>& picture,
                        const std::shared_ptr<TImageFont>& font, int limit, const std::string& folder);
    // Replaces the OK button's pictures.
    virtual void SetOKPictures(const std::string& name, const std::string& moName);
    // The limit message, or the name prompt. 1 when the prompt opened.
    virtual int CreateProfile();
    virtual void BoxSize();
    void MenuCreate() override;
    void SetupKeyFocus() override;  // Up and Down stay with the list
    virtual void FillList();
    virtual void HighlightCurrentPlayer();
    virtual void DeleteProfile();
    virtual void DeleteProfileCheck();
    // Makes the selected player current; 0 when none is selected.
    virtual int OKClick();
    // Closes; a deleted current player gives way to the first one listed.
    virtual int CancelClick();
    virtual void ClickSound();

    void Start() override;
    void CalcAll() override;
    // 0 while open, 1 when closed with OK, -1 with Cancel or Escape.
    int Manage() override;
    int Draw() override;
    void Kill() override;

private:
    // Loads `name` into the current profile, reset first so nothing of the last player stays.
    void Choose(const std::string& name);
    void ShowMessage(const std::string& message);
    // The delete question about `name`.
    std::string DeleteQuestion(const std::string& name) const;
    int ChildOpen() const;
};
