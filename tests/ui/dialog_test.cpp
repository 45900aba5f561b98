/*
 * Drives the OK, Yes/No and text-entry dialogs with synthetic clicks, keys and window events on
 * top of MenuFolderFixture. The tests check how each dialog answers, how its transitions fade, dim
 * and slide, and how it takes Escape from the game while it is open. Each test opens a dialog and
 * feeds input through the fixture's Tap, Key or Emit. It then lets game->DoPeekEvent move those
 * events into the game's input and calls Manage once per logic update. The dialog reads input only
 * inside Manage, so that order matters. Results are read from Active, CloseResult, Transitioning
 * and the widgets the dialog owns.
 */
#include "MenuFolderFixture.h"
#include "media/HeadlessGraphics.h"
#include "media/KeyCodes.h"
#include "resources/Label.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogTextInput.h"
#include "ui/DialogYesNo.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"

namespace {
class DialogTest : public MenuFolderFixture {
protected:
    // Builds a dialog of the given type with the same caption and 300, sets its transition times,
    // dim, fade and slide, and starts it. With the defaults these are all zero, so Transitioning
    // is 0 straight after Start and the first Manage can already answer.
    template <typename Dialog>
    std::shared_ptr<Dialog> Open(int inMs = 0, int outMs = 0, float dim = 0, int fade = 0, int slide = 0) {
        auto dialog = std::make_shared<Dialog>();
        dialog->Init("Are you sure?", nullptr, 300);
        dialog->SetTransitions(inMs, outMs, dim, fade, slide, 0);
        dialog->Start();
        return dialog;
    }
    // A quick click on the named button, read by the dialog in one logic update.
    template <typename Dialog>
    void ClickOn(Dialog& dialog, const std::string& name) {
        // The assert stops the test and prints the missing name instead of tapping at a null
        // button.
        auto button = dialog.Menu->FindButton(name);
        ASSERT_TRUE(button) << name;
        // Taps 10 pixels inside the button's top-left corner, so the point lands inside the button
        // rather than on its edge.
        Tap(static_cast<int>(button->x) + 10, static_cast<int>(button->y) + 10);
        // Drops any button hits left in the game's input before the tap's events are read, so only
        // this tap counts in the update below.
        game->Input.ClearButtonHits();
        game->DoPeekEvent();
        dialog.Manage();
    }
};

// A screen holding a dialog, as the later menu screens will.
class DialogScreen : public TScreen {
public:
    explicit DialogScreen(TScreenContext& context) : TScreen(context) { name = "dialog"; }
    void Logic() override {
        // Manage runs only while the dialog is open, so a closed dialog can stay in the member and
        // simply gets no more updates.
        if (dialog && dialog->Active) dialog->Manage();
    }
    std::shared_ptr<TDialog> dialog;
};
}  // namespace

