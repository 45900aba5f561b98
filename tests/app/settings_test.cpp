/*
 * Checks how the game's settings file is read and written. It covers IniIntValue's number parsing,
 * the TSettings write/read round trip with its clamping, and the fixture game's SettingsStore. The
 * store is driven in a fixed order: Fill puts game->Settings into the file object, Load or
 * ReadText takes text in, and Extract copies the values back into game->Settings. Later tests
 * cover first start, the crash markers checked by CheckGoodExit, and saves cut short or failing.
 * State shared between tests comes from TempFolderFixture: the game, its fake clock, lastError and
 * the Shared() folder, which also holds the error log.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <climits>
#include <sstream>

#include "../support/KillDuringSave.h"
#include "TempFolderFixture.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "media/Files.h"

namespace {

// The 27 keys in the order a save writes them; Names() of a rewritten file is compared against
// this list, and its size plus one is the line count when the debug switch is on.
const char* const KEYS_IN_ORDER[] = {
    "VERSION NO", "FULL SCREEN", "WIDESCREEN", "BORDERLESS WINDOW", "SOUND", "MUSIC", "SPEECH",
    "SOUND VOLUME", "MUSIC VOLUME", "SPEECH VOLUME", "FADE", "PARTICLES", "PORTAL SPLASH",
    "PORTAL SPLASH2", "INTRO", "VSYNC", "DRIVER", "SOUND DRIVER", "FULL SCREEN PROCESS PRIORITY",
    "FULL SCREEN THREAD PRIORITY", "WINDOWED PROCESS PRIORITY", "WINDOWED THREAD PRIORITY",
    "PROFILE NAME", "REGION", "SUB-REGION", "CUSTOM MOUSE POINTER", "WINDOW SIZE"};

// The names of a settings file's lines, in order (the UTF-8 mark dropped).
std::vector<std::string> Names(std::string text) {
    // rfind with position 0 is a prefix test, so only a mark at the very start is removed, never
    // one inside the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::string> names;
    std::istringstream in(text);
    // A line without "=" gives npos from find, and substr(0, npos) keeps the whole line as its
    // name.
    for (std::string line; std::getline(in, line);) names.push_back(line.substr(0, line.find('=')));
    return names;
}

// Counts the entries in the folder's ErrorLog.txt by the "Date: " each entry carries; searching
// again from at + 1 makes every match count once.
int LogEntries(const std::string& folder) {
    const std::string log = TempFolderFixture::Read(folder + "ErrorLog.txt");
    int count = 0;
    for (std::size_t at = log.find("Date: "); at != std::string::npos; at = log.find("Date: ", at + 1)) ++count;
    return count;
}

}  // namespace

// A value is read after leading blanks, up to its first unusable character, with "$" for hex and
// "%" for binary, and saturates at the int limits: "%102" reads "10" as 2, "$fg" reads "f" as 15,
// "- 3" is 0 because the sign must touch the digits, and "$FFFFFFFFF" is past 32 bits, so it gives
// INT_MAX.
TEST(IniIntValue, ReadsLikeTheSettingsFileSays) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},          {"abc", 0},       {"7x", 7},        {"  42", 42},    {"\t+5", 5},
        {"-5", -5},       {"$1F", 31},      {"$ff", 255},     {"-$10", -16},   {"%101", 5},
        {"%102", 2},      {"$", 0},         {"- 3", 0},       {"3 4", 3},      {"$fg", 15},
        {"2147483647", INT_MAX},            {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},           {"-99999999999", INT_MIN},       {"$FFFFFFFFF", INT_MAX},
    };
    // The text is streamed in quotes so that the empty case is visible in a failure.
    for (const auto& [text, value] : cases) EXPECT_EQ(IniIntValue(text), value) << '"' << text << '"';
}

// The settings are a plain value: written and read back without an application, every key
// comes back, and a player's hand-edited values are brought into range.
TEST(SettingsValue, ReadsBackEveryKeyItWroteAndClampsHandEditedVolumes) {
    // Each field gets a chosen value, so that the equality check below covers every key's write
    // and read together.
    TSettings chosen;
    chosen.FullScreen = 0;
    chosen.WideScreen = chosen.BorderlessWindow = 1;
    chosen.Sound = chosen.Music = chosen.Speech = 0;
    chosen.SoundVolume = 10;
    chosen.MusicVolume = 20;
    chosen.SpeechVolume = 30;
    chosen.Fade = 0;
    chosen.Particles = 40;
    chosen.PortalSplash = chosen.PortalSplash2 = chosen.IntroShow = 1;
    chosen.VSync = 0;
    chosen.Driver = 2;
    chosen.SoundDriver = "Null";
    chosen.FullScreenProcess = chosen.FullScreenThread = chosen.WindowedProcess = chosen.WindowedThread = 3;
    chosen.ProfileName = "Ann";
    chosen.Region = 4;
    chosen.SubRegion = 5;
    chosen.CustomMousePointer = 0;
    chosen.WindowedWidth = 900;
    chosen.WindowedHeight = 700;
    chosen.DebugSetting = 1;
    TIniFile ini;
    WriteSettings(chosen, "9.9", ini);
    // The 27 keys plus the "Debug" line, which is there because DebugSetting is 1.
    EXPECT_EQ(ini.Lines.size(), std::size(KEYS_IN_ORDER) + 1) << "every key and the debug switch";
    const TSettings back = ReadSettings(ini);
    EXPECT_EQ(back.VersionNumber, "9.9");
    // WriteSettings writes the version it is passed, not the struct's own field, so chosen must
    // take it before the comparison.
    chosen.VersionNumber = "9.9";
    EXPECT_TRUE(back == chosen);

    // The debug switch is written only while on; out-of-range volumes come back in range.
    WriteSettings(TSettings{}, "1", ini);
    // With the switch off, the key is absent, and Get returns an empty string for it.
    EXPECT_EQ(ini.Get("Debug"), "");
    // Each of these is out of range and must be clamped to 0..100 when read: 250 becomes 100, -3
    // becomes 0, and 101 becomes 100.
    ini.ReadText("MUSIC VOLUME=250\nSOUND VOLUME=-3\nPARTICLES=101\n");
    const TSettings clamped = ReadSettings(ini);
    EXPECT_EQ(clamped.MusicVolume, 100);
    EXPECT_EQ(clamped.SoundVolume, 0);
    EXPECT_EQ(clamped.Particles, 100);
}

using Settings = TempFolderFixture;

TEST_F(Settings, LoadReadsKnownKeysAndRewritesTheFileInKeyOrder) {
    // FileName is a base name; Path() gives the file it stands for, as with SettingsFileBase plus
    // ".ini" further down.
    game->SettingsStore.File().FileName = Shared() + "game";
    Write(game->SettingsStore.File().Path(),
          "full screen=0\r\n"          // lower case, Windows line end
          "SOUND VOLUME = 50\n"        // the space belongs to the name: ignored
          "MUSIC VOLUME= 40\n"         // a space after "=" is harmless for a number
          "UNKNOWN KEY=1\n"            // dropped at the save
          "PROFILE NAME=a=b\n"         // everything after the first "="
          "PARTICLES=250\n"            // clamped when read
          "SPEECH VOLUME=-5\n"
          "SOUND DRIVER=Null\n"
          "FADE\n");                   // no "=": an empty value reads as 0
    // Together, these three calls leave the file on disk rewritten with all keys in order, which
    // the checks from the Read onwards depend on.
    game->SettingsStore.Fill();
    game->SettingsStore.File().Load();
    game->SettingsStore.Extract();

    EXPECT_EQ(game->Settings.FullScreen, 0);
    // "SOUND VOLUME " with its space matches no key, so the volume keeps the 100 it had before the
    // load.
    EXPECT_EQ(game->Settings.SoundVolume, 100);
    EXPECT_EQ(game->Settings.MusicVolume, 40);
    // The file object keeps the raw value after the first "=", and Get matches the key regardless
    // of case.
    EXPECT_EQ(game->SettingsStore.File().Get("Profile Name"), "a=b");
    EXPECT_EQ(game->Settings.ProfileName, "") << "\"=\" is refused in player names";
    EXPECT_EQ(game->Settings.Particles, 100);
    EXPECT_EQ(game->Settings.SpeechVolume, 0);
    EXPECT_EQ(game->Settings.SoundDriver, "Null");
    EXPECT_EQ(game->Settings.Fade, 0);

    const std::string text = Read(game->SettingsStore.File().Path());
    EXPECT_EQ(Names(text), std::vector<std::string>(std::begin(KEYS_IN_ORDER), std::end(KEYS_IN_ORDER)));
    // Searching between two "\n" proves a whole line with a plain LF end; the Windows CR of the
    // input is not written back.
    EXPECT_NE(text.find("\nFULL SCREEN=0\n"), std::string::npos);
    EXPECT_NE(text.find("\nPROFILE NAME=a=b\n"), std::string::npos);
    // A key the settings do not know is lost at the rewrite.
    EXPECT_EQ(text.find("UNKNOWN"), std::string::npos);
}

// A window size is "WxH" with either case of x; anything unusable, including a negative or an
// oversized width, gives 0 by 0. The preset 123 below shows that each case sets both fields
// instead of leaving them alone.
TEST_F(Settings, TheWindowSizeIsKeptAndAnUnusableOneMeansNone) {
    game->SettingsStore.File().FileName = Shared() + "game";
    struct Case {
        std::string value;
        int w, h;
    } cases[] = {
        {"1024x700", 1024, 700}, {"640X480", 640, 480}, {"0x0", 0, 0},   {"800", 0, 0},
        {"x600", 0, 0},          {"-5x300", 0, 0},      {"99999x10", 0, 0}, {"wide", 0, 0},
    };
    for (const Case& c : cases) {
        Write(game->SettingsStore.File().Path(), "FULL SCREEN=0\nWINDOW SIZE=" + c.value + "\n");
        game->Settings.WindowedWidth = game->Settings.WindowedHeight = 123;
        game->SettingsStore.Fill();
        game->SettingsStore.File().Load();
        game->SettingsStore.Extract();
        EXPECT_EQ(game->Settings.WindowedWidth, c.w) << c.value;
        EXPECT_EQ(game->Settings.WindowedHeight, c.h) << c.value;
    }
    // A file from before the key leaves the size unchosen; a save writes it.
    Write(game->SettingsStore.File().Path(), "FULL SCREEN=0\n");
    // This models a file written before WINDOW SIZE existed: without the key, Extract must leave
    // the size unchosen at 0.
    game->Settings.WindowedWidth = game->Settings.WindowedHeight = 0;
    game->SettingsStore.Fill();
    game->SettingsStore.File().Load();
    game->SettingsStore.Extract();
    EXPECT_EQ(game->Settings.WindowedWidth, 0);
    game->Settings.WindowedWidth = 1100;
    game->Settings.WindowedHeight = 690;
    // Update(0) returns 1 once the file is saved, and the size it writes is 1100x690.
    ASSERT_EQ(game->SettingsStore.Update(0), 1);
    EXPECT_NE(Read(game->SettingsStore.File().Path()).find("\nWINDOW SIZE=1100x690\n"), std::string::npos);
}

TEST_F(Settings, NamesAndValuesOutsideAsciiSurviveARoundTrip) {
    game->SettingsStore.File().FileName = Shared() + "game";
    // Non-ASCII letters must survive Save and Load byte for byte.
    game->Settings.ProfileName = "Zoë Ångström";
    game->SettingsStore.Fill();
    ASSERT_EQ(game->SettingsStore.File().Save(), 1);
    game->Settings.ProfileName.clear();
    game->SettingsStore.File().Load();
    game->SettingsStore.Extract();
    EXPECT_EQ(game->Settings.ProfileName, "Zoë Ångström");
}

TEST_F(Settings, WhatTheGameWritesReadsBackTheSameEvenFromStrayLineBreaks) {
    // CR CR LF line ends: the value must not keep a CR that the next save turns into a
    // line break of its own and the next read drops.
    game->SettingsStore.Fill();
    // A run of CRs before the LF ends the line, but a lone CR inside a value is kept:
    // "Open\rAL\r\r\r\n" reads as "Open\rAL".
    game->SettingsStore.File().ReadText("PROFILE NAME=Zed\r\r\nSOUND DRIVER=Open\rAL\r\r\r\nMUSIC=0\r\r\n");
    game->SettingsStore.Extract();
    EXPECT_EQ(game->Settings.ProfileName, "Zed");
    EXPECT_EQ(game->Settings.SoundDriver, "Open\rAL");  // a CR inside a value is the value's own
    EXPECT_EQ(game->Settings.Music, 0);
    game->SettingsStore.Fill();
    // The text written is read back and written again; matching byte for byte shows that a second
    // round trip changes nothing.
    const std::string written = game->SettingsStore.File().Text();
    game->SettingsStore.File().ReadText(written);
    game->SettingsStore.Extract();
    game->SettingsStore.Fill();
    EXPECT_EQ(game->SettingsStore.File().Text(), written);
}

TEST_F(Settings, AHandEditedPlayerNameIsReadAsUtf8OrIgnoredWhenItIsNoSafeName) {
    game->SettingsStore.File().FileName = Shared() + "game";
    struct Case {
        std::string bytes;  // the value as a text editor wrote it, without a byte-order mark
        std::string name;
    };
    // A Latin-1 byte is converted to its UTF-8 form. Names with path parts, a slash, 31
    // characters, a control character or "@" are refused and leave the name empty.
    const Case cases[] = {
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // UTF-8
        {"Zo\xEB", "Zo\xC3\xAB"},       // Latin-1
        {"Ada", "Ada"},
        {"../../.bashrc", ""},
        {"..", ""},
        {"a/b", ""},
        {std::string(31, 'n'), ""},
        {"bell\x07", ""},
        {"me@home", ""},
    };
    // Each refused case adds one expected log entry and each accepted case none; the running total
    // is checked after every case.
    int logged = 0;
    for (const Case& c : cases) {
        Write(game->SettingsStore.File().Path(), "PROFILE NAME=" + c.bytes + "\n");
        game->SettingsStore.Fill();
        game->SettingsStore.File().Load();
        game->SettingsStore.Extract();
        EXPECT_EQ(game->Settings.ProfileName, c.name) << c.bytes;
        if (c.name.empty()) ++logged;
        EXPECT_EQ(LogEntries(Shared()), logged) << c.bytes << ": an ignored name is logged once";
    }
}

TEST_F(Settings, FirstStartCopiesTheDefaultFileAndEndsWithAllKeys) {
    // At first start with no settings file, Init copies this program default, so its three values
    // must come through.
    Write(Program() + "data/Default.ini", "FULL SCREEN=0\nMUSIC=0\nPROFILE NAME=Ann\n");
    game->Paths.SetProfilePath(Shared() + "profiles");
    game->Init(0, 1);

    EXPECT_EQ(game->Settings.FullScreen, 0);
    EXPECT_EQ(game->Settings.Music, 0);
    EXPECT_EQ(game->Settings.ProfileName, "Ann");
    EXPECT_TRUE(std::filesystem::is_directory(Shared() + "profiles"));
    // Without a stored driver, the default file's.
    EXPECT_EQ(game->Settings.SoundDriver, "OpenAL Generic Software");
    // After the first start the store's file is the one at SettingsFileBase in the shared folder,
    // and it has been written with all 27 keys.
    ASSERT_EQ(game->SettingsStore.File().FileName, SettingsFileBase(Shared()));
    const std::string text = Read(game->SettingsStore.File().Path());
    EXPECT_EQ(Names(text).size(), 27u);
    EXPECT_NE(text.find("\nSOUND DRIVER=OpenAL Generic Software\n"), std::string::npos);
    // Channels for the music, speech and escape sound are ready.
    EXPECT_TRUE(game->Audio.MusicChannel() && game->Audio.SpeechChannel() && game->Audio.EscapeChannel());
}

// Volume and particle changes are always kept. Only a display change saved with Update(1) writes
// inichanged.dat, and CheckGoodExit at the next start restores the old display only when the
// change was shown briefly and the exit was not clean: 1000 ms is undone, 6000 ms is kept.
TEST_F(Settings, ACrashUndoesOnlyADisplayChangeNotYetShownForLong) {
    struct Case {
        const char* what;
        bool displayChanged;
        std::uint32_t shownMs;  // how long the new display was on screen before the end
        bool cleanExit;
        bool displayUndone;
    };
    const Case cases[] = {
        {"volumes and detail changed, then a crash", false, 0, false, false},
        {"full screen left, crash a second later", true, 1000, false, true},
        {"full screen left, crash after it was shown for long", true, 6000, false, false},
        {"full screen left, clean exit at once", true, 0, true, false},
    };
    const std::string ini = SettingsFileBase(Shared()) + ".ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a good-exit marker left by the case before.
        std::filesystem::remove(Shared() + "GoodExit.dat");
        game->SettingsStore.File().FileName = SettingsFileBase(Shared());
        game->Settings.FullScreen = 1;
        game->Settings.SoundVolume = game->Settings.MusicVolume = 100;
        game->Settings.Particles = 80;
        // Full screen at these values becomes the display taken as shown, the one a later undo
        // returns to.
        game->SettingsStore.TakeDisplayAsShown();
        ASSERT_EQ(game->SettingsStore.Update(0), 1);

        game->Settings.SoundVolume = 12;
        game->Settings.MusicVolume = 3;
        // The second argument 1 saves the particle change, and the following check shows that this
        // alone writes no marker.
        game->SettingsStore.SetParticles(0, 1);
        EXPECT_FALSE(Exists(Shared() + "inichanged.dat")) << "nothing risky has changed";
        if (c.displayChanged) {
            game->Settings.FullScreen = 0;
            game->SettingsStore.Update(1);
            EXPECT_TRUE(Exists(Shared() + "inichanged.dat"));
        }
        // clock is the fixture's fake clock, so the time shown is exact and nothing waits.
        clock.Advance(c.shownMs);
        game->SettingsStore.NoteDisplayShown();
        if (c.cleanExit) {
            EXPECT_EQ(game->SettingsStore.MakeGoodExit(), 1);
        }

        game->SettingsStore.CheckGoodExit();  // the next start

        const std::string text = Read(ini);
        EXPECT_NE(text.find("\nSOUND VOLUME=12\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nMUSIC VOLUME=3\n"), std::string::npos);
        EXPECT_NE(text.find("\nPARTICLES=0\n"), std::string::npos);
        const bool fullScreen = text.find("\nFULL SCREEN=1\n") != std::string::npos;
        // FULL SCREEN=1 must be on file when the display never changed or when the change was
        // undone.
        EXPECT_EQ(fullScreen, !c.displayChanged || c.displayUndone);
        // After CheckGoodExit neither marker file remains, whichever path it took.
        EXPECT_FALSE(Exists(Shared() + "inichanged.dat"));
        EXPECT_FALSE(Exists(Shared() + "GoodExit.dat"));
    }
}

// An empty inichanged.dat undoes nothing: the custom file stays byte for byte, although the
// differing Default.ini would show if it had been copied, and the marker is removed.
TEST_F(Settings, AnEmptyMarkerFromAnOlderVersionUndoesNothing) {
    const std::string ini = SettingsFileBase(Shared()) + ".ini";
    const std::string custom = "MUSIC=0\nPROFILE NAME=Zed\nFULL SCREEN=0\n";
    Write(ini, custom);
    Write(Shared() + "inichanged.dat", "");
    Write(Program() + "data/Default.ini", "MUSIC=1\nFULL SCREEN=1\n");
    game->SettingsStore.CheckGoodExit();
    EXPECT_EQ(Read(ini), custom);
    EXPECT_FALSE(Exists(Shared() + "inichanged.dat"));
}

// The child process has a 20-byte file size limit, and SIGXFSZ is ignored so that the oversized
// write fails with an error instead of killing the child. _exit reports whether SaveAttempt
// returned 0, meaning failure. The parent then expects the old file unchanged and
// RemoveTemporariesBeside to report 0.
TEST_F(Settings, AWriteInterruptedHalfWayKeepsTheOldFile) {
    game->SettingsStore.File().FileName = Shared() + "game";
    const std::string old = "MUSIC=0\n";
    Write(game->SettingsStore.File().Path(), old);
    game->SettingsStore.Fill();
    // A child process whose files may not grow past 20 bytes: the write breaks off mid-way.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(game->SettingsStore.File().SaveAttempt() == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the broken write was reported as a success";
    EXPECT_EQ(Read(game->SettingsStore.File().Path()), old);
    EXPECT_EQ(RemoveTemporariesBeside(game->SettingsStore.File().Path()), 0);
}

// The save goes into a folder that does not exist. Update(1) still returns 1, shows no error box,
// does not advance the clock, adds one to SaveFailures, and writes one log entry giving the path
// and the system's reason.
TEST_F(Settings, AFailedSaveIsLoggedWithItsReasonAtOnceAndTheGameGoesOn) {
    game->Paths.SubPath = Shared() + "missing/";
    game->SettingsStore.File().FileName = game->Paths.SubPath + "game";
    const std::uint32_t before = clock.Now();
    const int failures = SaveFailures().count;
    EXPECT_EQ(game->SettingsStore.Update(1), 1);  // given up, not fatal
    EXPECT_TRUE(lastError.empty());
    EXPECT_EQ(clock.Now(), before) << "a failed save waited";
    EXPECT_EQ(SaveFailures().count, failures + 1);
    EXPECT_EQ(LogEntries(Shared()), 1);
    EXPECT_NE(Read(Shared() + "ErrorLog.txt").find("Failed to save file " + game->SettingsStore.File().Path() + ": No such file"),
              std::string::npos);
}

// SetParticles(150, 0) clamps to 100 and, with 0, writes no file. ChangeParticles(-130) takes 100
// to -30, clamps it to 0 and saves it.
TEST_F(Settings, ParticleAmountIsClampedAndSaved) {
    game->SettingsStore.File().FileName = Shared() + "game";
    game->SettingsStore.SetParticles(150, 0);
    EXPECT_EQ(game->Settings.Particles, 100);
    EXPECT_FALSE(Exists(game->SettingsStore.File().Path()));
    game->SettingsStore.ChangeParticles(-130);
    EXPECT_EQ(game->Settings.Particles, 0);
    EXPECT_NE(Read(game->SettingsStore.File().Path()).find("\nPARTICLES=0\n"), std::string::npos);
}
