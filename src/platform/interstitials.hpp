#pragma once

#include <chrono>
#include <optional>

namespace brinco::platform {

/// The advertisement service. It uses no network: what it shows is a card of the game's own. No
/// request gives a result, and one that comes at the wrong time, or again, changes nothing.
class Interstitials {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::seconds kLoadingTime{2};

  void start() { started_ = true; }

  void load(Time now) {
    if (started_ && !ready_at_) ready_at_ = now + kLoadingTime;
  }

  void show(Time now) {
    if (showing_ || !ready_at_ || now < *ready_at_) return;
    ready_at_.reset();
    showing_ = true;
  }

  bool showing() const { return showing_; }
  void close() { showing_ = false; }

 private:
  bool started_ = false;
  bool showing_ = false;
  std::optional<Time> ready_at_;
};

}  // namespace brinco::platform
