/*
 * Checks TInputSnapshot, which gathers raw events through Take into state read during one logic
 * update. That state covers key and button presses, held keys and buttons, the wheel and pointer,
 * and a bounded queue of typed characters. A game controller's buttons and left stick are turned
 * into presses of the keys that do the same job. BeginUpdate starts each update: key presses
 * nobody read survive it, while button hits and the wheel do not. Codes outside the tables leave
 * nothing pressed. A controller's held keys are dropped when it disconnects or when the keys are
 * flushed.
 */
#include <gtest/gtest.h>

#include "media/Events.h"
#include "media/PadCodes.h"
#include "ui/InputSnapshot.h"

TEST(InputSnapshot, APressIsReadOnceAndWaitsForItsReaderWhileHeldKeysStayHeld) {
    TInputSnapshot input;
    input.BeginUpdate();
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_SPACE));
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_SPACE));
    // KeyPresses only counts and does not take the presses, since KeyHit still finds one after the
    // update below.
    EXPECT_EQ(input.KeyPresses(KEY_SPACE), 2);
    input.BeginUpdate();  // nobody read it in the last update: it still waits
    EXPECT_EQ(input.FirstKeyHit(), -1) << "pressed twice is not pressed exactly once";
    EXPECT_EQ(input.KeyHit(KEY_SPACE), 1);
    EXPECT_EQ(input.KeyHit(KEY_SPACE), 0) << "the first reader took it";
    EXPECT_EQ(input.KeyDown(KEY_SPACE), 1);
    // PutBack returns a taken press, leaving exactly one press on Space, so FirstKeyHit now names
    // it.
    input.PutBack(KEY_SPACE);
    EXPECT_EQ(input.FirstKeyHit(), KEY_SPACE);
    input.Take(MakeEvent(EVENT_KEYUP, KEY_SPACE));
    EXPECT_EQ(input.KeyDown(KEY_SPACE), 0);

    // -1, KEY_COUNT and 100000 lie outside the key table. Events, PressKey, KeyHit and KeyDown all
    // leave them unpressed.
    for (const int code : {-1, KEY_COUNT, 100000}) {
        input.Take(MakeEvent(EVENT_KEYDOWN, code));
        input.PressKey(code);
        EXPECT_EQ(input.KeyHit(code), 0) << code;
        EXPECT_EQ(input.KeyDown(code), 0) << code;
    }
}

TEST(InputSnapshot, ClicksBelongToTheirUpdateAndANewPressStandsAlone) {
    TInputSnapshot input;
    input.BeginUpdate();
    input.Take(MakeEvent(EVENT_MOUSEMOVE, 0, 40, 50));
    // MOUSEDOWN's data is the button number. The later press of button 1 drops button 2's hit,
    // though button 2 stays held. A press and release of button 1 within one update still counts
    // as a hit but not as held.
    input.Take(MakeEvent(EVENT_MOUSEDOWN, 2));
    input.Take(MakeEvent(EVENT_MOUSEDOWN, 1));
    input.Take(MakeEvent(EVENT_MOUSEUP, 1));  // a quick tap: up again, still a press
    input.Take(MakeEvent(EVENT_MOUSEWHEEL, 3));
    EXPECT_EQ(input.ButtonHits(1), 1);
    EXPECT_EQ(input.ButtonHits(2), 0) << "the later press drops the earlier click";
    EXPECT_EQ(input.ButtonHeld(1), 0);
    EXPECT_EQ(input.ButtonHeld(2), 1);
    EXPECT_EQ(input.Wheel(), 3);
    // A new update forgets the hits and the wheel but keeps the held button and the pointer
    // position.
    input.BeginUpdate();
    EXPECT_EQ(input.ButtonsHit(), 0);
    EXPECT_EQ(input.Wheel(), 0);
    EXPECT_EQ(input.ButtonsHeld(), 1);
    EXPECT_EQ(input.PointerX(), 40);
    EXPECT_EQ(input.PointerY(), 50);
    // Button 9 is beyond the buttons tracked, so it adds no hit.
    input.Take(MakeEvent(EVENT_MOUSEDOWN, 9));  // no such button
    EXPECT_EQ(input.ButtonsHit(), 0);
    input.Clear();
    EXPECT_EQ(input.ButtonsHeld(), 0);
    EXPECT_EQ(input.PointerX(), 40) << "clearing the input leaves the pointer where it is";
}

TEST(InputSnapshot, TypedCharactersQueueAcrossUpdatesUpToTheBuffer) {
    TInputSnapshot input;
    // CHAR_CAPACITY + 10 characters arrive before one update, and only CHAR_CAPACITY are kept.
    // NextChar returns 0 once the queue is empty. FlushKeys also empties a character queued by
    // TypeChar.
    for (int i = 0; i < TInputSnapshot::CHAR_CAPACITY + 10; ++i) input.Take(MakeEvent(EVENT_KEYCHAR, 'a' + i % 26));
    input.BeginUpdate();
    int read = 0;
    while (input.NextChar() != 0) ++read;
    EXPECT_EQ(read, TInputSnapshot::CHAR_CAPACITY);
    input.TypeChar('z');
    input.FlushKeys();
    EXPECT_EQ(input.NextChar(), 0);
}

