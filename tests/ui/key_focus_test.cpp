/*
 * Tests TKeyFocus, which moves a focus ring over buttons, sliders and stepper rows with the arrows
 * and Tab. It turns Enter or Space into a click on the focused control. The fixture lays out three
 * buttons in a row and runs each update in an owner's order: the focus manages first, each
 * button's Manage then reports Clicked, and the keys are flushed last. The ring stays hidden until
 * a key is pressed and hides again when the pointer moves.
 */
#include "WidgetFixture.h"
#include "media/KeyCodes.h"
#include "ui/Button.h"
#include "ui/KeyFocus.h"
#include "ui/Slider.h"

namespace {
// A row of three buttons 100 x 40 at y = 300, the last one the box's OK button, and the
// pointer parked away from them.
class KeyFocusTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto button = std::make_shared<TButton>();
            button->SetImages(Picture(100, 40), nullptr, nullptr);
            button->name = std::string(1, static_cast<char>('A' + i));
            button->MoveTo(100.0f + 150.0f * i, 300.0f);
            buttons.push_back(button);
            focus.AddButton(button);
        }
        // Marks C as the box's OK button, so Enter can press it before any ring is shown, as the
        // third test checks.
        buttons[2]->OKButton = 1;
        // Parks the pointer at (5, 5), away from the buttons, which start at x = 100, 250 and 400
        // on y = 300.
        Pointer(5, 5);
    }
    // One logic update: the focus first, then the buttons as their owner manages them.
    std::string Update(int key = 0) {
        if (key) Press(key);
        // The focus runs before the buttons, so their Manage in this same update reports the click
        // it made.
        focus.Manage();
        std::string clicked;
        for (const auto& button : buttons) {
            button->Manage();
            if (button->Clicked) clicked += button->name;
        }
        // Flushing ends the update, so a key pressed here does not carry into the next one.
        host.input.FlushKeys();
        return clicked;
    }

    std::vector<std::shared_ptr<TButton>> buttons;
    TKeyFocus focus;
};
}  // namespace

TEST_F(KeyFocusTest, TheFirstKeyShowsTheRingThenArrowsMoveItAndEnterPressesWhatItIsOn) {
    focus.Focus(buttons[0].get());
    EXPECT_FALSE(focus.Shown());
    EXPECT_EQ(Update(KEY_RIGHT), "");
    EXPECT_TRUE(focus.Shown());
    EXPECT_EQ(focus.FocusedName(), "A") << "the first key only shows where the focus is";
    Update(KEY_RIGHT);
    EXPECT_EQ(focus.FocusedName(), "B");
    EXPECT_EQ(Update(KEY_ENTER), "B") << "Enter presses the focused button, not the box's OK button";
    EXPECT_EQ(Update(KEY_SPACE), "B");
    // Shift is still down when Tab comes, so Tab moves back. The flush below lets Shift go, and
    // the next Tab moves forward.
    Press(KEY_LSHIFT);  // held through the Tab: back one
    Update(KEY_TAB);
    EXPECT_EQ(focus.FocusedName(), "A");
    host.input.FlushKeys();
    Update(KEY_TAB);
    EXPECT_EQ(focus.FocusedName(), "B");
}

TEST_F(KeyFocusTest, AMovingPointerHidesTheRingUntilTheNextKeyAndTheMouseStillClicks) {
    focus.Focus(buttons[0].get());
    Update(KEY_DOWN);
    ASSERT_TRUE(focus.Shown());
    // (150, 320) lies on button A, and just moving there hides the ring.
    Pointer(150, 320);
    EXPECT_FALSE(focus.Shown());
    // The same point with the button down gives a click on A.
    Pointer(150, 320, 0, 1);
    EXPECT_EQ(Update(), "A") << "the mouse clicks as ever";
    Pointer(150, 320);
    EXPECT_EQ(Update(KEY_RIGHT), "");
    EXPECT_EQ(focus.FocusedName(), "A") << "the key after the mouse shows the ring where it was";
}

