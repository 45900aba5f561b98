/*
 * Builds the error screens' lines in the player's language. InPlayersLanguage looks up the
 * optional game text table. From reads it quietly and swaps in any line the table has a key for.
 * Heading and AdviceFor each fill one placeholder into their line.
 */
#include "app/ErrorWords.h"

#include "persistence/GameText.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace {
// Only the first occurrence of the placeholder is replaced. A translated line without the
// placeholder comes back unchanged.
std::string Filled(std::string text, const std::string& place, const std::string& value) {
    const std::size_t at = text.find(place);
    if (at != std::string::npos) text.replace(at, place.size(), value);
    return text;
}
}  // namespace

TErrorWords TErrorWords::From(const std::string& path) {
    TErrorWords words;
    const auto table = TGameText::ReadQuietly(path);
    if (!table) return words;
    words.GoOn = table->FindOr("Error Go On", words.GoOn);
    words.Close = table->FindOr("Error Close", words.Close);
    words.HasToClose = table->FindOr("Error Has To Close", words.HasToClose);
    words.Advice = table->FindOr("Error Advice", words.Advice);
    words.GameFolder = table->FindOr("Error Game Folder", words.GameFolder);
    return words;
}

TErrorWords TErrorWords::InPlayersLanguage() {
    TResourceRequest text = shipped::GameText();
    text.need = ResourceNeed::Optional;
    const auto path = Resources().Locate(text);
    return path ? From(*path) : TErrorWords();
}

std::string TErrorWords::Heading(const std::string& game) const { return Filled(HasToClose, "{game}", game); }

std::string TErrorWords::AdviceFor(const std::string& logFolder) const {
    // An empty log folder falls back to the GameFolder words.
    return Filled(Advice, "{folder}", logFolder.empty() ? GameFolder : logFolder);
}
