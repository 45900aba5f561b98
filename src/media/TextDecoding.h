#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Turning the bytes of a text file into UTF-8, the one encoding the program works in.
enum class TextEncoding { Latin1, Utf8, Utf16LE, Utf16BE };

// By the byte-order mark: EF BB BF, FF FE, FE FF. Without one, bytes that are valid UTF-8
// are UTF-8 and anything else Latin-1.
TextEncoding DetectEncoding(const std::vector<std::uint8_t>& bytes);
// "latin1", "utf8", "utf16le" or "utf16be".
std::string TextEncodingName(TextEncoding encoding);

// The text as UTF-8 without its byte-order mark. Malformed input (a broken UTF-8 sequence,
// an unpaired UTF-16 surrogate, an odd last byte) becomes U+FFFD instead of reaching the
// text layout as garbage.
std::string DecodeText(const std::vector<std::uint8_t>& bytes);

// Appends the UTF-8 form of a code point (U+FFFD for one outside Unicode).
void AppendUtf8(std::string& out, std::uint32_t codePoint);
