#include "cli/RenderRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "cli/KeepFreedMemory.h"
#include "cli/StderrPlatform.h"
#include "commands/PageLimit.h"
#include "document/OutputFile.h"
#include "interchange/Transposing.h"

namespace ulvo::cli {

namespace {

// Which file a name is: its device and inode when it exists (after links),
// else the path it would be made at, its folder resolved.
struct FileId {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
  bool operator==(const FileId& o) const {
    return std::tie(exists, device, inode, path) == std::tie(o.exists, o.device, o.inode, o.path);
  }
};

FileId IdOf(const std::string& name) {
  FileId id;
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0) {
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  const std::string target = LinkTarget(name);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  char resolved[PATH_MAX];
  id.path = (::realpath(folder.c_str(), resolved) ? std::string(resolved) + "/" : folder) + target.substr(slash + 1);
  return id;
}

// One input of the run: read first; written once every file of the run is
// known.
struct Entry {
  std::string input;
  std::string out;
  Document doc;
  int pages = 1;
  std::shared_ptr<const LayoutRoute> printed;  // how the reading laid doc out on paper, for a print of it
  std::vector<std::string> files;  // every file it writes, pages included
  std::string error;               // why it is not written
};

std::unique_ptr<ScoreJob> JobOf(const RenderRequest& r, Entry& e, Platform& platform) {
  return std::make_unique<ScoreJob>(ScoreJob{e.doc, r.common.fixedSlope, e.out, r.dpi, r.screen, platform, e.pages,
                                             r.page.value_or(0), r.exactAlters, r.usul, e.printed.get()});
}

// Reads the input and works out the files it writes; false with the reason.
bool Read(const RenderRequest& r, Entry& e, StderrPlatform& platform) {
  const bool fromText = r.inputs.empty();
  ReadLayout laid;  // known from the reading while the score and the options are as it laid them out
  e.out = fromText ? r.out : OutputPathFor(r, e.input);
  if (fromText) {
    try {
      SetUpDocument(r.common, e.doc);
    } catch (const UsageError& error) {
      e.error = error.what();
      return false;
    }
  } else {
    const InputFormat& format = FindInputFormat(e.input);
    if (!format.read) {
      e.error = std::string(format.name) + " dosyaları henüz okunamıyor";
      return false;
    }
    if (!format.read(e.input, r.common, e.doc, laid, platform, e.error)) return false;
  }
  if (r.measureLayout && *r.measureLayout != e.doc.Extension.MeasureLayout) {
    e.doc.Extension.MeasureLayout = *r.measureLayout;
    laid = {};
  }
  if (r.transpose != 0) {
    platform.SetPrefix(r.inputs.size() > 1 ? e.input + ": " : "");
    for (const std::string& line : interchange::TransposeDocument(e.doc, r.transpose)) platform.Message(line);
    laid = {};
  }
  LayoutOptions options;
  options.BeamSlopeFixed = r.common.fixedSlope;
  options.Medium = r.screen ? Medium::Screen : Medium::Paper;
  if (options.BeamSlopeFixed != LayoutOptions{}.BeamSlopeFixed || r.screen) laid = {};
  // An import has laid its score out on paper once to choose the page
  // limit: not again, neither to count the pages nor to print them.
  e.pages = laid.pagesWhenGrowing > 0 && !e.doc.Extension.PageLimit ? laid.pagesWhenGrowing : PagesNeeded(e.doc, options);
  if (r.format->pages) e.printed = std::move(laid.printed);
  if (r.page && *r.page > e.pages) {
    e.error = std::to_string(*r.page) + ". sayfa yok: nota " + std::to_string(e.pages) + " sayfa";
    return false;
  }
  // A printed PDF holds every page; pictures and the screen image take a
  // file a page.
  const bool onePdf = r.format->extension == "pdf" && !r.screen;
  if (!r.format->pages || onePdf) {
    e.files = {e.out};
  } else {
    const std::unique_ptr<ScoreJob> job = JobOf(r, e, platform);
    for (int n : PagesToWrite(*job)) e.files.push_back(PageFileName(*job, n));
  }
  return true;
}

// Refuses an entry that would write over an input of the run, over a file
// an earlier entry writes, or twice over one file; else claims its files.
bool Claim(Entry& e, const std::vector<std::pair<FileId, const std::string*>>& inputs, std::vector<FileId>& claimed) {
  std::vector<FileId> mine;
  for (const std::string& file : e.files) {
    const FileId id = IdOf(file);
    for (const auto& [inputId, input] : inputs) {
      if (id == inputId) {
        e.error = e.input + ": çıktısı \"" + file + "\" bu çalışmanın bir girdisiyle (\"" + *input +
                  "\") aynı dosya; girdinin üzerine yazılmaz";
        return false;
      }
    }
    for (const std::vector<FileId>* list : {&claimed, &mine}) {
      for (const FileId& other : *list) {
        if (other == id) {
          e.error = e.input + ": \"" + file + "\" bu çalışmada başka bir çıktıyla aynı dosya (iki girdinin adı aynı ya da sayfa " +
                    "dosyalarının adları çakışıyor)";
          return false;
        }
      }
    }
    mine.push_back(id);
  }
  claimed.insert(claimed.end(), mine.begin(), mine.end());
  return true;
}

// Runs one step of one input; an input that runs out of memory or throws
// fails alone with its reason, and the run goes on. A usage error ends it.
template <class Step>
bool Guarded(std::string& error, Step&& step) {
  try {
    return step();
  } catch (const UsageError&) {
    throw;
  } catch (const std::bad_alloc&) {
    error = "bellek yetmedi";  // this input alone: what it took is freed, the others go on
  } catch (const std::exception& x) {
    error = x.what();
  }
  return false;
}

// Runs work(k) for every k below count on `jobs` threads (this one among
// them), each taking the next k not taken. An exception that escapes work
// ends the run once every thread is done: the first one is thrown again.
template <class Work>
void OnWorkers(std::size_t count, int jobs, Work&& work) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr escaped;
  std::mutex escapedLock;
  const auto run = [&] {
    for (std::size_t k; (k = next++) < count;) {
      try {
        work(k);
      } catch (...) {
        const std::lock_guard lock(escapedLock);
        if (!escaped) escaped = std::current_exception();
        next = count;
      }
    }
  };
  std::vector<std::jthread> workers;
  for (std::size_t w = 1; w < std::min<std::size_t>(count, static_cast<std::size_t>(std::max(1, jobs))); ++w)
    workers.emplace_back(run);
  run();
  workers.clear();  // joins
  if (escaped) std::rethrow_exception(escaped);
}

int JobsOf(const RenderRequest& request) {
  if (request.jobs > 0) return request.jobs;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void SayAll(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ErrorLine(line);
}

}  // namespace

int RenderAll(const RenderRequest& request, WriteScore write) {
  const std::vector<std::string> inputs = request.inputs.empty() ? std::vector<std::string>{"--text"} : request.inputs;
  const bool several = inputs.size() > 1;
  const bool progress = several && ::isatty(STDERR_FILENO);
  const int jobs = several ? JobsOf(request) : 1;
  KeepFreedMemoryForReuse();
  const auto showProgress = [&](std::size_t k, const std::string& input) {
    if (progress) std::fprintf(stderr, "\r%zu/%zu %s\033[K", k + 1, inputs.size(), Printable(input).c_str());
  };

  // Every input read and every file of the run known before the first is
  // written. The inputs are read side by side, each saying what it has to
  // say into its own list; the lists are written in input order, so a run
  // says the same on any number of jobs.
  std::vector<Entry> entries(inputs.size());
  std::vector<std::vector<std::string>> said(inputs.size());
  OnWorkers(inputs.size(), jobs, [&](std::size_t k) {
    Entry& e = entries[k];
    e.input = inputs[k];
    StderrPlatform platform(said[k]);
    Guarded(e.error, [&] { return Read(request, e, platform); });
  });
  std::vector<std::pair<FileId, const std::string*>> inputIds;
  for (const std::string& input : request.inputs) {
    const FileId id = IdOf(input);
    if (id.exists) inputIds.emplace_back(id, &input);
  }
  std::vector<FileId> claimed;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    Entry& e = entries[k];
    showProgress(k, e.input);
    SayAll(said[k]);
    said[k].clear();
    if (e.error.empty()) Claim(e, inputIds, claimed);
  }

