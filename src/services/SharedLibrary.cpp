// Opening a library by name and finding its functions, through the dynamic loader.
#include "services/SharedLibrary.h"

#include <dlfcn.h>

namespace cin {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* why = dlerror();
    error_ = std::string(soname) + " cannot be loaded: " + (why ? why : "unknown reason");
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace cin
