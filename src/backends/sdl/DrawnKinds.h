// Which drawable a component is, worked out once for each component class.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace cin {

// Every frame lists every component of the shown tree, most of them behaviours that draw
// nothing; asking the type system four questions about each one was most of the listing's time.
class DrawnKinds {
  public:
    enum class Drawn : uint8_t { Nothing, Image, Text, Line, Pill };

    Drawn of(const Component& c) {
        const std::type_info* type = &typeid(c);
        for (const auto& [known, drawn] : known_)
            if (known == type) return drawn;
        return learn(c);
    }

  private:
    Drawn learn(const Component& c);

    std::vector<std::pair<const std::type_info*, Drawn>> known_;
};

}  // namespace cin
