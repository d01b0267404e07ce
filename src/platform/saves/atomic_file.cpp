#include "platform/saves/atomic_file.hpp"

#include <sys/file.h>
#include <cerrno>
#include <system_error>

namespace brinco::platform {
namespace {

/// The umask takes from this what the user does not want.
constexpr mode_t kFileMode = 0666;

template <typename Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class Descriptor {
 public:
  explicit Descriptor(int opened) : number_(checked(opened)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }

  int number() const { return number_; }

 private:
  int number_;
};

void write_through(const std::filesystem::path& path, std::string_view bytes,
                   const FileCalls& calls) {
  const Descriptor file(
      calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
  while (!bytes.empty()) {
    bytes.remove_prefix(checked(calls.write(file.number(), bytes.data(), bytes.size())));
  }
  checked(calls.sync(file.number()));
}

}  // namespace

void replace_file(const std::filesystem::path& path, std::string_view bytes,
                  const FileCalls& calls) {
  std::filesystem::create_directories(path.parent_path());
  const Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  // Two running games must not write the same draft at once. Where the file system has no locks,
  // saving without one is better than not saving.
  ::flock(folder.number(), LOCK_EX);

  const std::filesystem::path draft = path.string() + ".new";
  try {
    write_through(draft, bytes, calls);
    checked(calls.rename(draft.c_str(), path.c_str()));
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  // Makes the new name last. Some file systems refuse, and either name gives a whole file.
  ::fsync(folder.number());
}

}  // namespace brinco::platform
