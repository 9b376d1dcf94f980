// Laying out a web or mail address in a dialog's text so that a long one breaks between its
// parts (after a '/', before a '?' or '&'), never in the middle of a word.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cin {

// The address cut into lines of at most `maxChars` characters, each cut at the last sensible
// place that fits; a part longer than a whole line is cut where it must be.
std::vector<std::string> addressLines(const std::string& address, size_t maxChars);

// `text` with its trailing address (from "http://", "https://" or "mailto:" to the end) moved
// onto lines of its own, laid out by addressLines; other text is left to wrap at its spaces.
std::string withAddressOnItsOwnLines(const std::string& text, size_t maxChars);

// How many characters of a text of `fontSize` surely fit across `boxWidth` (both in layout
// units) in the game's font (its bold face when `bold`), with room to spare for wide letters.
size_t charsAcross(float boxWidth, int fontSize, bool bold = false);

}  // namespace cin
