#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  std::fprintf(stderr, "ulvo-cli: usage: ulvo-cli (render|trace|type) ...\n");
  (void)argc;
  (void)argv;
  return 2;
}
