#include "interchange/MxlArchive.h"

#include <zip.h>

#include <pugixml.hpp>

#include <memory>

namespace ulvo::interchange {

namespace {

constexpr std::string_view MimeType = "application/vnd.recordare.musicxml";
constexpr std::string_view ScoreName = "score.musicxml";
constexpr std::string_view Container =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container>\n"
    "  <rootfiles>\n"
    "    <rootfile full-path=\"score.musicxml\" media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
    "  </rootfiles>\n"
    "</container>\n";
// No score is near this; a larger member is refused rather than unpacked.
constexpr zip_uint64_t MaxMemberBytes = 64u << 20;

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

bool Add(zip_t* archive, std::string_view name, std::string_view bytes, bool compress) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  if (source == nullptr) return false;
  const zip_int64_t index = zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                  0) == 0;
}

// The bytes of the member called name; false when it is missing or too large.
bool Member(zip_t* archive, const std::string& name, std::string& bytes) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
  if (stat.size > MaxMemberBytes) return false;
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  if (file == nullptr) return false;
  bytes.assign(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
  zip_fclose(file);
  return read == static_cast<zip_int64_t>(stat.size);
}

}  // namespace

std::string PackMxl(std::string_view musicXml) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  if (buffer == nullptr) return {};
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) {
    zip_source_free(buffer);
    return {};
  }
  // The archive frees the buffer when it closes; the bytes are read after that.
  zip_source_keep(buffer);
  std::string out;
  // The mimetype comes first and uncompressed, as the format asks.
  const bool added = Add(archive, "mimetype", MimeType, false) &&
                     Add(archive, "META-INF/container.xml", Container, true) &&
                     Add(archive, ScoreName, musicXml, true);
  if (!added || zip_close(archive) != 0) {
    zip_discard(archive);
  } else if (zip_source_open(buffer) == 0) {
    char chunk[8192];
    zip_int64_t n;
    while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return out;
}

MxlContent UnpackMxl(std::string_view bytes) {
  MxlContent out;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* raw = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (raw == nullptr) {
    if (source != nullptr) zip_source_free(source);
    out.error = "Sıkıştırılmış MusicXML dosyası bir zip arşivi olarak açılamadı.";
    return out;
  }
  const Archive archive(raw);
  std::string container;
  std::string name;
  pugi::xml_document xml;
  if (Member(raw, "META-INF/container.xml", container) && xml.load_buffer(container.data(), container.size()))
    name = xml.child("container").child("rootfiles").child("rootfile").attribute("full-path").as_string();
  if (name.empty()) {
    out.error = "Sıkıştırılmış MusicXML dosyasında META-INF/container.xml bir nota dosyası göstermiyor.";
    return out;
  }
  if (!Member(raw, name, out.musicXml)) {
    out.error = "Sıkıştırılmış MusicXML dosyasındaki \"" + name + "\" okunamadı.";
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace ulvo::interchange
