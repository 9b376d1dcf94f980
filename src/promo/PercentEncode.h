// Percent-encoding of a text for one component of a web address.
#pragma once

#include <string>
#include <string_view>

// `text` with every byte except the unreserved characters of RFC 3986 (letters, digits, "-",
// ".", "_", "~") written as "%" and two upper-case hexadecimal digits.
std::string percentEncode(std::string_view text);