TEST(InputSnapshot, AltEnterCountsWhenEnterCameWithAltDown) {
    TInputSnapshot input;
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_ENTER));
    // An Enter with no Alt down is no Alt+Enter. Once Right Alt is down, the Enter counts even
    // after both keys are up again, and TakeAltEnter reports it only once.
    EXPECT_EQ(input.TakeAltEnter(), 0);
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_RALT));
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_ENTER));
    input.Take(MakeEvent(EVENT_KEYUP, KEY_ENTER));
    input.Take(MakeEvent(EVENT_KEYUP, KEY_RALT));
    EXPECT_EQ(input.TakeAltEnter(), 1) << "both keys up again before the update: still counted";
    EXPECT_EQ(input.TakeAltEnter(), 0);
}

namespace {
// Builds a controller event from its button or axis and, for an axis, its position.
TEvent Pad(int id, int data = 0, int value = 0) { return MakeEvent(id, data, value); }
}  // namespace

TEST(InputSnapshotPad, EachButtonPressesTheKeyThatDoesTheSameAndHoldsItWhileDown) {
    // Each controller button becomes a press of the key that does its job. That press is read once
    // with KeyHit and held until the button comes up. Some buttons share a key, for example A and
    // START both press Enter, and only START also counts in PadStartHits.
    const std::pair<int, int> cases[] = {
        {PAD_A, KEY_ENTER},      {PAD_B, KEY_ESCAPE},          {PAD_X, KEY_H},
        {PAD_Y, KEY_LSHIFT},     {PAD_BACK, KEY_ESCAPE},       {PAD_START, KEY_ENTER},
        {PAD_DPUP, KEY_UP},      {PAD_DPDOWN, KEY_DOWN},       {PAD_DPLEFT, KEY_LEFT},
        {PAD_DPRIGHT, KEY_RIGHT}, {PAD_LEFTSHOULDER, KEY_LSHIFT}, {PAD_RIGHTSHOULDER, KEY_LSHIFT},
    };
    for (const auto& [button, key] : cases) {
        SCOPED_TRACE(std::string(PadButtonName(button)));
        TInputSnapshot input;
        input.BeginUpdate();
        input.Take(Pad(EVENT_PADDOWN, button));
        EXPECT_EQ(input.FirstKeyHit(), key);
        EXPECT_EQ(input.KeyDown(key), 1);
        EXPECT_EQ(input.KeyHit(key), 1);
        EXPECT_EQ(input.KeyHit(key), 0) << "read once, like a key";
        input.Take(Pad(EVENT_PADUP, button));
        EXPECT_EQ(input.KeyDown(key), 0);
        EXPECT_EQ(input.PadStartHits(), button == PAD_START ? 1 : 0);
    }
    TInputSnapshot input;
    // Button codes outside the table and an axis at PAD_AXIS_COUNT are ignored, so no key hit
    // follows.
    for (const int bad : {-1, int(PAD_BUTTON_COUNT), 1 << 20}) input.Take(Pad(EVENT_PADDOWN, bad));
    input.Take(Pad(EVENT_PADAXIS, PAD_AXIS_COUNT, -32768));
    EXPECT_FALSE(input.AnyKeyHit());
}

