#include "cli/RenderRun.h"

#include <unistd.h>

#include <cstdio>
#include <set>

#include "cli/StderrPlatform.h"
#include "document/PageLimit.h"

namespace ulvo::cli {

namespace {

// Reads one input and writes its output; false with the reason.
bool RenderOne(const RenderRequest& r, const std::string& input, WriteScore write, Platform& platform,
               std::set<std::string>& outputs, std::string& error) {
  const bool fromText = r.inputs.empty();
  const std::string out = fromText ? r.out : OutputPathFor(r, input);
  if (!outputs.insert(out).second) {
    error = out + " bu çalışmada başka bir girdiden yazıldı (iki girdinin adı aynı)";
    return false;
  }
  Document doc;
  if (fromText) {
    try {
      SetUpDocument(r.common, doc);
    } catch (const UsageError& e) {
      error = e.what();
      return false;
    }
  } else {
    const InputFormat& format = FindInputFormat(input);
    if (!format.read) {
      error = std::string(format.name) + " dosyaları henüz okunamıyor";
      return false;
    }
    if (!format.read(input, r.common, doc, error)) return false;
  }
  LayoutOptions options;
  options.BeamSlopeFixed = r.common.fixedSlope;
  const int pages = PagesNeeded(doc, options);
  if (r.page && *r.page > pages) {
    error = std::to_string(*r.page) + ". sayfa yok: nota " + std::to_string(pages) + " sayfa";
    return false;
  }
  const ScoreJob job{doc,   r.common.fixedSlope, out, r.dpi, r.screen, platform, pages, r.page.value_or(0),
                     r.exactAlters, r.usul};
  return write(job, error);
}

}  // namespace

int RenderAll(const RenderRequest& request, WriteScore write) {
  const std::vector<std::string> inputs = request.inputs.empty() ? std::vector<std::string>{"--text"} : request.inputs;
  const bool several = inputs.size() > 1;
  const bool progress = several && ::isatty(STDERR_FILENO);
  StderrPlatform platform;
  std::set<std::string> outputs;
  int failed = 0;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const std::string& input = inputs[k];
    if (progress) std::fprintf(stderr, "\r%zu/%zu %s\033[K", k + 1, inputs.size(), input.c_str());
    platform.SetPrefix(several ? input + ": " : "");
    std::string error;
    if (RenderOne(request, input, write, platform, outputs, error)) continue;
    ++failed;
    if (progress) std::fputs("\r\033[K", stderr);
    // Name the input unless the reason already does.
    ErrorLine(error.find(input) == std::string::npos ? input + ": " + error : error);
  }
  if (progress) std::fputs("\r\033[K", stderr);
  return failed > 0 ? 1 : 0;
}

}  // namespace ulvo::cli
