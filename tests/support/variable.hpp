#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace brinco::test {

/// Sets an environment variable, or with null removes it, for as long as it lives, so that no later
/// test in the same program meets it.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    set(value);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { set(before_ ? before_->c_str() : nullptr); }

 private:
  void set(const char* value) const { value ? setenv(name_, value, true) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> before_;
};

}  // namespace brinco::test
