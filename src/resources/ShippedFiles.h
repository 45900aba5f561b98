#pragma once
#include <memory>
#include <string>

#include "resources/ResourceRegistry.h"

class TGameText;

// The shipped files the program names itself, each spelled once, as it ships in the data
// tree, with where it lies and whether the game can do without it. Pictures and sounds of
// the banks and screens are named where they are used, relative to their kind's folder.
namespace shipped {
// Copied to the settings file at the first start and after a crash that followed a
// settings change; without it the built-in defaults apply.
TResourceRequest DefaultSettings();
// The story book's passages; without it the pages stay empty.
TResourceRequest Story();
// The player-visible texts.
TResourceRequest GameText();
// The text font, loaded at five sizes.
TResourceRequest GameFont();
// The window's icon.
TResourceRequest WindowIcon();
// Campaign level `level` (1..50): "12.txt".
TResourceRequest Level(int level);

// The loading screen's background and its "loading" words, also shown alone while an
// automated run loads.
TResourceRequest LoadingBackground();
TResourceRequest LoadingText();

// The splashes before the loading screen: the studio's logo and looping chime, the
// publisher's picture and jingle (both pairs required while fades are on), the studio
// splash's moving background (optional), and the folder of branding pictures, which must
// exist even when empty.
TResourceRequest MakerPicture();
TResourceRequest MakerChime();
TResourceRequest MakerBackground();
TResourceRequest PublisherPicture();
TResourceRequest PublisherJingle();
TResourceRequest BrandingFolder();

// Where the text table of the language in force is read from.
std::string GameTextPath();
// The text table read from the registry's text folder (a missing file is fatal).
std::shared_ptr<TGameText> LoadGameText();
}  // namespace shipped
