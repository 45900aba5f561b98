#include <gtest/gtest.h>

#include "media/Events.h"
#include "ui/InputSnapshot.h"

namespace {
TEvent Event(int id, int data = 0, int x = 0, int y = 0) {
    TEvent event;
    event.id = id;
    event.data = data;
    event.x = x;
    event.y = y;
    return event;
}
}  // namespace

TEST(InputSnapshot, APressIsReadOnceAndWaitsForItsReaderWhileHeldKeysStayHeld) {
    TInputSnapshot input;
    input.BeginUpdate();
    input.Take(Event(EVENT_KEYDOWN, KEY_SPACE));
    input.Take(Event(EVENT_KEYDOWN, KEY_SPACE));
    EXPECT_EQ(input.KeyPresses(KEY_SPACE), 2);
    input.BeginUpdate();  // nobody read it in the last update: it still waits
    EXPECT_EQ(input.FirstKeyHit(), -1) << "pressed twice is not pressed exactly once";
    EXPECT_EQ(input.KeyHit(KEY_SPACE), 1);
    EXPECT_EQ(input.KeyHit(KEY_SPACE), 0) << "the first reader took it";
    EXPECT_EQ(input.KeyDown(KEY_SPACE), 1);
    input.PutBack(KEY_SPACE);
    EXPECT_EQ(input.FirstKeyHit(), KEY_SPACE);
    input.Take(Event(EVENT_KEYUP, KEY_SPACE));
    EXPECT_EQ(input.KeyDown(KEY_SPACE), 0);

    for (const int code : {-1, KEY_COUNT, 100000}) {
        input.Take(Event(EVENT_KEYDOWN, code));
        input.PressKey(code);
        EXPECT_EQ(input.KeyHit(code), 0) << code;
        EXPECT_EQ(input.KeyDown(code), 0) << code;
    }
}

TEST(InputSnapshot, ClicksBelongToTheirUpdateAndANewPressStandsAlone) {
    TInputSnapshot input;
    input.BeginUpdate();
    input.Take(Event(EVENT_MOUSEMOVE, 0, 40, 50));
    input.Take(Event(EVENT_MOUSEDOWN, 2));
    input.Take(Event(EVENT_MOUSEDOWN, 1));
    input.Take(Event(EVENT_MOUSEUP, 1));  // a quick tap: up again, still a press
    input.Take(Event(EVENT_MOUSEWHEEL, 3));
    EXPECT_EQ(input.ButtonHits(1), 1);
    EXPECT_EQ(input.ButtonHits(2), 0) << "the later press drops the earlier click";
    EXPECT_EQ(input.ButtonHeld(1), 0);
    EXPECT_EQ(input.ButtonHeld(2), 1);
    EXPECT_EQ(input.Wheel(), 3);
    input.BeginUpdate();
    EXPECT_EQ(input.ButtonsHit(), 0);
    EXPECT_EQ(input.Wheel(), 0);
    EXPECT_EQ(input.ButtonsHeld(), 1);
    EXPECT_EQ(input.PointerX(), 40);
    EXPECT_EQ(input.PointerY(), 50);
    input.Take(Event(EVENT_MOUSEDOWN, 9));  // no such button
    EXPECT_EQ(input.ButtonsHit(), 0);
    input.Clear();
    EXPECT_EQ(input.ButtonsHeld(), 0);
    EXPECT_EQ(input.PointerX(), 40) << "clearing the input leaves the pointer where it is";
}

TEST(InputSnapshot, TypedCharactersQueueAcrossUpdatesUpToTheBuffer) {
    TInputSnapshot input;
    for (int i = 0; i < TInputSnapshot::CHAR_CAPACITY + 10; ++i) input.Take(Event(EVENT_KEYCHAR, 'a' + i % 26));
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
    input.Take(Event(EVENT_KEYDOWN, KEY_ENTER));
    EXPECT_EQ(input.TakeAltEnter(), 0);
    input.Take(Event(EVENT_KEYDOWN, KEY_RALT));
    input.Take(Event(EVENT_KEYDOWN, KEY_ENTER));
    input.Take(Event(EVENT_KEYUP, KEY_ENTER));
    input.Take(Event(EVENT_KEYUP, KEY_RALT));
    EXPECT_EQ(input.TakeAltEnter(), 1) << "both keys up again before the update: still counted";
    EXPECT_EQ(input.TakeAltEnter(), 0);
}
