// Choosing where a long address breaks across lines.
#include "services/AddressBreaks.h"

#include <algorithm>

namespace cin {

namespace {

// A line may end after these (the next part starts fresh)...
bool breaksAfter(char c) {
    return c == '/' || c == '-' || c == '_' || c == '.' || c == ',' || c == ';' || c == '@' ||
           c == '=';
}
// ...or before these (they begin a new part of the address).
bool breaksBefore(char c) {
    return c == '?' || c == '&' || c == '#' || c == '%';
}

}  // namespace

std::vector<std::string> addressLines(const std::string& address, size_t maxChars) {
    std::vector<std::string> lines;
    maxChars = std::max<size_t>(maxChars, 1);
    // "https://" and the host's first letter stay together: a cut there reads as two addresses.
    const size_t scheme = address.find("://");
    const size_t firstCut = scheme == std::string::npos ? 1 : scheme + 4;
    size_t start = 0;
    while (address.size() - start > maxChars) {
        // The last place within the line where a cut falls between two parts.
        size_t cut = 0;
        for (size_t i = std::max(start + 1, firstCut); i <= start + maxChars; ++i) {
            if (address[i] == '/' && address[i - 1] == '/') continue;
            if (breaksAfter(address[i - 1]) || breaksBefore(address[i])) cut = i;
        }
        if (cut <= start) cut = start + maxChars;
        lines.push_back(address.substr(start, cut - start));
        start = cut;
    }
    lines.push_back(address.substr(start));
    return lines;
}

std::string withAddressOnItsOwnLines(const std::string& text, size_t maxChars) {
    size_t at = std::string::npos;
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        const size_t found = text.rfind(scheme);
        if (found != std::string::npos && (at == std::string::npos || found > at)) at = found;
    }
    if (at == std::string::npos) return text;
    const std::string address = text.substr(at);
    if (address.find(' ') != std::string::npos) return text;
    std::string out = text.substr(0, at);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (const auto& line : addressLines(address, maxChars)) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

size_t charsAcross(float boxWidth, int fontSize, bool bold) {
    // DejaVu Sans averages about 0.55 em over an address's letters (its bold face 0.62); the
    // factors leave room for runs of wide ones ("www", "mm").
    if (fontSize <= 0) return 1;
    const float em = bold ? 0.8f : 0.68f;
    return std::max<size_t>(1, size_t(boxWidth / (float(fontSize) * em)));
}

}  // namespace cin
