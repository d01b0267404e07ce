// brinco-replay as a process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/temporary_folder.hpp"

namespace brinco::replay {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Lines = std::vector<std::string>;

/// A practice run with random motes, a turning view, and a ball in mid-jump.
const std::string kBusyScene = R"(
room EMPTY  # a comment
set practicaxd[0] 1
place O_CONTROL_DE_BOTONES 0 0
place O_CONTROL_PARTICULAS 0 0
place O_PRACTICA_SISTEM 0 0
place O_PISO_31 -100 850
place O_ROTA_CONTINUA 300 425
place OT_VELOCIDAD_02 700 225
place P_BALL 250 426
tick 5
down
tick
up
tick 2
)";
// Prints twice, after 1 frame and again 40 frames later with a press in between, so a script that
// ends with this gives two lines of output where nothing else prints. The long gap gives a small
// difference in state time to show.
const std::string kPlayOn = "tick\nprint\ntick 20\ndown\ntick 20\nprint\n";

// How one run ended: its exit code, then the lines that it wrote to standard output and to
// standard error.
struct Outcome {
  int status = 0;
  Lines printed;
  Lines errors;
};

// Googletest builds a new fixture for each test, so tests share no files, while the runs within
// one test share the folder and thus what an earlier run saved there.
class Replay : public testing::Test {
 protected:
  /// Runs in the test's folder, with the script in the file `script`.
  Outcome run(const std::string& script, const std::string& arguments = "script") const {
    // Only the script and the two captured outputs are overwritten by the next run; a folder such
    // as `saves` stays for it.
    folder.write("script", script);
    // The redirections stand before the arguments because the shell takes them from left to right:
    // a test can pass `>/dev/full` to overrule the one to `printed`, or `- <script` to feed
    // standard input.
    const std::string command =
        "cd '" + folder.path().string() + "' && '" BRINCO_REPLAY "' >printed 2>errors " + arguments;
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code itself: on Linux an exit with 2 arrives
    // as 512, which WEXITSTATUS turns back into 2.
    return {WEXITSTATUS(status), lines_of("printed"), lines_of("errors")};
  }

  // A file that does not exist gives no lines, just as an empty one does.
  Lines lines_of(const std::string& name) const {
    std::ifstream file(folder.path() / name);
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  test::TemporaryFolder folder;
};

TEST_F(Replay, EndsAtABadLineAndNamesIt) {
  for (const auto& [line, problem] : {std::pair{"jump", "unknown command 'jump'"},
                                      {"room ATTIC", "there is no room named 'ATTIC'"},
                                      {"set coinsxd 3", "there is no global named 'coinsxd'"},
                                      {"place P_BALL 1", "a word is missing"},
                                      {"pointer nan 0", "'nan' is not a number"},
                                      {"tick 1.5", "'1.5' is not a number"},
                                      {"tick -1", "frames cannot be run backward"},
                                      {"down now", "'now' is one word too many"},
                                      {"key Q", "the keys are"},
                                      {"click P_BALL", "no P_BALL to click"}}) {
    // The bad line comes third, after a blank one, so the expected `script:3:` also shows that
    // blank lines are counted. The print behind it must not run, hence the check for empty output.
    const Outcome outcome = run(std::string("room EMPTY\n\n") + line + "\nprint\n");
    EXPECT_EQ(outcome.status, 2) << line;
    EXPECT_THAT(outcome.errors, ElementsAre(StartsWith(std::string("script:3: ") + problem)));
    EXPECT_THAT(outcome.printed, IsEmpty());
  }
  EXPECT_THAT(run("place P_BALL 0 0").errors, ElementsAre("script:1: no room has been entered"));
  EXPECT_EQ(run("", "missing").status, 2);
  // Writing to /dev/full fails as on a full disk, so output that cannot be written must end the
  // run with 2 as well.
  EXPECT_EQ(run("print", "script >/dev/full").status, 2);
}

TEST_F(Replay, PrintsTheFieldsThatScriptsRelyOn) {
  const Outcome outcome =
      run("room EMPTY\nplace O_PISO_31 -100 850\nplace P_BALL 250 426\n"
          "place objLoadInterstitial 0 0\ntick\nprint P_BALL\nprint\n");
  ASSERT_EQ(outcome.printed.size(), 2U);
  const json report = json::parse(outcome.printed[0]);
  // The promised fields are laid over a copy of the report, and the two must still be equal. A
  // changed or lost field thus fails the test, while a field that is new in the report does not.
  json with_promised_fields = report;
  with_promised_fields.merge_patch(R"({"frame": 1, "room": "EMPTY", "sounds": [],
      "view": {"x": 0, "y": 0, "angle": 0}, "globals": {"grav[0]": 0, "player[1]": 1, "angle": 0},
      "requests": ["ad-load"]})"_json);
  // A merge patch goes into objects but replaces arrays whole, so the instance needs a patch of
  // its own to leave its other fields alone.
  with_promised_fields["instances"][0].merge_patch(R"({"kind": "P_BALL", "x": 250, "y": 426,
      "hspeed": 0, "vspeed": 0, "sprite": "S_BALL_1", "frame": 0, "xscale": 0.5, "angle": 0,
      "blend": 16777215, "box": [226, 402, 274, 450]})"_json);
  EXPECT_EQ(report, with_promised_fields);
  // Three things were placed, but naming a kind in `print` limits the report to that kind.
  EXPECT_EQ(report["instances"].size(), 1U);
  // No frame runs between the two prints, so the request is gone because the first print has
  // reported it.
  EXPECT_THAT(json::parse(outcome.printed[1])["requests"], IsEmpty());
}

