// The settings file: decoded by its byte-order mark, read into the list of keys, copied
// into the application's fields. What the game then writes must read back the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzGame.h"
#include "app/IniFile.h"
#include "media/TextDecoding.h"

namespace {
std::string ReadAndWrite(TGame& game, const std::string& text) {
    game.IniFill();
    game.Ini->ReadText(text);
    game.IniExtract();
    game.IniFill();
    return game.Ini->Text();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::Get();
    // Settings the file leaves out or the game refuses keep what the object holds: a fresh
    // one per input, so that an input means the same whatever ran before it.
    TGame game;
    TGame* const shared = Game;
    Game = &game;
    const std::string written = ReadAndWrite(game, DecodeText(std::vector<std::uint8_t>(data, data + size)));
    const std::vector<std::uint8_t> bytes(written.begin(), written.end());
    if (ReadAndWrite(game, DecodeText(bytes)) != written) std::abort();
    Game = shared;
    return 0;
}
