/*
 * Hands game snapshots to a writer thread and reads them back from their files. `write` only puts
 * a snapshot in a map under the mutex; the writer takes the whole map and, with the mutex
 * released, stores each entry through `replace_file`. Reading runs on the caller's thread, once
 * `flush` has seen the writer idle. A file that fails to load is renamed, or else its name is
 * barred from saving.
 */
#include "platform/saves/save_folder.hpp"

#include <fmt/core.h>
#include <fstream>

#include "engine/snapshot.hpp"
#include "platform/report.hpp"

namespace brinco::platform {
namespace {

namespace fs = std::filesystem;

/// Far more than the longest level needs; a larger file is not read into memory.
constexpr std::uintmax_t kLargestSnapshot = 64 << 20;

std::string read_bytes(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw std::system_error(error);
  if (size > kLargestSnapshot) throw std::runtime_error("it is too large");
  std::string bytes(size, '\0');
  // A read that comes up short sets the fail bit, so a file that shrank after its size was taken
  // is refused too.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("it cannot be read");
  }
  return bytes;
}

// Takes the first free number: with `a.damaged-1` there already, `a` gets `a.damaged-2`, so the
// earlier copy is kept.
fs::path unused_name_for_damaged(const fs::path& path) {
  std::error_code error;
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (!fs::exists(aside, error)) return aside;
  }
}

}  // namespace

// The thread starts in the last initializer, because `work` uses the other members at once;
// `writer_` must stay the last one declared.
SaveFolder::SaveFolder(const engine::Content& content, fs::path folder, FileCalls calls,
                       std::shared_ptr<Notices> notices)
    : content_(content),
      folder_(std::move(folder)),
      calls_(std::move(calls)),
      notices_(std::move(notices)),
      writer_(&SaveFolder::work, this) {}

SaveFolder::~SaveFolder() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void SaveFolder::write(std::string_view name, std::shared_ptr<const engine::State> snapshot) {
  const std::lock_guard lock(mutex_);
  waiting_.insert_or_assign(std::string(name), std::move(snapshot));
  // The writer and `flush` wait on the same condition, so waking just one thread might wake the
  // wrong one.
  changed_.notify_all();
}

std::optional<engine::State> SaveFolder::read(std::string_view name) {
  flush();
  return load(std::string(name));
}

void SaveFolder::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return waiting_.empty() && !writing_; });
}

void SaveFolder::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return !waiting_.empty() || closing_; });
    // `closing_` alone does not end the loop: what is still waiting gets stored first.
    if (waiting_.empty()) return;
    // All at once, so that a name that is saved in every frame cannot keep another one waiting.
    const auto batch = std::exchange(waiting_, {});
    // After the swap `waiting_` is empty though its files are not yet written; this flag keeps
    // `flush` waiting until they are.
    writing_ = true;
    lock.unlock();
    for (const auto& [name, snapshot] : batch) store(name, *snapshot);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

std::optional<engine::State> SaveFolder::load(const std::string& name) {
  const fs::path path = folder_ / name;
  // Where the folder itself is out of reach no file can be replaced either, and saving will say so.
  if (std::error_code error; !fs::exists(path, error)) return std::nullopt;
  // A std::system_error is a std::runtime_error, so a file whose size cannot be read goes to
  // `set_aside` like a damaged one.
  try {
    engine::State state = engine::decode_snapshot(content_, read_bytes(path));
    sound_.insert(name);
    return state;
  } catch (const std::runtime_error& error) {
    set_aside(name, error.what());
    return std::nullopt;
  }
}

void SaveFolder::store(const std::string& name, const engine::State& snapshot) {
  const auto fail = [&](std::string_view reason) {
    if (std::exchange(failure_reported_, true)) return;
    report({Notice::kSaveFailed,
            fmt::format("cannot save {}: {}", (folder_ / name).string(), reason), folder_.string()},
           notices_.get());
  };
  try {
    // A file that nobody has asked for yet may be damaged too.
    if (!sound_.contains(name) && !guarded_.contains(name)) load(name);
    // The load just above may have added the name, so this test has to follow it.
    if (guarded_.contains(name)) return;
    replace_file(folder_ / name, engine::encode_snapshot(content_, snapshot), calls_);
    sound_.insert(name);
    failure_reported_ = false;
  } catch (const std::system_error& error) {
    // Failures of `create_directories` arrive here too, as std::filesystem::filesystem_error is a
    // std::system_error.
    fail(error.code().message());
  } catch (const std::exception& error) {
    fail(error.what());
  }
}

void SaveFolder::set_aside(const std::string& name, std::string_view fault) {
  const fs::path path = folder_ / name;
  const fs::path aside = unused_name_for_damaged(path);
  const std::string problem = fmt::format("cannot restore {} ({})", path.string(), fault);
  if (calls_.rename(path.c_str(), aside.c_str()) == 0) {
    report(
        {Notice::kSaveKeptAside,
         fmt::format("{}; it is kept as {}", problem, aside.filename().string()), aside.string()},
        notices_.get());
  } else if (guarded_.insert(name).second) {
    report({Notice::kSaveLeftDamaged,
            fmt::format("{}, nor move it aside; nothing will be saved in its place", problem),
            path.string()},
           notices_.get());
  }
}

}  // namespace brinco::platform
