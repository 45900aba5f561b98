/*
 * Tests ParseReplay against recorded-run text. A header line comes first; after it, lines set the
 * seed, start time and frame limit, and "e" lines add events (pump, code, data, x, y, mods, then
 * for pad connects an optional name). "w" lines give focus answers, "d" lines give 16-digit hex
 * digests, and "f" lines close the current step with its elapsed milliseconds. Out-of-range or
 * malformed lines are refused with an error that names the line. The tests also check that
 * ReplayPadName always produces a name that ReplayPadNameFits accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplayFile.h"

namespace {
const std::string kHeader = "quellmarch-replay 1\n";
}

TEST(ReplayFile, ReadsSeedStartLimitEventsAndFrames) {
    ReplayScript script;
    std::string error;
    const std::string text = kHeader +
                             "seed -42\r\nstart 4294967295\nframes 3\n\n"
                             "e 0 1027 0 400 -320 0\ne 1 1028 -65536 0 0 0\nf 17\nf 0\ne 2 513 27 0 0 2\n";
    ASSERT_TRUE(ParseReplay(text, script, error)) << error;
    EXPECT_TRUE(script.seedGiven);
    EXPECT_EQ(script.seed, -42);
    // 4294967295 is the largest accepted start; the refusal cases show 4294967296 rejected.
    EXPECT_EQ(script.start, 4294967295u);
    EXPECT_EQ(script.frames, 3);
    ASSERT_EQ(script.steps.size(), 3u);
    ASSERT_EQ(script.steps[0].events.size(), 2u);
    // The fields after "e" are pump, code, data, x, y and mods, so -320 is the y of the first
    // event.
    EXPECT_EQ(script.steps[0].events[0].event.y, -320);
    EXPECT_EQ(script.steps[0].events[1].pump, 1);
    EXPECT_EQ(script.steps[0].events[1].event.data, -65536);
    EXPECT_TRUE(script.steps[0].complete);
    // "f 17" closes step 0 with its two events and its elapsed time of 17 ms. "f 0" then closes
    // step 1, which has no events.
    EXPECT_EQ(script.steps[0].elapsedMs, 17u);
    EXPECT_TRUE(script.steps[1].events.empty());
    // The frame in which the recorded run ended has its events but no end.
    EXPECT_FALSE(script.steps[2].complete);
    EXPECT_EQ(script.steps[2].events[0].event.mods, 2);
}

TEST(ReplayFile, ReadsDigestsAndFocusAnswersIntoTheirFrames) {
    ReplayScript script;
    std::string error;
    // Each "f" closes a step and opens the next, so the last "f 16" leaves an empty fourth step
    // open: four steps in all.
    const std::string text = kHeader + "f 16\nw 3 1\nd 00000000000000ff\nf 17\nw 0 0\nd FFFFFFFFFFFFFFFF\nf 16\n";
    ASSERT_TRUE(ParseReplay(text, script, error)) << error;
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_FALSE(script.steps[0].digestGiven);
    EXPECT_TRUE(script.steps[0].focus.empty());
    ASSERT_TRUE(script.steps[1].digestGiven);
    EXPECT_EQ(script.steps[1].digest, 0xffu);
    EXPECT_EQ(script.steps[1].digestLine, 4);  // for the message that names where a replay parted
    ASSERT_EQ(script.steps[1].focus.size(), 1u);
    EXPECT_EQ(script.steps[1].focus[0].pump, 3);
    EXPECT_TRUE(script.steps[1].focus[0].focused);
    // Upper-case hex digits are read as well as lower case.
    EXPECT_EQ(script.steps[2].digest, 0xffffffffffffffffu);
    EXPECT_FALSE(script.steps[2].focus[0].focused);
}

TEST(ReplayFile, RefusesValuesNoRealRunProduces) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"two wheel steps that would overflow the wheel sum", "e 0 1028 2000000000 0 0 0\n"},
        {"wheel steps beyond any window system", "e 0 1028 -65537 0 0 0\n"},
        {"pointer far outside any display", "e 0 1027 0 1048577 0 0\n"},
        {"negative pump", "e -1 513 27 0 0 0\n"},
        {"negative frame time", "f -1\n"},
        {"frame time beyond the clock", "f 4294967296\n"},
        {"start beyond the clock", "start 4294967296\n"},
        {"negative frame limit", "frames -5\n"},
        {"seed beyond int", "seed 2147483648\n"},
        {"number with trailing letters", "f 16x\n"},
        {"words after the values", "f 16 17\n"},
        {"an event cut short", "e 0 513 27\n"},
        {"an unknown line", "wait 5\n"},
        {"hexadecimal", "f 0x10\n"},
        {"a digest cut short", "d 00ff\n"},
        {"a digest with a sign", "d -00000000000000f\n"},
        {"a digest that is not hexadecimal", "d 000000000000000g\n"},
        {"a focus answer other than 0 or 1", "w 0 2\n"},
        {"a focus answer without its pump", "w 1\n"},
        {"a controller button outside the table", "e 0 262145 12 0 0 0\n"},
        {"a negative controller button", "e 0 262146 -1 0 0 0\n"},
        {"a stick axis outside the table", "e 0 262147 2 0 0 0\n"},
        {"a stick beyond its reach", "e 0 262147 0 32768 0 0\n"},
        {"a controller name too long for one line", "e 0 262148 0 0 0 0 " + std::string(81, 'x') + "\n"},
        {"a controller name with a control character", "e 0 262148 0 0 0 0 Pad\x1b[2J\n"},
    };
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        ReplayScript script;
        std::string error;
        EXPECT_FALSE(ParseReplay(kHeader + "f 16\n" + line, script, error));
        EXPECT_EQ(error, "line 3: cannot read '" + line.substr(0, line.size() - 1) + "'");
    }
}

TEST(ReplayFile, ControllerEventsKeepTheirNameAndValues) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(ParseReplay(kHeader +
                                "e 0 262148 0 0 0 0 Wired Pad  (two sticks)\n"
                                "e 1 262147 1 -32768 0 0\n"
                                "e 1 262145 11 0 0 0\n"
                                "e 2 262149 0 0 0 0\n"
                                "e 2 262148 0 0 0 0\n"
                                "f 16\n",
                            script, error))
        << error;
    const auto& events = script.steps[0].events;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].event.id, EVENT_PADCONNECT);
    // Everything after the six numbers is the name, kept as written, inner double space included.
    EXPECT_EQ(events[0].event.extra, "Wired Pad  (two sticks)");
    EXPECT_EQ(events[1].event.x, -32768);
    EXPECT_EQ(events[2].event.data, 11);
    EXPECT_EQ(events[3].event.id, EVENT_PADDISCONNECT);
    // A controller without a name of its own stays nameless, for the screens to name it.
    EXPECT_EQ(events[4].event.id, EVENT_PADCONNECT);
    // A pad connect with nothing after its numbers yields an empty extra.
    EXPECT_EQ(events[4].event.extra, "");
    // What the writer puts on the line is read back as it was written.
    for (const std::string& name : {std::string("Pad\nTwo"), std::string(200, 'p'), std::string(" "), std::string()}) {
        const std::string written = ReplayPadName(name);
        EXPECT_TRUE(ReplayPadNameFits(written)) << written;
    }
}

TEST(ReplayFile, NeedsItsHeader) {
    ReplayScript script;
    std::string error;
    // Input that is empty, has the wrong version or has no header gets the same error.
    for (const std::string text : {"", "quellmarch-replay 2\nf 16\n", "f 16\n"}) {
        EXPECT_FALSE(ParseReplay(text, script, error));
        EXPECT_EQ(error, "not a recording of this program");
    }
}
