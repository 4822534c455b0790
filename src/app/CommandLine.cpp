#include "app/CommandLine.h"

#include <string_view>

namespace ulvo {

namespace {

constexpr std::string_view Help =
    "Kullanım: ulvo [SEÇENEKLER] [--] [DOSYA.ulv]\n"
    "Makam müziği notasını yazarak düzenler; bir DOSYA verilirse onu açar.\n"
    "\n"
    "  --help      bu yardımı gösterir\n"
    "  --version   sürümü gösterir\n"
    "  --          seçeneklerin sonu: ardından gelen ad \"-\" ile başlasa da dosya adıdır\n"
    "\n"
    "Qt'nin kendi seçenekleri de geçerlidir, örneğin -platform AD, -style AD, -reverse.\n";
constexpr std::string_view Version = "ulvo 1.0\n";

// The toolkit's options that take the next argument as their value, and
// those that stand alone (each may also be written with two dashes).
constexpr std::string_view WithValue[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                          "-qmljsdebugger", "-style", "-stylesheet", "-session", "-display",
                                          "-geometry", "-title", "-name", "-qwindowgeometry", "-qwindowicon",
                                          "-qwindowtitle", "-qwindowscreen"};
constexpr std::string_view Alone[] = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount", "-testability"};

bool IsOneOf(std::string_view option, const auto& names) {
  for (std::string_view name : names)
    if (option == name) return true;
  return false;
}

CommandLine Failed(std::string why) {
  CommandLine line;
  line.action = CommandLine::Action::Fail;
  line.text = "ulvo: " + why + " (--help ile kullanımı görün)\n";
  return line;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  if (argc > 0) line.toolkitArgs.push_back(argv[0]);
  bool optionsEnded = false;
  bool fileGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (!option) {
      if (fileGiven) return Failed("yalnız bir dosya açılabilir: \"" + line.file + "\" ve \"" + std::string(arg) + "\"");
      line.file = arg;
      fileGiven = true;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return {CommandLine::Action::Help, {}, {}, std::string(Help)};
    } else if (arg == "--version") {
      return {CommandLine::Action::Version, {}, {}, std::string(Version)};
    } else {
      const std::string_view name = arg.substr(0, 2) == "--" ? arg.substr(1) : arg;
      if (IsOneOf(name, WithValue)) {
        if (k + 1 >= argc) return Failed(std::string(arg) + " seçeneği bir değer ister");
        line.toolkitArgs.push_back(argv[k]);
        line.toolkitArgs.push_back(argv[++k]);
      } else if (IsOneOf(name, Alone)) {
        line.toolkitArgs.push_back(argv[k]);
      } else {
        return Failed("bilinmeyen seçenek " + std::string(arg) + "; bu bir dosya adıysa önüne -- yazın");
      }
    }
  }
  return line;
}

}  // namespace ulvo
