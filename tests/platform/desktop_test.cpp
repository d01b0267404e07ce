#include "platform/desktop.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/data_file.hpp"
#include "support/temporary_folder.hpp"

namespace brinco::platform {
namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Sets an environment variable, or with null removes it, for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    set(value);
  }
  ~Variable() { set(before_ ? before_->c_str() : nullptr); }

 private:
  void set(const char* value) const { value ? setenv(name_, value, true) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> before_;
};

TEST(Desktop, SavesGoUnderTheDataFolderOrElseTheHome) {
  const struct {
    const char* data;
    const char* home;
    std::optional<std::filesystem::path> folder;
  } cases[]{{"/data", "/me", "/data/game"},
            {nullptr, "/me", "/me/.local/share/game"},
            {"", "/me", "/me/.local/share/game"},
            {nullptr, nullptr, std::nullopt}};
  for (const auto& row : cases) {
    const Variable data("XDG_DATA_HOME", row.data);
    const Variable home("HOME", row.home);
    CaptureStderr();
    EXPECT_EQ(find_save_folder("game"), row.folder);
    EXPECT_EQ(GetCapturedStderr().empty(), row.folder.has_value());
  }
}

TEST(Desktop, APageGoesToTheOpenerAsOneWordOrIsReported) {
  const std::string address = "https://example.org/?a=1&b=$HOME c";
  const test::TemporaryFolder programs;
  const Variable path("PATH", programs.path().c_str());
  CaptureStderr();
  open_page(address);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot open " + address));

  // Reading a pipe waits for the opener to write it.
  const std::filesystem::path opener =
      programs.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.pipe\"\n");
  ASSERT_EQ(chmod(opener.c_str(), S_IRWXU), 0);
  const std::string pipe = opener.string() + ".pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  CaptureStderr();
  open_page(address);
  ASSERT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(engine::read_text(pipe), '[' + address + ']');
}

}  // namespace
}  // namespace brinco::platform
