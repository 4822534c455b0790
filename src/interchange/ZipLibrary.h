#pragma once
// libzip, opened with dlopen when a compressed MusicXML file is first read or
// written. Linked, it would be loaded by every run of every program that
// holds the interchange library, and with it OpenSSL's libcrypto: about
// 1.7 ms of each start of ulvo-cli, which mostly writes SVG pages. Only
// libzip's headers are needed to build.
#include <zip.h>

#include <memory>
#include <string>

namespace ulvo::interchange {

// The libzip functions the .mxl archive calls.
#define ULVO_ZIP_FUNCTIONS(X)                                                                             \
  X(zip_close) X(zip_discard) X(zip_error_code_zip) X(zip_error_fini) X(zip_error_init) X(zip_fclose) X(zip_file_add)    \
  X(zip_file_get_error)          \
  X(zip_fopen) X(zip_fread) X(zip_open_from_source) X(zip_set_file_compression) X(zip_source_buffer)     \
  X(zip_source_buffer_create) X(zip_source_close) X(zip_source_free) X(zip_source_keep)                  \
  X(zip_source_open) X(zip_source_read) X(zip_stat) X(zip_stat_init)

class ZipLibrary {
 public:
  // Opens the shared library (it stays loaded until the program ends) and
  // finds every function; nullptr with a Turkish message in `error` when it
  // cannot.
  static std::unique_ptr<ZipLibrary> Open(std::string& error);

#define ULVO_ZIP_POINTER(name) decltype(&::name) name = nullptr;
  ULVO_ZIP_FUNCTIONS(ULVO_ZIP_POINTER)
#undef ULVO_ZIP_POINTER
};

}  // namespace ulvo::interchange
