/*
 * Checks the choice of save folder and the opening of web pages against a controlled environment:
 * variables are replaced for the length of a scope, and PATH leads to a temporary folder where a
 * small script can stand in for xdg-open. Failures are looked for twice, on stderr and in Notices.
 */
#include "platform/desktop.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "engine/data_file.hpp"
#include "support/temporary_folder.hpp"
#include "support/variable.hpp"

namespace brinco::platform {
namespace {

using test::Variable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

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
    Notices notices;
    CaptureStderr();
    EXPECT_EQ(find_save_folder("game", &notices), row.folder);
    EXPECT_EQ(GetCapturedStderr().empty(), row.folder.has_value());
    EXPECT_EQ(notices.take().size(), row.folder ? 0 : 1);
  }
}

TEST(Desktop, APageGoesToTheOpenerAsOneWordOrIsReported) {
  // The &, the $ and the space would be split or expanded if a shell ever read the address. The
  // script puts brackets round each argument, so two words would show as two pairs.
  const std::string address = "https://example.org/?a=1&b=$HOME c";
  const test::TemporaryFolder programs;
  const Variable path("PATH", programs.path().c_str());
  const auto notices = std::make_shared<Notices>();
  CaptureStderr();
  open_page(address, notices);
  const std::string line = GetCapturedStderr();
  EXPECT_THAT(line, HasSubstr("cannot open " + address));
  // The notice carries the line from stderr without its first eight characters and its closing
  // newline.
  EXPECT_THAT(notices->take(), ElementsAre(Problem{Notice::kPageNotOpened,
                                                   line.substr(8, line.size() - 9), address}));

  // Reading a pipe waits for the opener to write it.
  const std::filesystem::path opener =
      programs.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.pipe\"\n");
  ASSERT_EQ(chmod(opener.c_str(), S_IRWXU), 0);
  const std::string pipe = opener.string() + ".pipe";
  // The pipe must exist before the page is opened, or the script's redirection would create a
  // plain file and the read would not wait.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  CaptureStderr();
  open_page(address);
  ASSERT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(engine::read_text(pipe), '[' + address + ']');
}

TEST(Desktop, AnOpenerThatFailsIsReportedForABoxAsWell) {
  const test::TemporaryFolder programs;
  const Variable path("PATH", programs.path().c_str());
  const std::filesystem::path opener = programs.write("xdg-open", "#!/bin/sh\nexit 3\n");
  ASSERT_EQ(chmod(opener.c_str(), S_IRWXU), 0);
  const auto notices = std::make_shared<Notices>();
  CaptureStderr();
  open_page("https://example.org/", notices);
  std::vector<Problem> boxes;
  // The opener is awaited on a thread of its own.
  for (int tries = 0; boxes.empty() && tries < 1000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    boxes = notices->take();
  }
  GetCapturedStderr();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].notice, Notice::kPageNotOpened);
  EXPECT_EQ(boxes[0].subject, "https://example.org/");
}

}  // namespace
}  // namespace brinco::platform
