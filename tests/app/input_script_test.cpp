/*
 * Tests the frame-numbered input script format and the player that replays it as events. Parse
 * wraps ParseInputScript and fails the test on any parse error; Kinds reduces events to id and
 * data pairs for short comparisons. The parser tests cover each action, the key names and the
 * exact message for malformed lines. The player tests call Deliver with a frame number and a time
 * in milliseconds and check the events of each pump: a whole click in one pump, keys released on
 * the next frame, text carried over to a later frame, a delayed second click, and controller
 * buttons released a frame later.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "media/KeyCodes.h"
#include "media/PadCodes.h"

namespace {
// On a parse error the test is already marked failed; the empty list lets the caller go on without
// crashing.
std::vector<TScriptStep> Parse(const std::string& text) {
    std::string error;
    auto steps = ParseInputScript(text, "s.txt", error);
    EXPECT_TRUE(steps) << error;
    return steps ? *steps : std::vector<TScriptStep>{};
}

std::vector<std::pair<int, int>> Kinds(const std::vector<TEvent>& events) {
    std::vector<std::pair<int, int>> kinds;
    for (const TEvent& e : events) kinds.emplace_back(e.id, e.data);
    return kinds;
}
}  // namespace

// A '#' starts a comment except after "text", where the rest of the line is typed. Blank and
// comment lines make no step but still count toward line numbers, and a line may end in "\r\n".
TEST(InputScript, ReadsEveryAction) {
    const auto steps = Parse(
        "# a comment line\n"
        "\n"
        "3 click 10 20   # a trailing comment\n"
        "3 rclick 799 599\n"
        "4 dclick 0 0\n"
        "5 move 400 300\n"
        "5 press 1 2\n"
        "6 release 3 4\n"
        "7 key Alt+Return\n"
        "7 key Ctrl+Shift+F12\n"
        "8 text H\xC3\xA9llo # not a comment\n"
        "9 close\r\n"
        "10 focus out\n"
        "11 focus in\n");
    // Fourteen lines, minus one comment line and one blank line, give twelve steps.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].action, ScriptAction::Click);
    EXPECT_EQ(steps[0].frame, 3);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].x, 10);
    EXPECT_EQ(steps[0].y, 20);
    EXPECT_EQ(steps[1].action, ScriptAction::RightClick);
    EXPECT_EQ(steps[2].action, ScriptAction::DoubleClick);
    EXPECT_EQ(steps[3].action, ScriptAction::Move);
    EXPECT_EQ(steps[4].action, ScriptAction::Press);
    EXPECT_EQ(steps[5].action, ScriptAction::Release);
    EXPECT_EQ(steps[6].key, KEY_ENTER);
    // Modifier names map to the left-hand keys: Alt to KEY_LALT, Ctrl to KEY_LCONTROL and Shift to
    // KEY_LSHIFT.
    EXPECT_EQ(steps[6].modifiers, std::vector<int>{KEY_LALT});
    EXPECT_EQ(steps[7].key, KEY_F12);
    EXPECT_EQ(steps[7].modifiers, (std::vector<int>{KEY_LCONTROL, KEY_LSHIFT}));
    EXPECT_EQ(steps[8].text, U"H\u00e9llo # not a comment");
    EXPECT_EQ(steps[9].action, ScriptAction::Close);
    EXPECT_EQ(steps[10].action, ScriptAction::FocusOut);
    EXPECT_EQ(steps[11].action, ScriptAction::FocusIn);
}

// Names are case-sensitive and only F1 to F12 are valid, with no leading zero. "Return" is
// accepted but "Enter" is not; anything unknown, including an empty name, gives -1.
TEST(InputScript, KeyNames) {
    const std::pair<const char*, int> names[] = {
        {"Escape", KEY_ESCAPE}, {"Return", KEY_ENTER}, {"Space", KEY_SPACE}, {"Backspace", KEY_BACKSPACE},
        {"Delete", KEY_DELETE}, {"Tab", KEY_TAB},      {"Up", KEY_UP},       {"Down", KEY_DOWN},
        {"Left", KEY_LEFT},     {"Right", KEY_RIGHT},  {"F1", KEY_F1},       {"F12", KEY_F12},
        {"A", KEY_A},           {"Z", KEY_Z},          {"0", KEY_0},         {"9", KEY_9},
        {"F13", -1},            {"F0", -1},            {"F01", -1},          {"a", -1},
        {"Enter", -1},          {"", -1},
    };
    for (const auto& [name, code] : names) EXPECT_EQ(ScriptKeyCode(name), code) << name;
}

TEST(InputScript, MalformedLinesSayWhereAndWhat) {
    // Frames start at 1 and may repeat but not decrease. Positions must lie inside the screen: 799
    // 599 is read in the test above while 800 and -1 are refused. Of the axes, leftx and lefty are
    // accepted and rightx is not; stick values run from -32768 to 32767.
    const std::pair<const char*, const char*> cases[] = {
        {"click 1 2", "input s.txt:1: 'click' is not a frame number"},
        {"0 click 1 2", "input s.txt:1: '0' is not a frame number"},
        {"5 click 1 2\n4 click 1 2", "input s.txt:2: frame 4 comes after frame 5"},
        {"5", "input s.txt:1: an action is missing"},
        {"5 jump", "input s.txt:1: 'jump' is not an action"},
        {"5 click 1", "input s.txt:1: click takes X Y"},
        {"5 click 1 2 3", "input s.txt:1: click takes X Y"},
        {"5 move 800 10", "input s.txt:1: '800 10' is not a position"},
        {"5 move -1 10", "input s.txt:1: '-1 10' is not a position"},
        {"5 move 1x 10", "input s.txt:1: '1x 10' is not a position"},
        {"\n\n5 key", "input s.txt:3: key takes one key name"},
        {"5 key Hyper+A", "input s.txt:1: 'Hyper' is not Ctrl, Alt or Shift"},
        {"5 key Ctrl+", "input s.txt:1: 'Ctrl+' is not a key name"},
        {"5 key Return Return", "input s.txt:1: key takes one key name"},
        {"5 text", "input s.txt:1: text needs something to type"},
        {"5 text \xC3", "input s.txt:1: the text is not valid UTF-8"},
        {"5 text \xC0\xAF", "input s.txt:1: the text is not valid UTF-8"},
        {"5 close now", "input s.txt:1: close takes nothing more"},
        {"5 focus", "input s.txt:1: focus takes 'out' or 'in'"},
        {"5 focus sideways", "input s.txt:1: focus takes 'out' or 'in'"},
        {"5 pad", "input s.txt:1: pad takes a button name, connect or disconnect"},
        {"5 pad a b", "input s.txt:1: pad takes a button name"},
        {"1 pad a\n5 pad z", "input s.txt:2: 'z' is not a controller button"},
        {"5 pad A", "input s.txt:1: 'A' is not a controller button"},
        {"5 pad leftx", "input s.txt:1: 'leftx' is not a controller button"},
        {"5 axis leftx", "input s.txt:1: axis takes a stick axis"},
        {"5 axis leftx 1 2", "input s.txt:1: axis takes a stick axis"},
        {"5 axis rightx 0", "input s.txt:1: 'rightx' is not a stick axis"},
        {"5 axis a 0", "input s.txt:1: 'a' is not a stick axis"},
        {"5 axis leftx 32768", "input s.txt:1: '32768' is not a stick value from -32768 to 32767"},
        {"5 axis lefty -32769", "input s.txt:1: '-32769' is not a stick value"},
        {"5 axis lefty 1.5", "input s.txt:1: '1.5' is not a stick value"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, "s.txt", error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " gave: " << error;
    }
    std::string error;
    // A file that cannot be opened reports the path with no line number.
    EXPECT_FALSE(LoadInputScript("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "input /nonexistent/script.txt: cannot be read");
}

TEST(InputScript, ControllerLinesBecomeControllerEvents) {
    TScriptPlayer player(Parse("2 pad connect\n"
                               "3 pad a\n"
                               "3 axis lefty -32768   # the stick up, at the end of its reach\n"
                               "4 axis leftx 32767\n"
                               "4 pad rightshoulder\n"
                               "6 pad disconnect\n"));
    std::vector<TEvent> events;
    // Deliver appends the events due by the given frame to the vector; it does not clear it, hence
    // the clear() calls between frames.
    player.Deliver(2, 0, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EVENT_PADCONNECT);
    EXPECT_EQ(events[0].extra, SCRIPT_PAD_NAME);
    events.clear();
    player.Deliver(3, 0, events);
    ASSERT_EQ(Kinds(events), (std::vector<std::pair<int, int>>{{EVENT_PADDOWN, PAD_A}, {EVENT_PADAXIS, PAD_LEFTY}}));
    EXPECT_EQ(events[1].x, -32768);
    events.clear();
    // A disconnect first releases a button still held, as frame 6 below shows for the shoulder
    // button.
    player.Deliver(4, 0, events);  // the button is let go a frame later; the stick stays where it was put
    ASSERT_EQ(Kinds(events), (std::vector<std::pair<int, int>>{
                                 {EVENT_PADUP, PAD_A}, {EVENT_PADAXIS, PAD_LEFTX}, {EVENT_PADDOWN, PAD_RIGHTSHOULDER}}));
    EXPECT_EQ(events[1].x, 32767);
    events.clear();
    player.Deliver(6, 0, events);
    EXPECT_EQ(Kinds(events),
              (std::vector<std::pair<int, int>>{{EVENT_PADUP, PAD_RIGHTSHOULDER}, {EVENT_PADDISCONNECT, 0}}));
    EXPECT_TRUE(player.Finished());
}

TEST(ScriptPlayer, ClickIsPressAndReleaseInOnePumpAndKeysReleaseInTheNextFrame) {
    TScriptPlayer player(Parse("2 click 100 200\n2 key Shift+A\n4 text \xE2\x82\xAC!\n"),
                         [](int& x, int& y) { x *= 2; y *= 2; });
    std::vector<TEvent> out;
    player.Deliver(1, 0, out);
    EXPECT_TRUE(out.empty());
    player.Deliver(2, 16, out);
    // A click is move, down and up in one pump. A key with modifiers presses the modifiers first,
    // then the key, then types the character the combination gives ('A' with Shift).
    const std::vector<std::pair<int, int>> frame2 = {
        {EVENT_MOUSEMOVE, 0}, {EVENT_MOUSEDOWN, 1}, {EVENT_MOUSEUP, 1},
        {EVENT_KEYDOWN, KEY_LSHIFT}, {EVENT_KEYDOWN, KEY_A}, {EVENT_KEYCHAR, 'A'}};
    EXPECT_EQ(Kinds(out), frame2);
    EXPECT_EQ(out[1].x, 200);  // logical positions mapped to the display
    EXPECT_EQ(out[1].y, 400);
    out.clear();
    player.Deliver(2, 20, out);  // a later pump of the same frame: the key is still held
    EXPECT_TRUE(out.empty());
    player.Deliver(3, 33, out);
    // Keys are released on the next frame in the reverse order of pressing: the key first, then
    // Shift.
    EXPECT_EQ(Kinds(out), (std::vector<std::pair<int, int>>{{EVENT_KEYUP, KEY_A}, {EVENT_KEYUP, KEY_LSHIFT}}));
    out.clear();
    player.Deliver(5, 80, out);  // a frame with no pump of its own still gets frame 4's text
    // Each code point of the text becomes one KEYCHAR event.
    EXPECT_EQ(Kinds(out), (std::vector<std::pair<int, int>>{{EVENT_KEYCHAR, 0x20AC}, {EVENT_KEYCHAR, '!'}}));
    EXPECT_TRUE(player.Finished());
}

TEST(ScriptPlayer, DoubleClickSecondClickComesAHundredMillisecondsLater) {
    TScriptPlayer player(Parse("1 dclick 5 5\n"));
    std::vector<TEvent> out;
    player.Deliver(1, 1000, out);
    EXPECT_EQ(out.size(), 3u);
    out.clear();
    // Frames 2 to 6 fall at 1017 to 1085 ms, short of 100 ms after the first click at 1000, so
    // nothing is sent. Frame 7 at 1102 ms has passed 1100 and gets the second click.
    for (long long frame = 2; frame <= 6; ++frame) player.Deliver(frame, 1000 + 17 * (frame - 1), out);
    EXPECT_TRUE(out.empty());  // 85 ms on
    player.Deliver(7, 1102, out);
    EXPECT_EQ(Kinds(out), (std::vector<std::pair<int, int>>{{EVENT_MOUSEMOVE, 0}, {EVENT_MOUSEDOWN, 1}, {EVENT_MOUSEUP, 1}}));
    EXPECT_TRUE(player.Finished());
}

TEST(ScriptPlayer, KeysTypeWhatTheKeyboardWould) {
    TScriptPlayer player(Parse("1 key Ctrl+Q\n1 key Return\n1 key 1\n1 key Shift+1\n1 key Delete\n1 key Space\n"));
    std::vector<TEvent> out;
    player.Deliver(1, 0, out);
    std::vector<int> typed;
    for (const TEvent& e : out)
        if (e.id == EVENT_KEYCHAR) typed.push_back(e.data);
    // Ctrl+Q and Delete type nothing. Return types 13, and Shift+1 types '!' as the keyboard
    // would.
    EXPECT_EQ(typed, (std::vector<int>{13, '1', '!', ' '}));
}
