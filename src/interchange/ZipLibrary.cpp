#include "interchange/ZipLibrary.h"

#include "platform/SharedLibrary.h"

namespace ulvo::interchange {

std::unique_ptr<ZipLibrary> ZipLibrary::Open(std::string& error) {
  // The runtime package's name, then the development link's.
  void* handle = OpenSharedLibrary({"libzip.so.4", "libzip.so"});
  if (handle == nullptr) {
    error = "libzip kitaplığı bulunamadı (libzip.so.4); Debian'da libzip4 paketini kurun.";
    return nullptr;
  }
  auto lib = std::make_unique<ZipLibrary>();
  bool complete = true;
#define ULVO_ZIP_FIND(name)                                                      \
  lib->name = reinterpret_cast<decltype(&::name)>(FindSymbol(handle, #name)); \
  complete = complete && lib->name != nullptr;
  ULVO_ZIP_FUNCTIONS(ULVO_ZIP_FIND)
#undef ULVO_ZIP_FIND
  if (!complete) {
    error = "libzip kitaplığı bu sürümüyle kullanılamıyor: gereken işlevlerden biri yok.";
    return nullptr;
  }
  return lib;
}

}  // namespace ulvo::interchange
