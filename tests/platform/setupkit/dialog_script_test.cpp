/*
 * Plays a written script in place of a person at the setup dialogs. The first test covers how text
 * becomes words and steps; the others hand a script to a host, which uses its steps in order as
 * dialogs, boxes and progress calls arrive. Answers to dialogs come back through the SetupSymbols
 * object that the caller passes in, so the tests fill it before a call and read it after.
 */
#include "platform/setupkit/dialog_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/setupkit/dialog_host.h"
#include "platform/setupkit/setup_error.h"

namespace penmoor {
namespace {

TEST(DialogScriptTest, WordsKeepQuotedBlanksAndEscapes) {
  // Inside quotes blanks stay and \" gives a plain quote. The two blanks before x separate words
  // only once, so no empty word appears.
  EXPECT_EQ(ScriptWords("dialog 300 CONTINUE \"EditTextOut=/a b/\\\"q\\\"\"  x"),
            (std::vector<std::string>{"dialog", "300", "CONTINUE", "EditTextOut=/a b/\"q\"", "x"}));
  EXPECT_EQ(ScriptWords("a \"\" b"), (std::vector<std::string>{"a", "", "b"}));
  // The comment and the blank line give no step, so four lines make two steps. The first word
  // becomes the kind and is left out of words.
  const auto steps = ParseDialogScript("# c\r\n\r\nbox YES\ndialog 1 X\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, "box");
  EXPECT_EQ(steps[1].words, (std::vector<std::string>{"1", "X"}));
}

class ScriptedHostTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the whole script is on disk before
  // the host is made from it. A second call in one test overwrites the file.
  std::unique_ptr<DialogHost> Host(const std::string& text) {
    // ctest runs each test in a process of its own, side by side.
    const std::string file = ::testing::TempDir() +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream(file) << text;
    return MakeScriptedHost(file);
  }
};

TEST_F(ScriptedHostTest, AnswersDialogsBoxesAndProgressInOrder) {
  auto host = Host(
      "dialog 300 CONTINUE\n"
      "dialog 1200 CONTINUE CheckItemsOut:2=OFF\n"
      "box NO\n"
      "progress CANCEL 2\n");
  SetupSymbols symbols;
  symbols.SetSymbol("EditTextIn", "/typed");
  symbols.MakeList("CheckItemsIn", 3, "ON");
  host->DoDialog(300, symbols);
  EXPECT_EQ(symbols.Symbol("EditTextOut"), "/typed") << "the text shown is kept";
  EXPECT_EQ(symbols.Symbol("DLGEVENT"), "CONTINUE");
  host->DoDialog(1200, symbols);
  // Items count from 1: the script's CheckItemsOut:2=OFF changes the second, and the other two
  // keep the ON they had in CheckItemsIn.
  EXPECT_EQ(symbols.List("CheckItemsOut"), (std::vector<std::string>{"ON", "OFF", "ON"}));
  EXPECT_EQ(host->MessageBox("c", "t", BoxButtons::kYesNo, BoxIcon::kQuestion), BoxAnswer::kNo);
  EXPECT_TRUE(host->KeepCopying(0, 5));
  EXPECT_TRUE(host->KeepCopying(1, 5));
  EXPECT_FALSE(host->KeepCopying(2, 5));
}

TEST_F(ScriptedHostTest, AStepThatDoesNotFitTheRunIsAMismatch) {
  SetupSymbols symbols;
  symbols.MakeList("L", 1, "");
  // The cases in turn: another dialog number than the script has, a script with no steps left, a
  // box step where a dialog comes, and the answer YES to a box that offers only OK.
  const std::pair<const char*, std::function<void(DialogHost&)>> cases[] = {
      {"dialog 300 CONTINUE\n", [&](DialogHost& host) { host.DoDialog(1800, symbols); }},
      {"", [&](DialogHost& host) { host.DoDialog(1800, symbols); }},
      {"box YES\n", [&](DialogHost& host) { host.DoDialog(1800, symbols); }},
      {"box YES\n", [](DialogHost& host) {
         host.MessageBox("c", "t", BoxButtons::kOk, BoxIcon::kError);
       }},
  };
  for (const auto& [script, show] : cases) {
    auto host = Host(script);
    EXPECT_THROW(show(*host), ScriptMismatch) << script;
  }
  auto host = Host("dialog 1 CONTINUE L:2=x\n");
  EXPECT_THROW(host->DoDialog(1, symbols), SetupFatal) << "no item 2 in the list";
}

}  // namespace
}  // namespace penmoor
