#pragma once

#include <gmock/gmock.h>
#include <stdexcept>
#include <string>

namespace brinco::test {

/// Matches a function that throws an error with these words in its message.
template <typename Error = std::runtime_error>
auto fails_with(const std::string& words) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
}

}  // namespace brinco::test
