// The entry point the content generators share: one argument, the place
// to write to; a failure is said on stderr and ends with a non-zero exit.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

namespace penmoor {

// make(argv[1]) for a call with exactly one argument; usage names it.
template <typename Make>
int RunGenerator(int argc, char** argv, const char* name, const char* argument, Make make) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s %s\n", name, argument);
    return 2;
  }
  try {
    make(std::string(argv[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
  return 0;
}

}  // namespace penmoor
