/*
 * Tests SaveFolder on real files in a temporary folder. States go in through write(), flush() or
 * the destructor waits until they are dealt with, and a fresh SaveFolder then reads back what a
 * new start of the game would find. FileCalls swaps single system calls for slow or failing ones,
 * while captured stderr and Notices show how often a failure is reported.
 */
#include "platform/saves/save_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>
#include <fstream>
#include <future>
#include <random>

#include "engine/data_file.hpp"
#include "engine/snapshot.hpp"
#include "support/temporary_folder.hpp"

namespace brinco::platform {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;

constexpr std::string_view kName = "progress";

// Fails as a system call does, with errno set and -1 returned. It takes any arguments, so it can
// stand in for open, sync and rename alike.
constexpr auto kDiskFull = [](auto...) {
  errno = ENOSPC;
  return -1;
};

// Also ends the capture, so each call needs a CaptureStderr() before it.
std::ptrdiff_t lines_reported() {
  return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

class Saves : public testing::Test {
 protected:
  // The only global, so globals[0] is the number of coins.
  Saves() { content_.globals.add({"coins"}); }

  std::shared_ptr<const engine::State> with_coins(int coins) const {
    return std::make_shared<engine::State>(engine::State{.globals = {coins}});
  }

  /// What the next start of the game would find.
  std::optional<int> coins_on_disk() const {
    const auto state = SaveFolder(content_, folder_).read(kName);
    return state ? std::optional(state->globals[0]) : std::nullopt;
  }

  /// Writes to `started` once `coins` is on the disk.
  [[noreturn]] void save_for_ever(int coins, int started) const {
    // Runs in the forked child until it is killed. The byte goes out only after flush(), and from
    // then on coins + 1 is saved over and over, so that the kill can land in any step of a save.
    SaveFolder saves(content_, folder_);
    saves.write(kName, with_coins(coins));
    saves.flush();
    if (write(started, "!", 1) != 1) std::abort();
    for (;; saves.flush()) saves.write(kName, with_coins(coins + 1));
  }

  engine::Content content_;
  test::TemporaryFolder temporary_;
  // Does not exist at first; saving has to create it.
  fs::path folder_ = temporary_.path() / "brinco";
  fs::path file_ = folder_ / kName;
};

TEST_F(Saves, ASlowDiskHoldsNoFrameUpAndEndsWithTheNewestState) {
  EXPECT_EQ(coins_on_disk(), std::nullopt);
  std::promise<void> disk;
  int syncs = 0;
  // A shared_future can be copied along with the lambda, which a plain future cannot.
  const auto slow_sync = [&, ready = disk.get_future().share()](int) {
    ready.wait();
    return ++syncs;
  };
  {
    SaveFolder saves(content_, folder_, {.sync = slow_sync});
    // No sync can finish before set_value(), so if write() waited for the disk this loop would
    // never end.
    for (int coins = 1; coins <= 100; ++coins) saves.write(kName, with_coins(coins));
    disk.set_value();
  }
  EXPECT_EQ(coins_on_disk(), 100);
  // One sync for the state that was being written when the disk stuck, and one for the newest;
  // those between are dropped.
  EXPECT_LE(syncs, 2);
}

TEST_F(Saves, WhicheverStepFailsTheEarlierFileStandsAndOneLineSaysSo) {
  SaveFolder(content_, folder_).write(kName, with_coins(1));
  // A short write followed by a failure: at position 0 it writes 10 bytes, and the next call finds
  // position 10 and reports a full disk. That leaves a draft cut off in the middle.
  const auto fills_up = [](int file, const void* bytes, std::size_t) -> ssize_t {
    return lseek(file, 0, SEEK_CUR) == 0 ? write(file, bytes, 10) : kDiskFull();
  };
  // Each entry replaces one call and leaves the others at their defaults.
  for (const FileCalls& calls : std::vector<FileCalls>{
           {.open = kDiskFull}, {.write = fills_up}, {.sync = kDiskFull}, {.rename = kDiskFull}}) {
    CaptureStderr();
    SaveFolder saves(content_, folder_, calls);
    // Two failures in a row through one SaveFolder, for which a single line is expected.
    for (const int coins : {2, 3}) {
      saves.write(kName, with_coins(coins));
      saves.flush();
    }
    EXPECT_EQ(lines_reported(), 1);
    EXPECT_EQ(coins_on_disk(), 1);
    // Only the earlier save is left in the folder, with no draft beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
  }
}

TEST_F(Saves, AFolderThatCannotBeWrittenIsReportedOnceAndTriedAgainAtEverySave) {
  const auto notices = std::make_shared<Notices>();
  SaveFolder saves(content_, folder_, {}, notices);
  // A failure after a success is a new one, and is reported too.
  for (const int coins : {1, 4}) {
    // Permissions would not stop root; a file in the folder's place does.
    fs::remove_all(folder_);
    std::ofstream(folder_) << "in the way";
    CaptureStderr();
    for (const int attempt : {0, 1}) {
      saves.write(kName, with_coins(coins + attempt));
      saves.flush();
    }
    // Reading finds nothing and, as the count below shows, adds no line of its own.
    EXPECT_FALSE(saves.read(kName));
    EXPECT_EQ(lines_reported(), 1) << "at " << coins << " coins";
    const std::vector<Problem> boxes = notices->take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].notice, Notice::kSaveFailed);
    EXPECT_EQ(boxes[0].subject, folder_.string());

    // With the way clear, the next save makes the folder again. Its success is what lets the
    // second round report anew: the first round fails with 1 and 2 coins and saves 3, the second
    // fails with 4 and 5 and saves 6.
    fs::remove(folder_);
    saves.write(kName, with_coins(coins + 2));
    saves.flush();
    EXPECT_EQ(coins_on_disk(), coins + 2);
  }
}