// Each case opens a fresh dialog, answers it with one click or one key in a single update, and
// expects it closed at once with the listed result. kind picks TDialogOK (0) or TDialogYesNo (1).
TEST_F(DialogTest, AnswersByButtonAndKey) {
    struct Case {
        const char* what;
        int kind;  // 0 OK, 1 Yes/No
        const char* button;
        int key;
        int result;
    } cases[] = {
        {"OK clicked", 0, "OK", 0, TDialog::RESULT_OK},
        {"OK by Enter", 0, nullptr, KEY_ENTER, TDialog::RESULT_OK},
        {"OK by Escape", 0, nullptr, KEY_ESCAPE, TDialog::RESULT_OK},
        {"Yes clicked", 1, "Yes", 0, TDialog::RESULT_YES},
        {"No clicked", 1, "No", 0, TDialog::RESULT_NO},
        {"No by Escape", 1, nullptr, KEY_ESCAPE, TDialog::RESULT_NO},
        {"a question's Enter answers No: the focus starts there", 1, nullptr, KEY_ENTER, TDialog::RESULT_NO},
        {"Space presses the focused No too", 1, nullptr, KEY_SPACE, TDialog::RESULT_NO},
    };
    for (const Case& c : cases) {
        std::shared_ptr<TDialog> dialog;
        if (c.kind == 0) dialog = Open<TDialogOK>();
        else dialog = Open<TDialogYesNo>();
        // No transition was asked for, so the dialog takes input straight after Start.
        EXPECT_EQ(dialog->Transitioning, 0) << c.what;
        if (c.button) {
            ClickOn(*dialog, c.button);
        } else {
            Key(c.key);
            game->DoPeekEvent();
            dialog->Manage();
        }
        EXPECT_EQ(dialog->Active, 0) << c.what;
        EXPECT_EQ(dialog->CloseResult, c.result) << c.what;
        // Clears the input between cases, so a key or click left over from one case cannot answer
        // the next dialog.
        game->Input.Clear();
    }
    auto dialog = Open<TDialogOK>();
    // With no out-transition, Close hands back the result at once; compare the next test, where
    // CloseResult stays RESULT_NONE while the out-transition runs.
    EXPECT_EQ(dialog->Close(TDialog::RESULT_OK), TDialog::RESULT_OK) << "without a transition it closes at once";
}

TEST_F(DialogTest, TransitionsFadeDimAndHoldTheButtons) {
    // Sets 500 ms in and out, dim 0.5 and fade on. The loop's comment counts the in-transition as
    // 100 ticks, so each Manage advances it 5 ms.
    auto dialog = Open<TDialogOK>(500, 500, 0.5f, 1);
    ASSERT_EQ(dialog->Transitioning, 1);
    for (int i = 0; i < 50; ++i) dialog->Manage();  // half of the 100 ticks
    ClickOn(*dialog, "OK");  // ignored while the box comes in
    EXPECT_EQ(dialog->Active, 1);
    const std::size_t before = media::CurrentFrameDraws().size();
    dialog->Draw();
    const auto draws = media::CurrentFrameDraws().subspan(before);
    ASSERT_FALSE(draws.empty());
    // draws[0] is the dialog's first draw of the frame, the darkened backdrop. Halfway in, its
    // alpha is dim 0.5 times progress 0.5, which gives 0.25 within 0.03.
    EXPECT_NEAR(draws[0].alpha, 0.5f * 0.5f, 0.03f) << "the screen behind darkens with the transition";
    EXPECT_NEAR(dialog->Caption->Alpha, 0.5f, 0.03f) << "the dialog fades in";
    // 60 more updates bring the total to 110, past the 100 ticks, so the box is fully in and the
    // click below is no longer ignored.
    for (int i = 0; i < 60; ++i) dialog->Manage();
    EXPECT_EQ(dialog->Transitioning, 0);
    EXPECT_EQ(dialog->Caption->Alpha, 1.0f);
    ClickOn(*dialog, "OK");
    // The click closes the dialog, but with an out-transition it stays Active and CloseResult
    // stays RESULT_NONE until the transition has run.
    EXPECT_EQ(dialog->Transitioning, 2) << "closing runs the out-transition";
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->CloseResult, TDialog::RESULT_NONE);
    // Gives up to 110 updates and stops as soon as the dialog is no longer Active.
    for (int i = 0; i < 110 && dialog->Active; ++i) dialog->Manage();
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(dialog->CloseResult, TDialog::RESULT_OK);
}

