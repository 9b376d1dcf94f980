// Quotes outside text in a log line: bounded, one line, every byte visible.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/log_excerpt.h"

namespace cin::log {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0 when there is none.
size_t utf8Length(std::string_view s) {
    // Reads the first byte unchecked, so `s` must not be empty.
    const auto b0 = static_cast<uint8_t>(s[0]);
    size_t n = 0;
    uint32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    uint32_t cp = b0 & (0x3F >> (n - 1));
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range. For example, E0 80 AF
    // decodes to 0x2F, below the 0x800 that three bytes must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string excerpt(std::string_view text, size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 32);
    size_t at = 0;
    while (at < text.size()) {
        const auto b = static_cast<uint8_t>(text[at]);
        size_t n = 1;
        bool escape = b < 0x20 || b == 0x7F;
        if (b >= 0x80) {
            n = utf8Length(text.substr(at));
            escape = n == 0;
            // Only the bad byte is escaped; decoding starts afresh at the next one.
            if (escape) n = 1;
        }
        // The limit counts bytes of the input, not of the output, where an escape takes four. A
        // character that would cross it is left out whole: with a limit of 4, "abc" followed by a
        // two-byte letter gives "abc... (5 bytes)".
        if (at + n > maxBytes) break;
        if (escape) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out.append(text.substr(at, n));
        }
        at += n;
    }
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace cin::log
