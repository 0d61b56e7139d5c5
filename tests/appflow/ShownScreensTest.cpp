// The screens a scene shows, named as the screen table names them: each
// entry of the table, opened as `--screen` opens it, is seen under its own
// name, only once its gate is answered, and the log names each arrival once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/ScreenTable.h"
#include "App/ShownScreens.h"
#include "AppFlowFixture.h"
#include "Kestrova/Panels/VQNode.h"
#include "platform/engine/base/Log.h"

namespace {

// Answers every parental gate in the tree.
void answerGates(stage::Node* node) {
  if (auto* panel = dynamic_cast<VQNode*>(node); panel && panel->isInParentCheckin()) panel->didParentControlSuccess();
  for (stage::Node* child : node->getChildren()) answerGates(child);
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const ScreenEntry& entry : ScreenTable::entries()) names.push_back(entry.name);
  return names;
}

class ShownScreensTest : public AppFlowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShownScreensTest, TheTableEntryIsSeenUnderItsOwnName) {
  const std::string& name = GetParam();
  setOnline(true);
  launch(name);
  engine.advance(1.0);
  // The choosers open once the screen under them has been let through.
  answerGates(running());
  engine.advance(1.0);
  const std::vector<std::string> names = ShownScreens::namesIn(running());
  EXPECT_TRUE(has(names, name)) << testing::PrintToString(names);
  for (const std::string& seen : names) EXPECT_TRUE(ScreenTable::has(seen)) << seen;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ShownScreensTest, ::testing::ValuesIn(tableNames()),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                           std::string name = test.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

class ShownScreensGateTest : public AppFlowTest {};

TEST_F(ShownScreensGateTest, AWindowBehindItsGateIsNotShownUntilTheGateIsAnswered) {
  launch("parents");
  engine.advance(1.0);
  std::vector<std::string> names = ShownScreens::namesIn(running());
  EXPECT_TRUE(has(names, "home"));
  EXPECT_FALSE(has(names, "parents")) << "only the gate shows";
  answerGates(running());
  engine.advance(1.0);
  names = ShownScreens::namesIn(running());
  EXPECT_TRUE(has(names, "parents"));
  EXPECT_TRUE(has(names, "home"));
}

TEST_F(ShownScreensGateTest, TheLogNamesEachArrivalOnce) {
  std::vector<std::string> lines;
  stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  launch("parents");
  ShownScreens screens;
  for (int frame = 0; frame < 30; ++frame) {
    engine.step();
    screens.look(running());
  }
  answerGates(running());
  for (int frame = 0; frame < 30; ++frame) {
    engine.step();
    screens.look(running());
  }
  stage::setLogSink(nullptr);
  const auto count = [&lines](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  EXPECT_EQ(count("screen: home"), 1);
  EXPECT_EQ(count("screen: parents"), 1);
}

}  // namespace