TEST_F(DialogTest, SlidesInFromTheRightAndLeavesTheSameWay) {
    auto dialog = std::make_shared<TDialogOK>();
    dialog->Init("Slide", nullptr, 300);
    // With SlideExtra = 40 the box starts 40 beyond the right edge of the 800-wide screen, so
    // OffsetX starts at 800 + 40 - x. Each update may only reduce it until it is 0 with the box
    // centred at (800 - w) / 2.
    dialog->SlideExtra = 40;
    dialog->SetTransitions(500, 500, 0, 0, TDialog::SLIDE_RIGHT, 0);
    dialog->Start();
    EXPECT_NEAR(dialog->OffsetX, 800 + 40 - dialog->x, 1.0f) << "starts beyond the right edge";
    float previous = dialog->OffsetX;
    for (int i = 0; i < 100; ++i) {
        dialog->Manage();
        EXPECT_LE(dialog->OffsetX, previous);
        previous = dialog->OffsetX;
    }
    EXPECT_EQ(dialog->OffsetX, 0.0f);
    EXPECT_EQ(dialog->x, (800 - dialog->w) / 2) << "centred";
    dialog->Close(TDialog::RESULT_OK);
    // After 99 of the 100 out ticks the box is not quite gone, yet it is already right of 700 - x,
    // so it has moved toward the right edge.
    for (int i = 0; i < 99; ++i) dialog->Manage();
    EXPECT_GT(dialog->OffsetX, 700 - dialog->x) << "leaves to the right";
}

TEST_F(DialogTest, EscapeBelongsToTheDialogWhileItIsOpen) {
    DialogScreen screen(*context);
    screen.PreStart();
    // IgnoreEscapeKey keeps the game's own Escape, which starts a fade as the last check shows,
    // from acting on an Escape the dialog answers. Starting the dialog sets it and closing clears
    // it.
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    screen.dialog = Open<TDialogYesNo>();
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    // The second argument is the key's character, 27 for Escape. Update runs a whole game update,
    // in which the screen's Logic manages the dialog.
    Key(KEY_ESCAPE, 27);
    Update();
    EXPECT_FALSE(game->Fading()) << "the application's own Escape stands aside";
    EXPECT_EQ(screen.dialog->CloseResult, TDialog::RESULT_NO);
    EXPECT_EQ(game->IgnoreEscapeKey, 0) << "and is back once the dialog has closed";
    Key(KEY_ESCAPE, 27);
    Update();
    EXPECT_TRUE(game->Fading());
}

TEST_F(DialogTest, ClosingTheWindowWithADialogOpenEndsTheProgram) {
    DialogScreen screen(*context);
    screen.PreStart();
    auto dialog = std::make_shared<TDialogTextInput>();
    dialog->Init("Name?", nullptr, 300);
    dialog->InitInput("", 12, 200);
    dialog->SetTransitions(300, 300, 0.5f, 1, 0, 0);
    dialog->Start();
    screen.dialog = dialog;
    // With FadeOnExit on and a dialog in its 300 ms transitions, a terminate event must still end
    // the loop. Update returning -1 counts as the program ending, and the 400-update cap turns a
    // hang into a failure.
    game->FadeOnExit = 1;
    Emit(EVENT_APPTERMINATE);
    int updates = 0;
    while (updates < 400 && Update() != -1) ++updates;
    EXPECT_EQ(game->InstantExit, 1);
    EXPECT_LT(updates, 400);
}

