#include "cli/BlockOptions.h"

#include <algorithm>
#include <cstdio>

#include "document/ExtensionBlockFile.h"
#include "score/Utf.h"

namespace ulvo::cli {
namespace {

struct TextOption {
  const char* name;
  std::u16string ExtensionBlock::*value;
};

const TextOption TextOptions[] = {
    {"--title", &ExtensionBlock::Title}, {"--composer", &ExtensionBlock::Composer},
    {"--makam", &ExtensionBlock::Makam}, {"--usul", &ExtensionBlock::Usul},
    {"--form", &ExtensionBlock::Form},   {"--lyrics", &ExtensionBlock::Lyrics},
    {"--lyrics2", &ExtensionBlock::Lyrics2}, {"--lyrics3", &ExtensionBlock::Lyrics3},
    {"--lyrics4", &ExtensionBlock::Lyrics4}, {"--lyrics5", &ExtensionBlock::Lyrics5},
    {"--lyrics6", &ExtensionBlock::Lyrics6},
};

std::u16string StorableText(const std::string& option, const std::string& value) {
  std::u16string text = Utf8ToU16(value);
  if (const auto c = UnstorableCharacter(text)) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
    throw UsageError(option + " \"" + value + "\" holds " + code +
                     ", which a score file cannot store (a control character or one Windows-1254 lacks)");
  }
  return text;
}

}  // namespace

bool BlockOptions::Take(const std::string& name, ArgList& args) {
  const auto* text = std::find_if(std::begin(TextOptions), std::end(TextOptions),
                                  [&name](const TextOption& t) { return name == t.name; });
  const bool known = text != std::end(TextOptions) || name == "--tempo" || name == "--no-page-limit";
  if (!known) return false;
  if (std::find(given_.begin(), given_.end(), name) != given_.end()) throw UsageError(name + " given twice");
  given_.push_back(name);
  if (text != std::end(TextOptions)) {
    changes_.push_back([member = text->value, value = StorableText(name, args.Value(name))](ExtensionBlock& b) {
      b.*member = value;
    });
  } else if (name == "--tempo") {
    const int tempo = ParseInt(name, args.Value(name), TempoLowest, TempoHighest);
    changes_.push_back([tempo](ExtensionBlock& b) { b.Tempo = tempo; });
  } else {
    args.NoValue(name);
    changes_.push_back([](ExtensionBlock& b) { b.PageLimit = false; });
  }
  return true;
}

bool BlockOptions::ApplyTo(ExtensionBlock& block) const {
  const ExtensionBlock before = block;
  for (const auto& change : changes_) change(block);
  return block != before;
}

}  // namespace ulvo::cli
