#pragma once
#include <memory>
#include <string>
#include <vector>

// One setting: an upper-case name and its text value.
class TIniLine {
public:
    virtual ~TIniLine() = default;
    std::string Name;
    std::string Value;
};

// The settings file held in memory: name=value lines in a fixed order. Loading only
// overwrites the values of names already in the list, so the file written back always
// holds exactly the list's names in the list's order.
class TIniFile {
public:
    virtual ~TIniFile() = default;

    std::vector<std::shared_ptr<TIniLine>> Lines;
    std::string FileName;  // path without ".ini"

    void Clear() { Lines.clear(); }
    virtual void Add(const std::string& name, const std::string& value);
    // Up to five attempts 200 ms apart; after five failures one entry goes to the error
    // log and the game goes on with the settings it has in memory. 1 when saved.
    virtual int Save();
    virtual int SaveAttempt();
    // Reads the file, then always Save(), so the file is rewritten in list order.
    virtual int Load();
    virtual int LoadAttempt();
    // Takes the values of the listed names from decoded file text; other lines are ignored.
    void ReadText(const std::string& text);

    std::string Path() const { return FileName + ".ini"; }
    // The file's content as Save writes it.
    std::string Text() const;
    // Value of the named line (upper-cased lookup); "" when absent.
    std::string Get(const std::string& name) const;
};

// The value of the first line of `file` whose upper-cased name equals the upper-cased key;
// "" when there is none or the file cannot be read.
std::string IniReadValue(const std::string& file, const std::string& key);
// The text of `source` with the line of `key` replaced by KEY=value (added at the end when
// the source lacks it, so the value is never lost); false when the source cannot be read.
bool IniTextWithValue(const std::string& source, const std::string& key, const std::string& value,
                      std::string& text);
// `content` with the line of `key` replaced by KEY=value (added at the end when it lacks one).
std::string IniTextReplacing(const std::string& content, const std::string& key, const std::string& value);
// Writes that text to `target` (through a temporary file). 0 when the source cannot be
// read or the target cannot be written, else 1.
int IniCopyWithValue(const std::string& source, const std::string& target, const std::string& key,
                     const std::string& value);

// An integer setting: leading white space, an optional sign, then "$" and hexadecimal
// digits, "%" and binary digits, or decimal digits, up to the first other character; no
// digits read as 0. Values beyond the 32-bit range saturate.
int IniIntValue(const std::string& text);

// The program's settings file in `folder`, without ".ini": the program's file name without
// its folder and extension.
std::string SettingsFileBase(const std::string& folder);