TEST_F(DialogTest, TextEntryChecksItsTextAndResumesAfterARefusal) {
    auto dialog = std::make_shared<TDialogTextInput>();
    dialog->Init("Your name?", nullptr, 300);
    dialog->InitInput("", 12, 200);
    // File-name-safe characters drop the ':' typed later. UppercaseFirstChar makes the typed
    // "taken" reach the check as "Taken", which the check refuses.
    dialog->TextInput->MakeCharsFileNameSafe();
    dialog->UppercaseFirstChar = 1;
    int checks = 0;
    // ErrorCheckFunc is asked about the text when Enter submits it. A negative return with a
    // message refuses the text and opens a DialogOK showing the message. A zero return lets the
    // dialog close.
    dialog->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
        ++checks;
        if (text != "Taken") return 0;
        message = "That name is taken.";
        return -1;
    };
    dialog->Start();
    // Emits every character, lets one DoPeekEvent move them all in, then gives the dialog one
    // Manage per character plus one. That is enough updates for every character and the final
    // Enter to be handled.
    auto type = [&](const std::string& text) {
        for (const char c : text) Emit(EVENT_KEYCHAR, static_cast<unsigned char>(c));
        game->DoPeekEvent();
        for (std::size_t i = 0; i < text.size() + 1; ++i) dialog->Manage();
    };
    type("taken\r");
    EXPECT_EQ(checks, 1);
    ASSERT_TRUE(dialog->DialogOK) << "the refusal is shown";
    EXPECT_EQ(dialog->Active, 1);
    Key(KEY_ENTER, 13);  // answers the refusal
    game->DoPeekEvent();
    dialog->Manage();
    EXPECT_FALSE(dialog->DialogOK);
    EXPECT_EQ(dialog->TextInput->Active, 1) << "typing resumes";
    // Five backspaces clear "Taken". Then "bo:b" loses its ':' and gets its first letter raised,
    // giving "Bob", and '\r' submits it.
    type("\b\b\b\b\bbo:b\r");
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(dialog->CloseResult, TDialog::RESULT_OK);
    EXPECT_EQ(dialog->TextInput->Text, "Bob");
    // BlockKeys back at 0 shows the dialog let go of the keyboard when it closed, after a refusal
    // here and after Cancel below.
    EXPECT_EQ(game->BlockKeys, 0);

    auto cancelled = std::make_shared<TDialogTextInput>();
    cancelled->Init("Your name?", nullptr, 300);
    cancelled->InitInput("", 12, 200);
    cancelled->Start();
    ClickOn(*cancelled, "Cancel");
    EXPECT_EQ(cancelled->CloseResult, TDialog::RESULT_CANCEL);
    EXPECT_EQ(game->BlockKeys, 0);
}

TEST_F(DialogTest, KeysWalkTheButtonsAndATypedSpaceStaysInTheName) {
    // Left from No is Yes; Enter presses it.
    auto question = Open<TDialogYesNo>();
    // The first Left only shows the ring on No, where the focus starts. The second Left moves it
    // to Yes, and Enter presses Yes.
    for (const int key : {KEY_LEFT, KEY_LEFT, KEY_ENTER}) {
        Key(key);
        game->DoPeekEvent();
        question->Manage();
    }
    EXPECT_EQ(question->CloseResult, TDialog::RESULT_YES);
    EXPECT_EQ(question->KeyFocus.FocusedName(), "YES");

    // In a name box Tab reaches Cancel and Enter then cancels, though the field sees the
    // Enter as well; a space typed before is text, not a press.
    auto prompt = std::make_shared<TDialogTextInput>();
    prompt->Init("Your name?", nullptr, 300);
    prompt->InitInput("", 12, 200);
    prompt->Start();
    // Moving the mouse hides the ring, so of the two Tabs below, the first only shows the ring and
    // the second moves it to Cancel.
    Emit(EVENT_MOUSEMOVE, 0, 5, 5);  // the mouse takes over: the first Tab only shows the ring
    // The space ends up in the text: while a name is typed, Space is left for typing instead of
    // pressing a button.
    for (const auto& [key, character] : {std::pair{KEY_A, 'a'}, std::pair{KEY_SPACE, ' '}, std::pair{KEY_B, 'b'}}) {
        Key(key, character);
        game->DoPeekEvent();
        prompt->Manage();
    }
    EXPECT_EQ(prompt->Active, 1);
    EXPECT_EQ(prompt->TextInput->Text, "a b");
    // Each Tab's character is 0, so nothing is typed. The Enter carries 13 and may reach the field
    // too, yet the focused Cancel decides the result.
    for (const auto& [key, character] : {std::pair{KEY_TAB, 0}, std::pair{KEY_TAB, 0}, std::pair{KEY_ENTER, 13}}) {
        Key(key, character);
        game->DoPeekEvent();
        prompt->Manage();
    }
    EXPECT_EQ(prompt->KeyFocus.FocusedName(), "CANCEL");
    EXPECT_EQ(prompt->CloseResult, TDialog::RESULT_CANCEL);
}
