#include "interchange/MxlArchive.h"

#include "interchange/ZipLibrary.h"
#include "score/PlainText.h"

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

bool Add(const ZipLibrary& z, zip_t* archive, std::string_view name, std::string_view bytes, bool compress) {
  zip_source_t* source = z.zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  if (source == nullptr) return false;
  const zip_int64_t index = z.zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    z.zip_source_free(source);
    return false;
  }
  return z.zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                    compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

// The bytes of the member called name; false when it is missing, too large
// or damaged (then `damage` says how). It is read to its end, past its stated
// size, so that libzip checks its CRC.
bool Member(const ZipLibrary& z, zip_t* archive, const std::string& name, std::string& bytes,
            std::string* damage = nullptr) {
  zip_stat_t stat;
  z.zip_stat_init(&stat);
  if (z.zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
  if (stat.size > MaxMemberBytes) return false;
  zip_file_t* file = z.zip_fopen(archive, name.c_str(), 0);
  if (file == nullptr) return false;
  bytes.assign(static_cast<std::size_t>(stat.size), '\0');
  zip_uint64_t got = 0;
  zip_int64_t n = 1;
  while (got < stat.size && (n = z.zip_fread(file, bytes.data() + got, stat.size - got)) > 0)
    got += static_cast<zip_uint64_t>(n);
  char past = 0;
  if (got == stat.size) n = z.zip_fread(file, &past, 1);  // 0 at the end, once the CRC is checked
  const bool crcFailed = n < 0 && z.zip_error_code_zip(z.zip_file_get_error(file)) == ZIP_ER_CRC;
  z.zip_fclose(file);
  if (damage && crcFailed) *damage = "CRC denetimi tutmadı, arşiv bozuk";
  else if (damage && n > 0) *damage = "içeriği bildirilen boyundan uzun, arşiv bozuk";
  return got == stat.size && n == 0;
}

}  // namespace

bool PackMxl(std::string_view musicXml, std::string& out, std::string& error) {
  out.clear();
  const std::unique_ptr<ZipLibrary> lib = ZipLibrary::Open(error);
  if (!lib) return false;
  const ZipLibrary& z = *lib;
  error = "Sıkıştırılmış MusicXML arşivi yapılamadı.";
  zip_source_t* buffer = z.zip_source_buffer_create(nullptr, 0, 0, nullptr);
  if (buffer == nullptr) return false;
  zip_t* archive = z.zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) {
    z.zip_source_free(buffer);
    return false;
  }
  // The archive frees the buffer when it closes; the bytes are read after that.
  z.zip_source_keep(buffer);
  // The mimetype comes first and uncompressed, as the format asks.
  const bool added = Add(z, archive, "mimetype", MimeType, false) &&
                     Add(z, archive, "META-INF/container.xml", Container, true) &&
                     Add(z, archive, ScoreName, musicXml, true);
  bool read = false;
  if (!added || z.zip_close(archive) != 0) {
    z.zip_discard(archive);
  } else if (z.zip_source_open(buffer) == 0) {
    char chunk[8192];
    zip_int64_t n;
    while ((n = z.zip_source_read(buffer, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
    read = n == 0;
    z.zip_source_close(buffer);
  }
  z.zip_source_free(buffer);
  if (!read || out.empty()) return false;
  error.clear();
  return true;
}

MxlContent UnpackMxl(std::string_view bytes) {
  MxlContent out;
  const std::unique_ptr<ZipLibrary> lib = ZipLibrary::Open(out.error);
  if (!lib) return out;
  const ZipLibrary& z = *lib;
  zip_error_t error;
  z.zip_error_init(&error);
  zip_source_t* source = z.zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* raw = source == nullptr ? nullptr : z.zip_open_from_source(source, ZIP_RDONLY, &error);
  z.zip_error_fini(&error);
  if (raw == nullptr) {
    if (source != nullptr) z.zip_source_free(source);
    out.error = "Sıkıştırılmış MusicXML dosyası bir zip arşivi olarak açılamadı.";
    return out;
  }
  const auto discard = [&z](zip_t* archive) { z.zip_discard(archive); };
  const std::unique_ptr<zip_t, decltype(discard)> archive(raw, discard);
  std::string container;
  std::string name;
  pugi::xml_document xml;
  if (Member(z, raw, "META-INF/container.xml", container) && xml.load_buffer(container.data(), container.size()))
    name = xml.child("container").child("rootfiles").child("rootfile").attribute("full-path").as_string();
  if (name.empty()) {
    out.error = "Sıkıştırılmış MusicXML dosyasında META-INF/container.xml bir nota dosyası göstermiyor.";
    return out;
  }
  std::string damage;
  if (!Member(z, raw, name, out.musicXml, &damage)) {
    out.error = "Sıkıştırılmış MusicXML dosyasındaki \"" + Shortened(name) + "\" okunamadı" +
                (damage.empty() ? "." : ": " + damage + ".");
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace ulvo::interchange
