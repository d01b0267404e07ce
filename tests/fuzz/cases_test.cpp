// The fuzzers' seeds, and every input with which they have found a fault. See tools/fuzz/run.

#include <gtest/gtest.h>

#include "engine/data_file.hpp"
#include "fuzz/trials.hpp"

namespace brinco::fuzz {
namespace {

void try_each(const std::string& folder, void (*trial)(std::string_view)) {
  for (const auto& file : std::filesystem::directory_iterator(BRINCO_TESTS_DIR "/fuzz/" + folder)) {
    EXPECT_NO_THROW(trial(engine::read_text(file))) << file.path();
  }
}

TEST(FuzzCases, NoLevelBreaksTheGame) {
  try_each("level", try_level);
}

TEST(FuzzCases, NoSnapshotBreaksTheGame) {
  try_each("snapshot", try_snapshot);
}

}  // namespace
}  // namespace brinco::fuzz
