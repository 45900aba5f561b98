#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "media/Pixmap.h"

// Decoding and encoding of pictures. Decoders return RGBA8 pixmaps and never throw;
// a missing, truncated or unknown file gives std::nullopt.

// Decodes PNG, JPEG, BMP or TGA, chosen by the file's first bytes, not its name.
std::optional<TPixmap> DecodeImage(std::span<const std::uint8_t> bytes);
// Loads a picture file; the path goes through the case-insensitive resolution of Files.h.
std::optional<TPixmap> LoadPixmap(const std::string& path);

// Writers: true on success. The PNG compression level is 0..9. Writers are
// deterministic (same pixels, same bytes).
bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path, int compression = 6);
bool SavePixmapJPEG(const TPixmap& pixmap, const std::string& path, int quality = 90);
