// A shared library opened by name when the game first needs it, not by the loader before main.
#pragma once

#include <string>

namespace cin {

// The web, picture-decoding and sound libraries cost tens of milliseconds and megabytes to load
// and none of them is needed for the first frame, so their functions are passed on to one of
// these (see CurlLibrary.cpp, ImageLibrary.cpp, backends/sdl/MixerLibrary.cpp). It stays open
// for the rest of the run: the libraries keep threads and exit handlers of their own.
class SharedLibrary {
  public:
    // Opens `soname` (e.g. "libcurl.so.4") with every symbol bound now.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why it could not be opened: "libcurl.so.4 cannot be loaded: <the loader's reason>".
    const std::string& error() const { return error_; }

    // The library's function `name`, of type Fn (the type of the game's own declaration of
    // it); null when the library is not loaded or has no such function.
    template <class Fn>
    Fn* find(const char* name) const {
        return reinterpret_cast<Fn*>(symbol(name));
    }

  private:
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace cin
