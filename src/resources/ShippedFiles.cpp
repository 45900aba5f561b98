/*
 * Builds one request for each shipped file the program names. It also reads the text table from
 * wherever the registry finds it, which may be the language's own folder. A request made without a
 * need is Required, the struct's default.
 */
#include "resources/ShippedFiles.h"
#include "persistence/GameText.h"

namespace shipped {
TResourceRequest DefaultSettings() { return {ResourceKind::Data, "Default.ini", ResourceNeed::Optional}; }
TResourceRequest Story() { return {ResourceKind::Data, "QuellStoryFormat.txt", ResourceNeed::Optional}; }
TResourceRequest GameText() { return {ResourceKind::Text, "gametext.txt", ResourceNeed::Required}; }
TResourceRequest GameFont() { return {ResourceKind::Font, "vedozore.dat", ResourceNeed::Required}; }
TResourceRequest WindowIcon() { return {ResourceKind::Data, "icon.png", ResourceNeed::Optional}; }
// Level 12 gives "12.txt" in the level folder; the number is not checked against 1..50 here.
TResourceRequest Level(int level) {
    return {ResourceKind::Level, std::to_string(level) + ".txt", ResourceNeed::Required};
}

TResourceRequest LoadingBackground() { return {ResourceKind::Picture, "loadingscreen.jpg"}; }
TResourceRequest LoadingText() { return {ResourceKind::Picture, "Localised/loading.png"}; }
TResourceRequest MakerPicture() { return {ResourceKind::Data, "ZorvaneGames.png"}; }
TResourceRequest MakerChime() { return {ResourceKind::Data, "SplashSound.wav"}; }
TResourceRequest MakerBackground() { return {ResourceKind::Data, "splashbg.jpg", ResourceNeed::Optional}; }
TResourceRequest PublisherPicture() { return {ResourceKind::Data, "TandrySplash.jpg"}; }
TResourceRequest PublisherJingle() { return {ResourceKind::Data, "tandrysound.wav"}; }
// A folder, not a file, asked for as Required, so Locate gives its path without testing that it
// exists.
TResourceRequest BrandingFolder() { return {ResourceKind::Data, "branding"}; }

std::string GameTextPath() {
    // The language's own table when it has one.
    const TResourceRequest text = GameText();
    // Locate on a required, safe name always gives a path, the language copy when that is a file;
    // the fallback is taken only when Locate gives nullopt.
    return Resources().Locate(text).value_or(Resources().Folder(text.kind) + text.name);
}

std::shared_ptr<TGameText> LoadGameText() {
    // The folder is where the file was found.
    const std::string name = GameText().name;
    const std::string path = GameTextPath();
    // Cutting the file name off the found path gives its folder: "Data/text/de/gametext.txt"
    // leaves "Data/text/de/", which TGameText receives together with the name.
    return TGameText::Create(name, path.substr(0, path.size() - name.size()));
}
}  // namespace shipped
