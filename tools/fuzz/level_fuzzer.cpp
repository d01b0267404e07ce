/*
 * Passes the fuzzer's bytes to the level trial as text.
 */
#include "fuzz/trials.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brinco::fuzz::try_level({reinterpret_cast<const char*>(data), size});
  return 0;
}
