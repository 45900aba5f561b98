// The settings file: decoded by its byte-order mark, read into the list of keys, read into
// the settings value. What the game then writes must read back the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzGame.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "media/TextDecoding.h"

namespace {
std::string ReadAndWrite(const std::string& text) {
    // Settings the file leaves out or the game refuses keep their first-start values, so an
    // input means the same whatever ran before it.
    TIniFile ini;
    WriteSettings(TSettings{}, GameVersion, ini);  // the keys a file is read into
    ini.ReadText(text);
    WriteSettings(ReadSettings(ini), GameVersion, ini);
    return ini.Text();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::Get();
    const std::string written = ReadAndWrite(DecodeText(std::vector<std::uint8_t>(data, data + size)));
    const std::vector<std::uint8_t> bytes(written.begin(), written.end());
    if (ReadAndWrite(DecodeText(bytes)) != written) std::abort();
    return 0;
}
