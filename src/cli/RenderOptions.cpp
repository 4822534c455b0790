#include "cli/RenderOptions.h"

#include <sys/stat.h>

namespace ulvo::cli {

namespace {

// The extension of a file name (after its last dot), or "" when it has none.
std::string_view ExtensionOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

// The name without its folder and its extension.
std::string_view StemOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? path : path.substr(0, dot);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return (!path.empty() && path.back() == '/') || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

const OutputFormat& Known(std::string_view extension, const std::string& what) {
  if (extension.empty())
    throw UsageError(what + ": uzantı yok; çıktının türü uzantısından anlaşılır (" + OutputExtensions() + ")");
  const OutputFormat* format = FindOutputFormat(extension);
  if (!format)
    throw UsageError(what + ": bilinmeyen çıktı türü \"" + std::string(extension) + "\" (" + OutputExtensions() + ")");
  return *format;
}

}  // namespace

RenderRequest ParseRenderRequest(int argc, char** argv) {
  ArgList args(argc, argv, 2);
  RenderRequest r;
  std::optional<std::string> out;
  std::optional<std::string> formatName;
  bool firstInput = true;
  r.common = ParseOptions(args, [&](const std::string& name, ArgList& a) {
    if (name == "-o" || name == "--output") {
      if (out) throw UsageError("-o iki kez verildi");
      out = a.Value(name);
    } else if (name == "--format") {
      formatName = a.Value(name);
    } else if (name == "--screen") {
      a.NoValue(name);
      r.screen = true;
    } else if (name == "--exact-alters") {
      a.NoValue(name);
      r.exactAlters = true;
    } else if (name == "--usul") {
      a.NoValue(name);
      r.usul = true;
    } else if (name == "--dpi") {
      r.dpi = ParseInt(name, a.Value(name), 10, 600);
    } else if (name == "--transpose") {
      r.transpose = ParseInt(name, a.Value(name), -159, 159);
    } else if (name == "--layout") {
      const std::string layout = a.Value(name);
      if (layout != "measure" && layout != "slots")
        throw UsageError("--layout measure ya da --layout slots olmalı, \"" + layout + "\" değil");
      r.measureLayout = layout == "measure";
    } else if (name == "--jobs") {
      r.jobs = ParseInt(name, a.Value(name), 1, 256);
    } else if (name == "--page") {
      r.page = ParseInt(name, a.Value(name), 1, 9999);
    } else if (!name.empty() && name[0] != '-' && !firstInput) {
      r.inputs.push_back(name);  // the first score file is the common options' FILE
    } else {
      if (!name.empty() && name[0] != '-') firstInput = false;
      return false;
    }
    return true;
  });
  if (r.common.file) r.inputs.insert(r.inputs.begin(), *r.common.file);

  if (!out) throw UsageError("çıktı yok: -o ÇIKTI.pdf (ya da " + OutputExtensions() + ") verin");
  r.out = *out;
  r.toFolder = IsFolder(r.out);
  if (formatName) {
    std::string_view name = *formatName;
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    r.format = &Known(name, "--format " + *formatName);
    if (!r.toFolder && FindOutputFormat(ExtensionOf(r.out)) != r.format)
      throw UsageError("-o " + r.out + " ile --format " + *formatName + " uyuşmuyor");
  } else if (r.toFolder) {
    throw UsageError("-o " + r.out + " bir klasör: çıktının türünü --format UZANTI ile verin");
  } else {
    r.format = &Known(ExtensionOf(r.out), "-o " + r.out);
  }
  if (r.inputs.size() > 1 && !r.toFolder)
    throw UsageError("birden çok girdi için -o KLASÖR/ ve --format UZANTI gerekir");
  if (r.common.text && r.toFolder) throw UsageError("--text ile -o bir dosya adı olmalı, klasör değil");
  if (NotYet(*r.format)) throw UsageError(std::string(r.format->name) + " çıktısı henüz yazılamıyor");
  if (r.screen && !r.format->pages) throw UsageError("--screen yalnız sayfa çıktıları için: pdf, png, svg");
  if (r.page && !r.format->pages) throw UsageError("--page yalnız sayfa çıktıları için: pdf, png, svg");
  return r;
}

bool NeedsQt(const RenderRequest& request) { return request.format->startsQt || request.screen; }

std::string OutputPathFor(const RenderRequest& request, const std::string& input) {
  if (!request.toFolder) return request.out;
  std::string folder = request.out;
  if (folder.back() != '/') folder.push_back('/');
  return folder + std::string(StemOf(input)) + "." + std::string(request.format->extension);
}

}  // namespace ulvo::cli
