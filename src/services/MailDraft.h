// The mailto address of a mail draft, with its subject and body percent-encoded.
#pragma once

#include <string>

namespace cin {

// Every byte outside the unreserved set (letters, digits, "-._~") becomes %XX, so no text can
// add header fields or recipients to the draft.
std::string percentEncodeForMail(const std::string& text);
// "mailto:?subject=...&body=..." for a draft with no recipient yet.
std::string mailDraftAddress(const std::string& subject, const std::string& body);

}  // namespace cin
