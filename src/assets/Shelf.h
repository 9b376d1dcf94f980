// Keeps generated assets so each is made once, on first request, and then shared.
#pragma once

#include <array>
#include <mutex>

namespace cin::art {

// The asset made by Make(), made on the first call (thread-safe) and shared afterwards.
template <auto Make>
auto once() {
    static const auto kept = Make();
    return kept;
}

// Numbered assets 1..N of one family, each made on its first request.
template <class T, int N>
class Shelf {
  public:
    // Item n, made by make(n) the first time; an empty T when n is outside 1..N.
    template <class MakeFn>
    T get(int n, MakeFn&& make) {
        if (n < 1 || n > N) return T{};
        auto i = static_cast<size_t>(n - 1);
        std::call_once(made_[i], [&] { items_[i] = make(n); });
        return items_[i];
    }

  private:
    std::array<std::once_flag, N> made_;
    std::array<T, N> items_;
};

}  // namespace cin::art
