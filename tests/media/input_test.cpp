/*
 * Tests polled input and the event queue on the headless backend. Each event built by Emit goes
 * through EmitEvent, which updates the key, character and mouse tables, calls the hooks and queues
 * the event for PollEvent. Before each fixture test the backend is reinitialised and events, keys
 * and mouse are flushed, so no state carries over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/KeyCodes.h"
#include "media/Platform.h"

namespace {
void Emit(int id, int data) {
    TEvent event;
    event.id = id;
    event.data = data;
    EmitEvent(event);
}
}  // namespace

class PolledInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        MediaInit(MediaBackend::Headless);
        FlushEvents();
        FlushKeys();
        FlushMouse();
    }
};

TEST_F(PolledInputTest, KeyHitsCountPressesAndReadingClearsThem) {
    Emit(EVENT_KEYDOWN, KEY_A);
    Emit(EVENT_KEYUP, KEY_A);
    Emit(EVENT_KEYDOWN, KEY_A);
    // The last event for the key was a press, so it reads as held. The two presses count as two
    // hits, and reading KeyHit returns that count and resets it.
    EXPECT_EQ(KeyDown(KEY_A), 1);
    EXPECT_EQ(KeyHit(KEY_A), 2);
    EXPECT_EQ(KeyHit(KEY_A), 0);
    Emit(EVENT_KEYDOWN, 256);  // beyond the table: ignored, never indexed
    Emit(EVENT_KEYDOWN, -1);
    // Out-of-range codes also read as 0.
    EXPECT_EQ(KeyHit(256), 0);
    EXPECT_EQ(KeyDown(-1), 0);
}

TEST_F(PolledInputTest, TypedCharactersQueueUpTo256) {
    for (int i = 0; i < 300; ++i) Emit(EVENT_KEYCHAR, 'a' + i % 26);
    int count = 0;
    while (GetChar()) ++count;
    EXPECT_EQ(count, 256);  // the rest were dropped
    // Once the queue has room again, characters beyond one byte pass through whole.
    Emit(EVENT_KEYCHAR, 0x263A);
    EXPECT_EQ(GetChar(), 0x263A);
}

TEST_F(PolledInputTest, MouseButtonsAndWheel) {
    Emit(EVENT_MOUSEDOWN, 1);
    Emit(EVENT_MOUSEDOWN, 3);
    Emit(EVENT_MOUSEUP, 3);
    Emit(EVENT_MOUSEWHEEL, -2);
    Emit(EVENT_MOUSEDOWN, 9);  // no such button
    // Button 3 was pressed and released: it is no longer down, but its hit remains.
    EXPECT_EQ(MouseDown(1), 1);
    EXPECT_EQ(MouseDown(3), 0);
    EXPECT_EQ(MouseHit(3), 1);
    // MouseZ adds up wheel movement: one step of -2 gives -2.
    EXPECT_EQ(MouseZ(), -2);
    FlushMouse();
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(MouseHit(1), 0);
}

TEST_F(PolledInputTest, WheelPositionHoldsAtTheEndsOfItsRange) {
    const int big = std::numeric_limits<int>::max() - 5;
    Emit(EVENT_MOUSEWHEEL, big);
    Emit(EVENT_MOUSEWHEEL, big);
    // Adding near the maximum twice holds at INT_MAX instead of wrapping around.
    EXPECT_EQ(MouseZ(), std::numeric_limits<int>::max());
    Emit(EVENT_MOUSEWHEEL, -3);
    EXPECT_EQ(MouseZ(), std::numeric_limits<int>::max() - 3);
    FlushMouse();
    Emit(EVENT_MOUSEWHEEL, std::numeric_limits<int>::min());
    Emit(EVENT_MOUSEWHEEL, -1);
    // Adding -1 to the minimum holds at INT_MIN.
    EXPECT_EQ(MouseZ(), std::numeric_limits<int>::min());
}

TEST(Events, NamesAndQueueOrder) {
    MediaInit(MediaBackend::Headless);
    FlushEvents();
    EXPECT_EQ(EventName(EVENT_APPTERMINATE), "AppTerminate");
    EXPECT_EQ(EventName(EVENT_APPSUSPEND), "AppSuspend");
    // An unknown id gets a name that includes the id.
    EXPECT_EQ(EventName(77), "Unknown Event, id=77");
    int seen = 0;
    const int hook = AddEventHook([&](const TEvent&) { ++seen; });
    Emit(EVENT_KEYDOWN, KEY_B);
    Emit(EVENT_APPRESUME, 0);
    RemoveEventHook(hook);
    // The hook ran once per event, when the event was emitted and before it was removed.
    EXPECT_EQ(seen, 2);
    // PeekEvent shows the oldest event without taking it. PollEvent then takes events first in,
    // first out, and CurrentEvent gives the one last polled.
    EXPECT_EQ(PeekEvent(), EVENT_KEYDOWN);
    EXPECT_EQ(PollEvent(), EVENT_KEYDOWN);
    EXPECT_EQ(CurrentEvent().data, KEY_B);
    EXPECT_EQ(PollEvent(), EVENT_APPRESUME);
    EXPECT_EQ(PollEvent(), EVENT_NONE);
}

TEST_F(PolledInputTest, MouseReadsInVirtualUnits) {
    Graphics(1600, 1200, 0, 60);
    SetVirtualResolution(800, 600);
    TEvent move;
    move.id = EVENT_MOUSEMOVE;
    move.x = 400;
    move.y = 300;
    EmitEvent(move);
    // Showing 1600 x 1200 as 800 x 600 halves coordinates, so 400, 300 becomes 200, 150.
    EXPECT_EQ(MouseX(), 200);
    EXPECT_EQ(MouseY(), 150);
    EndGraphics();
}
