// Outside text made fit for one log line: cut short and with its control bytes spelled out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cin::log {

// Bytes of outside text that one log line quotes at most.
inline constexpr size_t kExcerptBytes = 300;

// `text` with control bytes, DEL and bytes that are not UTF-8 written as \xNN (so the line stays
// one line and shows what arrived), cut after `maxBytes` bytes of `text` on a character boundary;
// a cut text ends in "... (N bytes)" with N the whole length.
std::string excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

}  // namespace cin::log
