#include "document/PrintScore.h"

namespace ulvo {

void PrintScore(Layout&) {}

}  // namespace ulvo