TEST_F(KeyFocusTest, EnterBeforeAnyRingPressesTheDefaultAndSpaceCanBeLeftForTyping) {
    focus.Focus(buttons[2].get());
    // With no ring shown yet, Enter presses C, the OK button that also holds the focus.
    EXPECT_EQ(Update(KEY_ENTER), "C");
    focus.SpacePresses = false;
    buttons[2]->OKButtonUseSpace = 0;  // as under a name being typed
    // With SpacePresses off and OKButtonUseSpace 0, Space clicks nothing.
    EXPECT_EQ(Update(KEY_SPACE), "");
    // A focused button that goes away hands the focus to the first one still there.
    buttons[2]->Active = 0;
    Update();
    EXPECT_EQ(focus.FocusedName(), "A");
    // A button that only looks disabled and takes no clicks is stepped over.
    buttons[1]->Disabled = 1;
    buttons[1]->ClickDisabled = 0;
    Update(KEY_RIGHT);
    Update(KEY_RIGHT);
    EXPECT_EQ(focus.FocusedName(), "A") << "nothing else to go to";
}

TEST_F(KeyFocusTest, LeftAndRightWorkAFocusedSliderOrStepperAndNoFocusLeavesEnterAlone) {
    // Left and Right step the slider's value by 5, so 50 goes to 45, back to 50, then 55. Its
    // Manage reports each change once.
    auto slider = TSlider::CreateFromPictures(Picture(200, 20), Picture(16, 20), 300, 100, 10);
    slider->name = "S";
    slider->SetValue(50);
    auto row = std::make_shared<TSprite>();
    row->name = "R";
    row->x = 100;
    row->y = 400;
    row->w = 400;
    row->h = 40;
    TKeyFocus page;
    page.AddSlider(slider);
    // On the stepper row R, Left clicks A and Right clicks B, and Enter clicks B too, as the loop
    // below checks.
    page.AddStepper(row, buttons[0], buttons[1]);
    page.Focus(slider.get());
    // The first key only shows the ring, so the slider keeps 50 and its Manage reports nothing.
    Press(KEY_LEFT);
    page.Manage();  // shows the ring
    EXPECT_EQ(slider->Manage(), 0);
    for (const auto& [key, value] : {std::pair{KEY_LEFT, 45}, std::pair{KEY_RIGHT, 50}, std::pair{KEY_RIGHT, 55}}) {
        Press(key);
        page.Manage();
        EXPECT_EQ(slider->Value, value);
        EXPECT_EQ(slider->Manage(), 1) << "a key's change counts as set, once";
        EXPECT_EQ(slider->Manage(), 0);
    }
    slider->SetValue(100);
    // At 100, Right has nothing to change, so Manage reports 0.
    Press(KEY_RIGHT);
    page.Manage();
    EXPECT_EQ(slider->Manage(), 0) << "at the end nothing changes";
    // Down leaves the slider for the row below it.
    Press(KEY_DOWN);
    page.Manage();
    EXPECT_EQ(page.FocusedName(), "R");
    for (const auto& [key, pressed] : {std::pair{KEY_LEFT, "A"}, std::pair{KEY_RIGHT, "B"}, std::pair{KEY_ENTER, "B"}}) {
        Press(key);
        page.Manage();
        std::string clicked;
        for (const auto& button : buttons) {
            button->Manage();
            if (button->Clicked) clicked += button->name;
        }
        EXPECT_EQ(clicked, pressed);
    }
    // An empty focus has nothing to press, so Manage returns false and the Enter press stays
    // waiting for its owner's KeyHit.
    TKeyFocus empty;
    Press(KEY_ENTER);
    EXPECT_FALSE(empty.Manage());
    EXPECT_EQ(host.input.KeyHit(KEY_ENTER), 1) << "Enter is left for the owner";
}