TEST_F(Replay, PrintsTheSameBytesEveryTimeFromAFileOrStandardInput) {
  const Outcome first = run(kBusyScene + kPlayOn);
  ASSERT_EQ(first.printed.size(), 2U);
  // The scene has random motes, so equal output also shows that chance repeats itself from one
  // process to the next.
  EXPECT_EQ(run(kBusyScene + kPlayOn, "- <script").printed, first.printed);
}

TEST_F(Replay, AStateRunsOnUnchangedInAnotherProcess) {
  // This run leaves its checkpoint in `saves` and plays on; the next process takes up that
  // checkpoint and plays the same ending.
  const Outcome unbroken = run(kBusyScene + "key Z\ntick\n" + kPlayOn, "--saves saves script");
  // With no controller in the room, the checkpoint that this death restores is the file's.
  const Outcome restored =
      run("room EMPTY\nset practicaxd[0] 1\nplace P_MUERTE 0 0\ntick 19\n" + kPlayOn,
          "--saves saves script");

  ASSERT_EQ(unbroken.printed.size(), 2U);
  ASSERT_EQ(restored.printed.size(), 2U);
  for (std::size_t i = 0; i < unbroken.printed.size(); ++i) {
    json expected = json::parse(unbroken.printed[i]);
    const json actual = json::parse(restored.printed[i]);
    // The scripts run different numbers of frames, 10 against 20 up to the first print, so the
    // frame number is the one field left out of the comparison.
    expected["frame"] = actual["frame"];
    EXPECT_EQ(actual, expected);
  }
}

TEST_F(Replay, PlayAndPracticeGoOnUnchangedWhereNothingCanBeSaved) {
  // A start, a checkpoint, a death that comes back to it, and progress saved in a menu.
  const std::string script = "boot\n" + kBusyScene + "key Z\ntick\nplace P_MUERTE 0 0\ntick 19\n" +
                             kPlayOn + "room MENU_00\ntick 2\nprint\n";
  const Outcome kept_in_memory = run(script);
  // Permissions would not stop root; a file in the folder's place does.
  folder.write("saves", "in the way");
  const Outcome unsaved = run(script, "--saves saves script");

  EXPECT_EQ(unsaved.status, 0);
  // Two prints come from kPlayOn and the third from the menu.
  ASSERT_EQ(kept_in_memory.printed.size(), 3U);
  EXPECT_EQ(unsaved.printed, kept_in_memory.printed);
  // The script has more than one occasion to save, yet a single complaint is expected, and the
  // exit status stays 0.
  EXPECT_THAT(unsaved.errors, ElementsAre(HasSubstr("cannot save")));
}

TEST_F(Replay, ANewProcessStartsInTheWorldsMenuWithTheLevelsPay) {
  run("room EMPTY\nset menu[0] 2\nset levelxd[0] 6\nplace P_BALL 250 250\n"
      "place O_FINAL_LEVEL_01 250 250\ntick\n",
      "--saves saves script");
  // A second process with the same folder, so what it prints can only have come from the file.
  // at() throws if nothing was printed, which fails the test instead of reading past the end.
  const json kept = json::parse(run("boot\nprint", "--saves saves script").printed.at(0));
  EXPECT_EQ(kept["room"], "MENU_01");
  EXPECT_EQ(kept["globals"]["coinsxd[0]"], 90);
  // The counterpart without a folder starts with no coins, which shows that the 90 were read from
  // the save.
  EXPECT_EQ(json::parse(run("boot\nprint").printed.at(0))["globals"]["coinsxd[0]"], 0);
}

TEST_F(Replay, ADamagedSaveIsSetAsideAndTheGameStartsAfresh) {
  run("boot\nset coinsxd[0] 9", "--saves saves script");
  std::filesystem::resize_file(folder.path() / "saves/XDDDDDDD", 500);
  // Read before the next run, which is expected to move the file to another name; the last check
  // compares the moved bytes with these.
  const Lines damaged = lines_of("saves/XDDDDDDD");

  const Outcome outcome = run("boot\nprint", "--saves saves script");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr("cut short")));
  // Neither the 9 coins nor a part of the damaged file may come through.
  EXPECT_EQ(json::parse(outcome.printed.at(0))["globals"]["coinsxd[0]"], 0);
  EXPECT_EQ(lines_of("saves/XDDDDDDD.damaged-1"), damaged);
}

}  // namespace
}  // namespace brinco::replay
