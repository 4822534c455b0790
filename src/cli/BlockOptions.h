#pragma once
// The options of ulvo-cli type that set the values a score keeps after its
// text: --title, --composer, --makam, --usul, --form, --lyrics, --lyrics2 … --lyrics6 (UTF-8 texts
// the file's code page can hold), --tempo N (20..400) and --no-page-limit.
#include <functional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "score/ExtensionBlock.h"

namespace ulvo::cli {

class BlockOptions {
 public:
  // Takes the option name with its value from args when it is one of these
  // and returns true; false for any other option. Throws UsageError.
  bool Take(const std::string& name, ArgList& args);
  // Gives block the values of the options, the others kept; true when that
  // changed a value.
  bool ApplyTo(ExtensionBlock& block) const;

 private:
  std::vector<std::string> given_;
  std::vector<std::function<void(ExtensionBlock&)>> changes_;
};

}  // namespace ulvo::cli
