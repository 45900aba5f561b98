#pragma once

class TAssets;
class TFixedRateLogic;
class TFrameLoop;
class TInputSnapshot;
class TMousePointer;
class TNavigator;
class TPlayerRecords;
class TScreenAudio;
class TScreenHost;
class TTextTable;
struct TSettings;

// The services a screen works with, handed to it when it is made. Plain references: the
// program owns each of them for longer than any screen lives.
struct TScreenContext {
    TSettings& Settings;
    // The logic timer: its tick length, and a restart after a wait that is not game time.
    TFixedRateLogic& Timing;
    TNavigator& Navigator;
    TAssets& Assets;
    TMousePointer& Mouse;
    // The player's input in the update in progress.
    TInputSnapshot& Input;
    TPlayerRecords& Players;
    TScreenAudio& Audio;
    TScreenHost& Host;
    // The framework's own loops (splashes, loading) draw and flip through this.
    TFrameLoop& Frames;
    // The game's texts in the player's language, read once per language.
    TTextTable& Texts;
};
