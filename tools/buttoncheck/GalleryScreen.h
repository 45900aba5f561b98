#pragma once
#include <memory>
#include <string>

#include "app/Screen.h"

class TDialog;
class TListBox;
class TSlider;
class TTextInput;

// Every widget on one screen, reached as a player reaches them: a menu whose buttons open
// each kind of dialog, a list of names, a slider and a typing field. What they hold is
// summed up in the run's trace, so scripted runs can check it.
class TGalleryScreen : public TScreen {
public:
    explicit TGalleryScreen(TScreenContext& context);
    void Load() override;
    void Logic() override;
    void Draw() override;
    void Kill() override;
    std::string TraceSummary() const override;

private:
    void Open(const std::shared_ptr<TDialog>& dialog);
    void DrawStatus() const;

    std::shared_ptr<TListBox> names_;
    std::shared_ptr<TSlider> slider_;
    std::shared_ptr<TTextInput> field_;
    std::shared_ptr<TDialog> dialog_;
    std::string lastAnswer_ = "none";
    std::string lastName_;
    int doubleClicks_ = 0;
    std::string finalSummary_;
};
