// Listener lists for controls. Invoking walks a copy, so listeners may add or remove
// listeners (or destroy the control) while being told.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/block_pool.h"

namespace cin {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    void add(Listener fn) {
        listeners_.push_back(
            std::allocate_shared<Listener>(block_pool::Allocator<Listener>{}, std::move(fn)));
    }
    void clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) (*l)(args...);
    }

  private:
    std::vector<std::shared_ptr<Listener>, block_pool::Allocator<std::shared_ptr<Listener>>>
        listeners_;
};

}  // namespace cin
