#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/session.hpp"
#include "platform/report.hpp"
#include "platform/saves/atomic_file.hpp"

namespace brinco::platform {

/// Keeps each snapshot in a file of its name. A thread of its own encodes and writes them, so a
/// frame never waits for the disk. Nothing throws: a problem is reported, and play goes on. A
/// damaged file is set aside under another name, whether it was to be read or to be replaced.
class SaveFolder : public engine::Storage {
 public:
  /// The folder is made when it is first needed. Problems go to `notices` too, where there are
  /// some.
  SaveFolder(const engine::Content& content, std::filesystem::path folder, FileCalls calls = {},
             std::shared_ptr<Notices> notices = {});
  /// Waits for what is still to be written.
  ~SaveFolder() override;

  /// Takes the place of an older snapshot of that name that is still waiting.
  void write(std::string_view name, std::shared_ptr<const engine::State> snapshot) override;
  std::optional<engine::State> read(std::string_view name) override;

  /// Waits until everything has been written, or has failed to be.
  void flush();

 private:
  void work();
  std::optional<engine::State> load(const std::string& name);
  void store(const std::string& name, const engine::State& snapshot);
  void set_aside(const std::string& name, std::string_view fault);

  const engine::Content& content_;
  const std::filesystem::path folder_;
  const FileCalls calls_;
  const std::shared_ptr<Notices> notices_;

  // The writer's own; `read` uses them only while the writer has nothing to do.
  /// Files that have been read or written whole.
  std::set<std::string> sound_;
  /// Damaged files that could not be moved away, and so must not be replaced.
  std::set<std::string> guarded_;
  /// A full disk is reported once, not thirty times a second, until a save succeeds again.
  bool failure_reported_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::shared_ptr<const engine::State>> waiting_;
  bool writing_ = false;
  bool closing_ = false;

  std::thread writer_;
};

}  // namespace brinco::platform
