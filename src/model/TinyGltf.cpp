// tinygltf's implementation, compiled here rather than linked from Debian's shared build, so
// the sanitizers and the fuzzer see into it; its switches (CMakeLists.txt) are the same for
// every file that includes it.
#define TINYGLTF_IMPLEMENTATION

// Its writer names std::ofstream even when, without a file system, it leaves <fstream> out:
// <fstream> goes first.
// clang-format off
#include <fstream>
#include <tiny_gltf.h>
// clang-format on
