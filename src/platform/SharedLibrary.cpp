#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace ulvo {

void* OpenSharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) return handle;
  return nullptr;
}

void* FindSymbol(void* library, const char* symbol) { return dlsym(library, symbol); }

}  // namespace ulvo