TEST(InputSnapshotPad, TheStickPressesAnArrowOnlyPastItsDeadZoneAndLetsGoWithinIt) {
    // Each row: the values the left stick's x goes through, and the Left/Right presses and
    // holds after the last one.
    struct Case {
        const char* what;
        std::vector<int> values;
        int leftHits, rightHits, leftDown, rightDown;
    };
    // By the rows, a push of 16000 presses the arrow and 15999 does not. Once pressed, 12000 and
    // 9000 keep the arrow held while 8000 lets go. The release point therefore sits below the
    // press point, so a wobble near the edge stays one press.
    const Case cases[] = {
        {"a stick resting off centre", {6000, -9000, 15999}, 0, 0, 0, 0},
        {"pushed right", {16000}, 0, 1, 0, 1},
        {"pushed left to the end", {-32768}, 1, 0, 1, 0},
        {"wobbling near the edge is one press", {20000, 12000, 20000, 9000}, 0, 1, 0, 1},
        {"back within the dead zone lets go", {20000, 8000}, 0, 1, 0, 0},
        {"let go and pushed again is two presses", {20000, 0, 20000}, 0, 2, 0, 1},
        {"flicked across in one move", {20000, -20000}, 1, 1, 1, 0},
        {"a value beyond the stick's reach is its end", {1 << 30}, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TInputSnapshot input;
        for (const int value : c.values) input.Take(Pad(EVENT_PADAXIS, PAD_LEFTX, value));
        // A stick that only wandered inside its dead zone changed nothing the game answers.
        EXPECT_EQ(input.Pad().Changes() == 0, c.leftHits + c.rightHits == 0);
        EXPECT_EQ(input.KeyPresses(KEY_LEFT), c.leftHits);
        EXPECT_EQ(input.KeyPresses(KEY_RIGHT), c.rightHits);
        EXPECT_EQ(input.KeyDown(KEY_LEFT), c.leftDown);
        EXPECT_EQ(input.KeyDown(KEY_RIGHT), c.rightDown);
        EXPECT_EQ(input.KeyPresses(KEY_UP) + input.KeyPresses(KEY_DOWN), 0) << "x moves only left and right";
    }
    // The stick and the D-pad press the same Up key. The D-pad joining does not press it again,
    // and the key stays held while the D-pad holds it after the stick returns to centre.
    TInputSnapshot input;
    input.Take(Pad(EVENT_PADAXIS, PAD_LEFTY, -30000));
    EXPECT_EQ(input.KeyHit(KEY_UP), 1);
    input.Take(Pad(EVENT_PADDOWN, PAD_DPUP));
    EXPECT_EQ(input.KeyHit(KEY_UP), 0) << "the D-pad joining the held stick is no new press";
    input.Take(Pad(EVENT_PADAXIS, PAD_LEFTY, 0));
    EXPECT_EQ(input.KeyDown(KEY_UP), 1) << "the D-pad still holds it";
}

// RepeatHeldPad takes the current time in ms and repeats a held controller direction. The first
// repeat comes after 400 ms held and the next after 120 ms more. After a 5000 ms gap it adds a
// single press instead of catching up.
TEST(InputSnapshotPad, AHeldDirectionRepeatsLikeAHeldKeyWithoutABurstAfterAStall) {
    TInputSnapshot input;
    input.Take(Pad(EVENT_PADDOWN, PAD_DPRIGHT));
    std::uint32_t now = 1000;
    int presses = 0;
    auto update = [&](std::uint32_t ms) {
        now += ms;
        input.BeginUpdate();
        input.RepeatHeldPad(now);
        presses += input.KeyPresses(KEY_RIGHT);
        // Takes the press each update as a reader would, so the next update's count holds only new
        // presses.
        input.KeyHit(KEY_RIGHT);
    };
    update(0);
    EXPECT_EQ(presses, 1) << "the press itself";
    for (int i = 0; i < 79; ++i) update(5);  // 395 ms: not yet
    EXPECT_EQ(presses, 1);
    update(5);  // 400 ms
    EXPECT_EQ(presses, 2);
    for (int i = 0; i < 24; ++i) update(5);  // 120 ms later
    EXPECT_EQ(presses, 3);
    update(5000);  // a long stall (a slow frame, a pause)
    EXPECT_EQ(presses, 4) << "one repeat, not forty";
    // Once the button is up, even a 1000 ms gap repeats nothing.
    input.Take(Pad(EVENT_PADUP, PAD_DPRIGHT));
    update(1000);
    EXPECT_EQ(presses, 4);
}

// A connect event's extra text becomes the controller's name. Disconnecting drops every key the
// controller held, both Y's Shift and the stick's Left, and TakePadLost reports the loss once. A
// second disconnect with nothing connected reports nothing.
TEST(InputSnapshotPad, ConnectingNamesItAndLosingItIsToldOnceAndLetsGoOfItsKeys) {
    TInputSnapshot input;
    EXPECT_FALSE(input.Pad().Connected());
    TEvent connected = Pad(EVENT_PADCONNECT);
    connected.extra = "Two-stick pad";
    input.Take(connected);
    EXPECT_TRUE(input.Pad().Connected());
    EXPECT_EQ(input.Pad().Name(), "Two-stick pad");
    input.Take(Pad(EVENT_PADDOWN, PAD_Y));
    input.Take(Pad(EVENT_PADAXIS, PAD_LEFTX, -30000));
    EXPECT_EQ(input.KeyDown(KEY_LSHIFT), 1);
    EXPECT_FALSE(input.TakePadLost());
    input.Take(Pad(EVENT_PADDISCONNECT));
    EXPECT_FALSE(input.Pad().Connected());
    EXPECT_EQ(input.KeyDown(KEY_LSHIFT), 0) << "its release will never come";
    EXPECT_EQ(input.KeyDown(KEY_LEFT), 0);
    EXPECT_TRUE(input.TakePadLost());
    EXPECT_FALSE(input.TakePadLost());
    input.Take(Pad(EVENT_PADDISCONNECT));
    EXPECT_FALSE(input.TakePadLost()) << "nothing was connected to lose";

    // Flushing the keys lets go of the controller's too; a key held on the keyboard and the
    // controller stays held while either holds it.
    input.Take(Pad(EVENT_PADDOWN, PAD_A));
    // Enter is held by both the keyboard and PAD_A here, so PAD_A going up leaves it held.
    // FlushKeys then drops it, even with PAD_A down again.
    input.Take(MakeEvent(EVENT_KEYDOWN, KEY_ENTER));
    input.Take(Pad(EVENT_PADUP, PAD_A));
    EXPECT_EQ(input.KeyDown(KEY_ENTER), 1);
    input.Take(Pad(EVENT_PADDOWN, PAD_A));
    input.FlushKeys();
    EXPECT_EQ(input.KeyDown(KEY_ENTER), 0);
}
