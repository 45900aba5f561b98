#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A script of timed player actions (--input FILE): one action a line, "FRAME ACTION ARGS",
// frames counted from 1 like --frames and never going back. '#' starts a comment (except
// inside the string of a "text" action, which takes the rest of its line).
enum class ScriptAction {
    Click, RightClick, DoubleClick, Move, Press, Release, Key, Text, Close, FocusOut, FocusIn,
    PadButton, PadAxis, PadConnect, PadDisconnect
};

struct TScriptStep {
    long long frame = 0;
    int line = 0;
    ScriptAction action = ScriptAction::Move;
    int x = 0, y = 0;            // logical 800 x 600 position of pointer actions
    int key = 0;                 // virtual key code of a Key action
    std::vector<int> modifiers;  // keys held around it: left Ctrl, Alt or Shift
    std::u32string text;         // characters of a Text action
    int pad = 0;                 // PadButton or PadAxis of a controller action
    int value = 0;               // the axis's new value
};

// The name a scripted controller connects under.
inline constexpr const char* SCRIPT_PAD_NAME = "Scripted controller";

// The steps of a script, or nullopt with `error` = "input NAME:LINE: what is wrong".
std::optional<std::vector<TScriptStep>> ParseInputScript(std::string_view text, const std::string& name,
                                                         std::string& error);
// Reads and parses the file; an unreadable file is an error too ("input NAME: ...").
std::optional<std::vector<TScriptStep>> LoadInputScript(const std::string& path, std::string& error);
// The virtual key code of a key name of the script ("Escape", "F5", "Q"), or -1.
int ScriptKeyCode(std::string_view name);
