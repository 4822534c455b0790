#include "app/ProcessSetUp.h"

#include <csignal>

namespace ulvo {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace ulvo