TEST_F(Saves, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::string sound = engine::encode_snapshot(content_, *with_coins(7));
  std::string altered = sound;
  // One digit changes and the length stays the same.
  altered[altered.rfind('7')] = '9';
  // Empty, cut in half, altered, and with another number in the header. Index 7 is just past
  // "BRINCO ", so find() gives the space that ends the number, and only the number becomes 99.
  const std::vector<std::string> damaged{"", sound.substr(0, sound.size() / 2), altered,
                                         "BRINCO 99" + sound.substr(sound.find(' ', 7))};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    replace_file(file_, damaged[i]);
    const auto notices = std::make_shared<Notices>();
    CaptureStderr();
    SaveFolder saves(content_, folder_, {}, notices);
    EXPECT_FALSE(saves.read(kName));
    EXPECT_EQ(lines_reported(), 1);
    const std::vector<Problem> boxes = notices->take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].notice, Notice::kSaveKeptAside);
    // The earlier ones are still there, so the number rises from 1 to 4.
    EXPECT_EQ(boxes[0].subject, file_.string() + ".damaged-" + std::to_string(i + 1));
    // Leaves a sound file, which the next round damages; the destructor finishes the save at the
    // end of the pass.
    saves.write(kName, with_coins(1));
  }
  EXPECT_EQ(coins_on_disk(), 1);
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(engine::read_text(file_.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
  }
}

TEST_F(Saves, ADamagedFileIsKeptThoughNobodyReadIt) {
  replace_file(file_, "damaged");
  // The temporary is destroyed at the end of this statement, so the save is complete before the
  // checks.
  SaveFolder(content_, folder_).write(kName, with_coins(1));
  EXPECT_EQ(coins_on_disk(), 1);
  EXPECT_EQ(engine::read_text(file_.string() + ".damaged-1"), "damaged");
}

TEST_F(Saves, ADamagedFileThatCannotBeMovedIsNotReplaced) {
  replace_file(file_, "damaged");
  // Compares paths, not pointers. Only moving the damaged file away fails; a draft could still be
  // renamed over it, so the file survives only if write() holds back by itself.
  const auto only_drafts_move = [&](const char* from, const char* to) {
    return from == file_ ? kDiskFull() : std::rename(from, to);
  };
  const auto notices = std::make_shared<Notices>();
  CaptureStderr();
  SaveFolder saves(content_, folder_, {.rename = only_drafts_move}, notices);
  EXPECT_FALSE(saves.read(kName));
  saves.write(kName, with_coins(1));
  saves.flush();
  EXPECT_EQ(lines_reported(), 1);
  EXPECT_EQ(engine::read_text(file_), "damaged");
  const std::vector<Problem> boxes = notices->take();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].notice, Notice::kSaveLeftDamaged);
}

TEST_F(Saves, BeingKilledWhileSavingLeavesTheEarlierOrTheLaterState) {
  std::mt19937 random;
  // Steps by 2 so that no two rounds share a number: the first saves 0 and 1, the next 2 and 3. A
  // file left from an earlier round would therefore be noticed.
  for (int coins = 0; coins < 2 * 200; coins += 2) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) save_for_ever(coins, started[1]);
    // With this end closed, read() returns 0 instead of waiting for ever if the child dies before
    // its sign.
    close(started[1]);
    char sign = 0;
    EXPECT_EQ(read(started[0], &sign, 1), 1);
    close(started[0]);
    // Up to 3 milliseconds, to spread the kills over the steps of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(game, SIGKILL);
    // The child must be gone before its file is read.
    waitpid(game, nullptr, 0);
    ASSERT_THAT(coins_on_disk(), testing::AnyOf(coins, coins + 1));
  }
}

}  // namespace
}  // namespace brinco::platform
