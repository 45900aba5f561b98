/*
 * Turns raw file bytes into UTF-8 text. DetectEncoding picks the encoding from a byte-order mark,
 * or else from whether the whole input is valid UTF-8, and DecodeText sends the bytes to the
 * matching decoder. Every decoder builds its output through AppendUtf8. ValidSequenceLength is
 * shared by the validity check and the UTF-8 decoder, so both accept exactly the same sequences.
 */
#include "media/TextDecoding.h"

namespace {

// U+FFFD, written in place of every malformed byte, unit or sequence.
constexpr std::uint32_t REPLACEMENT = 0xFFFD;

std::string DecodeLatin1(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte value 0..255 is its own code point, so 0xE9 becomes C3 A9.
    for (std::uint8_t b : bytes) AppendUtf8(out, b);
    return out;
}

std::string DecodeUtf16(const std::vector<std::uint8_t>& bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Joins the two bytes at i into one 16-bit unit in the given byte order; little-endian 41 00
    // gives 0x0041.
    auto unit = [&](std::size_t i) -> std::uint32_t {
        return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
    };
    // DecodeUtf16 is only reached after DetectEncoding saw FF FE or FE FF, so the input always has
    // at least these two bytes.
    std::size_t i = 2;  // after the mark
    for (; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t u = unit(i);
        // A high surrogate is paired only when a complete second unit follows it, which needs i +
        // 3 < size.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A low surrogate on its own, or a high surrogate without a low one after it, becomes
        // U+FFFD.
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? REPLACEMENT : u);
    }
    // The loop stops when fewer than two bytes remain, so an odd total length leaves exactly one
    // byte here.
    if (i < bytes.size()) AppendUtf8(out, REPLACEMENT);  // a lone last byte
    return out;
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is malformed.
std::size_t ValidSequenceLength(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) return 1;
    std::size_t length;
    std::uint32_t cp;
    // C0 and C1 are rejected because they could only start overlong two-byte forms, which is why
    // the overlong test below covers only lengths 3 and 4. F5 and above would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; }
    else return 0;
    // A sequence cut off by the end of the input is malformed.
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        // Every continuation byte must have the form 10xxxxxx.
        if ((bytes[i + k] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (bytes[i + k] & 0x3F);
    }
    // E0 80 80 decodes to 0, which is below 0x800, so it is overlong and rejected.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return length;
}

bool IsValidUtf8(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = ValidSequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool HasUtf8Mark(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

std::string DecodeUtf8(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Starts after EF BB BF when the mark is present, so the mark never reaches the text.
    for (std::size_t i = HasUtf8Mark(bytes) ? 3 : 0; i < bytes.size();) {
        const std::size_t length = ValidSequenceLength(bytes, i);
        // Writes one U+FFFD per bad lead byte and then resynchronises at the next byte; a lone FF
        // becomes EF BF BD.
        if (length == 0) {
            AppendUtf8(out, REPLACEMENT);
            ++i;
            continue;
        }
        // A valid sequence is copied as it stands, with no re-encoding.
        out.append(reinterpret_cast<const char*>(&bytes[i]), length);
        i += length;
    }
    return out;
}

}  // namespace

TextEncoding DetectEncoding(const std::vector<std::uint8_t>& bytes) {
    // The mark checks come before the validity scan, so a marked file is never scanned.
    if (HasUtf8Mark(bytes)) return TextEncoding::Utf8;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return TextEncoding::Utf16LE;
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return TextEncoding::Utf16BE;
    // Without a mark: editors here write UTF-8, and Latin-1 text with accented letters is
    // almost never valid UTF-8, so whatever is valid UTF-8 is read as such.
    if (IsValidUtf8(bytes)) return TextEncoding::Utf8;
    // Latin-1 accepts any byte, so detection always yields an encoding.
    return TextEncoding::Latin1;
}

std::string TextEncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "utf8";
        case TextEncoding::Utf16LE: return "utf16le";
        case TextEncoding::Utf16BE: return "utf16be";
        case TextEncoding::Latin1: break;
    }
    // Reached for Latin1 and for any value the switch does not list.
    return "latin1";
}

std::string DecodeText(const std::vector<std::uint8_t>& bytes) {
    switch (DetectEncoding(bytes)) {
        case TextEncoding::Utf8: return DecodeUtf8(bytes);
        case TextEncoding::Utf16LE: return DecodeUtf16(bytes, false);
        case TextEncoding::Utf16BE: return DecodeUtf16(bytes, true);
        case TextEncoding::Latin1: break;
    }
    // Reached for Latin1 and for any value the switch does not list.
    return DecodeLatin1(bytes);
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    // Surrogates and values above U+10FFFF are written as U+FFFD, so the output is always valid
    // UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For 0xE9: 0xC0 | 0x03 gives C3, and 0x80 | 0x29 gives A9.
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Code points 0x10000 to 0x10FFFF take four bytes.
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
