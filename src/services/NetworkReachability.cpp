// Network reachability from the interfaces' flags and the CINDRALO_NETWORK override.
#include "services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

namespace cin {

// Scans the system's interface addresses until one qualifies, and separately reads the
// environment's override, where an empty result leaves the decision to the interfaces. A failed
// scan counts as unreachable.
bool interfacesUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address, and reading its family would then
        // dereference null.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_LOOPBACK) == 0 &&
             (family == AF_INET || family == AF_INET6);
    }
    // The loop leaves early through its condition, so the list is freed on that path too.
    freeifaddrs(list);
    return up;
}

std::optional<bool> networkOverride(LogSink& log) {
    const char* value = std::getenv("CINDRALO_NETWORK");
    if (!value) return std::nullopt;
    const std::string text(value);
    if (text == "on") return true;
    if (text == "off") return false;
    log.warn("CINDRALO_NETWORK is \"" + text +
             "\", neither \"on\" nor \"off\"; the network interfaces decide");
    return std::nullopt;
}

}  // namespace cin
