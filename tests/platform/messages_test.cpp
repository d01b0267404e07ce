/*
 * Runs the text side of platform problems through tables of cases: a Problem goes into message_box
 * with a language and comes out as title, text and flags. The language comes from environment
 * variables that each case sets for itself, and shows_boxes decides from two strings alone.
 * Notices is checked last, as the queue that prints a problem when it is reported and hands it
 * over later for a box.
 */
#include "platform/messages.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/variable.hpp"

namespace brinco::platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Written out by hand, so a Notice that is added to the enum is tested only once it is added here
// too.
constexpr Notice kEveryNotice[]{
    Notice::kFatal,           Notice::kNoSound,    Notice::kNoSaveFolder, Notice::kSaveKeptAside,
    Notice::kSaveLeftDamaged, Notice::kSaveFailed, Notice::kSaveLost,     Notice::kPageNotOpened};

TEST(Messages, EveryNoticeHasItsOwnWordsInBothLanguagesAndThenItsLine) {
  for (const Notice notice : kEveryNotice) {
    // The fields are the notice, the line for the log and the subject, here a path.
    const Problem problem{notice, "cannot do it: No such file", "/home/me/thing"};
    const MessageBox english = message_box(problem, Language::kEnglish);
    const MessageBox spanish = message_box(problem, Language::kSpanish);
    for (const MessageBox& box : {english, spanish}) {
      EXPECT_FALSE(box.title.empty());
      EXPECT_THAT(box.text, EndsWith("\n\ncannot do it: No such file"));
      // The line has 26 characters and the blank line before it 2, so a text of more than 46 bytes
      // has at least 19 of its own.
      EXPECT_GT(box.text.size(), problem.line.size() + 20);
      // A "{}" left in the text would be a place that was never filled in.
      EXPECT_THAT(box.text, Not(HasSubstr("{}")));
    }
    EXPECT_NE(english.title, spanish.title);
    EXPECT_NE(english.text, spanish.text);
    EXPECT_EQ(english.flags, spanish.flags);
    // Compares two truths, so it fails both when a fatal problem lacks the error flag and when a
    // lesser one has it.
    EXPECT_EQ(english.flags == SDL_MESSAGEBOX_ERROR, notice == Notice::kFatal);
  }
}

TEST(Messages, ABoxNamesTheFileOrPageThatItIsAbout) {
  // Only the notices whose text has a subject; the line is left empty so that the path can come
  // from nowhere else.
  for (const Notice notice : {Notice::kSaveKeptAside, Notice::kSaveLeftDamaged, Notice::kSaveFailed,
                              Notice::kSaveLost, Notice::kPageNotOpened}) {
    for (const Language language : {Language::kEnglish, Language::kSpanish}) {
      const std::string text =
          message_box({notice, "", "/home/me/XDDDDDDD.damaged-1"}, language).text;
      // The newline in front requires the subject to start a line of its own.
      EXPECT_THAT(text, HasSubstr("\n/home/me/XDDDDDDD.damaged-1"));
    }
  }
}

TEST(Messages, SpanishIsWrittenWithItsOwnLetters) {
  EXPECT_EQ(message_box({Notice::kFatal, "x"}, Language::kSpanish).title,
            "Brinco tiene que cerrarse");
  EXPECT_THAT(message_box({Notice::kFatal, "x"}, Language::kSpanish).text,
              HasSubstr("¡Lo sentimos! Brinco no puede continuar. Si falta o está dañado"));
  EXPECT_THAT(message_box({Notice::kPageNotOpened, "x", "y"}, Language::kSpanish).text,
              HasSubstr("¿Hay un navegador web"));
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset: in the
// fourth row two empty ones let "es_ES.UTF-8" decide. With none of them set the answer is English.
TEST(Messages, WhereTheSettingIsUnknownTheLocaleChoosesTheLanguage) {
  const struct {
    const char* all;
    const char* messages;
    const char* lang;
    Language language;
  } cases[]{
      {nullptr, nullptr, "es_MX.UTF-8", Language::kSpanish},
      {nullptr, "en_GB.UTF-8", "es_MX.UTF-8", Language::kEnglish},
      {"es_ES.UTF-8", "en_GB.UTF-8", "C", Language::kSpanish},
      {"", "", "es_ES.UTF-8", Language::kSpanish},
      {nullptr, nullptr, "C.UTF-8", Language::kEnglish},
      {nullptr, nullptr, nullptr, Language::kEnglish},
  };
  for (const auto& [all, messages, lang, language] : cases) {
    const test::Variable all_variable("LC_ALL", all);
    const test::Variable messages_variable("LC_MESSAGES", messages);
    const test::Variable lang_variable("LANG", lang);
    EXPECT_EQ(language_of_system(), language) << (lang ? lang : "no LANG");
  }
}

// Any text in the switch turns boxes off, "yes" as well as "1". An empty driver name does not, but
// "dummy" and "offscreen" do, even with the switch empty.
TEST(Messages, NoBoxIsShownWhereTheyAreTurnedOffOrVideoGoesNowhere) {
  const struct {
    std::string_view off_switch;
    std::string_view video_driver;
    bool shown;
  } cases[]{
      {"", "x11", true},        {"", "wayland", true},     {"", "", true},
      {"1", "x11", false},      {"yes", "", false},        {"", "dummy", false},
      {"", "offscreen", false}, {"1", "offscreen", false},
  };
  for (const auto& [off_switch, video_driver, shown] : cases) {
    EXPECT_EQ(shows_boxes(off_switch, video_driver), shown)
        << "switch '" << off_switch << "' on '" << video_driver << "'";
  }
}

TEST(Notices, EachProblemIsWrittenAtOnceAndShownOnce) {
  Notices notices;
  testing::internal::CaptureStderr();
  notices.report({Notice::kSaveFailed, "cannot save it", "/saves"});
  // Read before take() is called, so the line must have been written by report() itself.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "brinco: cannot save it\n");
  EXPECT_THAT(notices.take(),
              testing::ElementsAre(Problem{Notice::kSaveFailed, "cannot save it", "/saves"}));
  // The first take() emptied the queue, so no problem gets a second box.
  EXPECT_TRUE(notices.take().empty());
}

}  // namespace
}  // namespace brinco::platform
