// Whether the network counts as reachable: what the interfaces say, or CINDRALO_NETWORK.
#pragma once

#include <optional>

#include "platform/log.h"

namespace cin {

// CINDRALO_NETWORK set to "on" or "off" (for tests, and for trying the sample feed server on a
// machine without a network); any other value is warned about in `log` and counts as unset.
std::optional<bool> networkOverride(LogSink& log);
// An interface that is up, not loopback, with an IPv4 or IPv6 address.
bool interfacesUp();

}  // namespace cin
