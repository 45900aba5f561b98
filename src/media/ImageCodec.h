#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
// The same encodings in memory (std::nullopt for an empty pixmap).
std::optional<std::vector<std::uint8_t>> EncodePNG(const TPixmap& pixmap, int compression = 6);
std::optional<std::vector<std::uint8_t>> EncodeJPEG(const TPixmap& pixmap, int quality = 90);
