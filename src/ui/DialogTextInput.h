#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Dialog.h"

class TDialogOK;
class TTextInput;

// A question with a typing field, "OK" and "Cancel". Enter acts as OK and Escape as
// Cancel. An entry can be checked before it is taken: a refusal shows its message in an
// OK box and typing resumes once that box is answered.
class TDialogTextInput : public TDialog {
public:
    std::shared_ptr<TTextInput> TextInput;
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 12, BoxBorderV = 6;
    float FieldShakeX = 0.0f;  // the field's sideways shake (a refused key), in pixels
    int AllowNull = 0;
    int UppercaseFirstChar = 0;
    // Returns -1 and fills `message` to refuse the text.
    std::function<int(const std::string& text, std::string& message)> ErrorCheckFunc;
    // Makes the box that shows a refusal; a plain OK box when not set.
    std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;  // the refusal being shown
    // A result of 0 or less keeps the dialog open.
    std::function<int(TDialogTextInput& dialog)> OKClickedFunc;

    // The field takes at most maxLength characters; fieldWidth is its width in pixels.
    virtual void InitInput(const std::string& text, int maxLength, int fieldWidth);
    void MenuCreate() override;
    void SetupKeyFocus() override;
    void SetLabelsXY() override;
    int Manage() override;
    // The box, and over it, dimmed, the refusal being shown.
    int Draw() override;
    void Kill() override;
    void Start() override;

protected:
    int ContentHeight() const override;
    int ContentWidth() const override { return fieldWidth_ + 2 * BoxBorderH; }
    void DrawContent() override;

private:
    void TryOK();
    int fieldWidth_ = 240;
};
