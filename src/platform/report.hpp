#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brinco::platform {

/// Tells the player of a problem, in one line on standard error.
inline void report(std::string_view problem) {
  std::fprintf(stderr, "brinco: %.*s\n", static_cast<int>(problem.size()), problem.data());
}

/// The problems that the player is also shown in a box. Each has its own words in messages.cpp.
enum class Notice {
  /// The game cannot go on.
  kFatal,
  kNoSound,
  kNoSaveFolder,
  /// A damaged save was moved aside.
  kSaveKeptAside,
  /// A damaged save could not be moved aside, and so stays as it is.
  kSaveLeftDamaged,
  kSaveFailed,
  /// A failed save told once the game has ended, and so can no longer try again.
  kSaveLost,
  kPageNotOpened,
};

struct Problem {
  Notice notice{};
  /// The line on standard error, which the box repeats under its own words.
  std::string line;
  /// What the box names: a file or an address.
  std::string subject;

  bool operator==(const Problem&) const = default;
};

/// Problems waiting to be shown in a box, at a moment of the game that costs no play. Any thread
/// may report one.
class Notices {
 public:
  /// Writes the line on standard error at once.
  void report(Problem problem) {
    platform::report(problem.line);
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(problem));
  }

  std::vector<Problem> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Problem> waiting_;
};

/// To standard error, and to the notices where there are some.
inline void report(Problem problem, Notices* notices) {
  if (notices) {
    notices->report(std::move(problem));
  } else {
    report(problem.line);
  }
}

}  // namespace brinco::platform
