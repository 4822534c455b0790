#include "audio/FluidLibrary.h"

#include "platform/SharedLibrary.h"

namespace ulvo::audio {

namespace {

std::string& LastError() {
  thread_local std::string last;
  return last;
}

void KeepError(int, const char* message, void*) { LastError() = message != nullptr ? message : ""; }

}  // namespace

std::string FluidLibrary::TakeLastError() {
  std::string out;
  out.swap(LastError());
  return out;
}

std::unique_ptr<FluidLibrary> FluidLibrary::Open(std::string& error) {
  // The runtime package's name, then the development link's.
  void* handle = OpenSharedLibrary({"libfluidsynth.so.3", "libfluidsynth.so"});
  if (handle == nullptr) {
    error = "FluidSynth kitaplığı bulunamadı (libfluidsynth.so.3); Debian'da libfluidsynth3 paketini kurun.";
    return nullptr;
  }
  auto lib = std::make_unique<FluidLibrary>();
  bool complete = true;
#define ULVO_FLUID_FIND(name)                                                    \
  lib->name = reinterpret_cast<decltype(&::name)>(FindSymbol(handle, #name)); \
  complete = complete && lib->name != nullptr;
  ULVO_FLUID_FUNCTIONS(ULVO_FLUID_FIND)
#undef ULVO_FLUID_FIND
  if (!complete) {
    error = "FluidSynth kitaplığı bu sürümüyle kullanılamıyor: gereken işlevlerden biri yok.";
    return nullptr;
  }
  // Errors are kept for the messages the program gives; the rest is quiet.
  lib->fluid_set_log_function(FLUID_PANIC, KeepError, nullptr);
  lib->fluid_set_log_function(FLUID_ERR, KeepError, nullptr);
  lib->fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  lib->fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  lib->fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  return lib;
}

}  // namespace ulvo::audio
