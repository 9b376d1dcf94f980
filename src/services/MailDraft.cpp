// Building mail draft addresses.
#include "services/MailDraft.h"

namespace cin {

// Escapes subject and body separately before joining them, so an "&" in the subject becomes "%26"
// and cannot end that field early.
std::string percentEncodeForMail(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so bytes from 0x80 up index kHex correctly: 0xC3 gives 12 and 3, hence "%C3".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string mailDraftAddress(const std::string& subject, const std::string& body) {
    return "mailto:?subject=" + percentEncodeForMail(subject) +
           "&body=" + percentEncodeForMail(body);
}

}  // namespace cin