  // Written side by side; each input's messages and failure are said once it
  // and every input before it are done.
  std::vector<char> done(entries.size(), 0), written(entries.size(), 0);
  std::size_t nextToSay = 0;
  int failed = 0;
  std::mutex sayLock;
  OnWorkers(entries.size(), jobs, [&](std::size_t k) {
    Entry& e = entries[k];
    {
      StderrPlatform platform(said[k]);
      platform.SetPrefix(several ? e.input + ": " : "");
      written[k] = e.error.empty() && Guarded(e.error, [&] { return write(*JobOf(request, e, platform), e.error); });
      platform.EndRepeats();
      e.doc = Document();  // done with
      e.printed.reset();
      // Name the input unless the reason already does.
      if (!written[k])
        said[k].push_back(e.error.find(e.input) == std::string::npos ? e.input + ": " + e.error : e.error);
    }
    const std::lock_guard lock(sayLock);
    done[k] = 1;
    for (; nextToSay < entries.size() && done[nextToSay]; ++nextToSay) {
      showProgress(nextToSay, entries[nextToSay].input);
      if (!said[nextToSay].empty() && progress) std::fputs("\r\033[K", stderr);
      SayAll(said[nextToSay]);
      said[nextToSay] = {};
      if (!written[nextToSay]) ++failed;
    }
  });
  if (progress) std::fputs("\r\033[K", stderr);
  return failed > 0 ? 1 : 0;
}

}  // namespace ulvo::cli
