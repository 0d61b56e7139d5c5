// The home screen's Users & Quiz Reports window: opened by its button over
// the music, behind the gate when "ProfilesParentalGateiOS8" is on, and the
// button naming the user chosen in it once it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "AppFlowFixture.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "ReportViews/ProfileScrollMenu.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

namespace m = host::methods;

// Gives the tests two lookups: the menu inside an opened window, and whether the users button on
// the home screen shows a given text.
class HomeProfilesTest : public AppFlowTest {
 protected:
  // The menu is the window's first list. The result is null when there are no lists or the first
  // is of another type, so callers assert it before use.
  static ProfileScrollMenu* menuOf(VQModalNode* window) {
    const auto& lists = window->getScrollController()->getViews();
    return lists.empty() ? nullptr : dynamic_cast<ProfileScrollMenu*>(lists.at(0));
  }
  static bool buttonNames(HomeLayer* layer, const std::string& text) {
    const stage::Node* button = layer->getChildByTag(HomeLayer::kProfilesButtonTag);
    if (!button) return false;
    for (stage::Node* child : button->getChildren()) {
      // The whole text has to match, so "Current User: Zo" would not pass for "Current User: Zoe".
      if (auto* label = dynamic_cast<stage::Label*>(child); label && label->getString() == text) return true;
    }
    return false;
  }
};

TEST_F(HomeProfilesTest, TheButtonOpensTheMenuBehindTheGateAndTheMusicPlaysOn) {
  launch();
  HomeLayer* layer = home();
  hostStub.clearCalls();
  tapChild(HomeLayer::kProfilesButtonTag);
  auto* window = layer->getChildByTag<VQModalNode*>(HomeLayer::kProfilesWindowTag);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getLocalZOrder(), HomeLayer::kWindowZ);
  EXPECT_EQ(window->viewNodeDelegate, layer);
  // Unlike the parents and other apps windows, this one must not pause the music.
  EXPECT_TRUE(hostStub.callsTo(m::kPauseMusic).empty());
  ProfileScrollMenu* menu = menuOf(window);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isInParentCheckin());
  EXPECT_EQ(menu->getRowCount(), 0);
  // Passes the gate directly, without solving it; the rows appear at once.
  menu->didParentControlSuccess();
  EXPECT_EQ(menu->getRowCount(), 7);
}

TEST_F(HomeProfilesTest, WithTheGateOffTheMenuShowsAtOnce) {
  launch();
  // The gate switch lives in the current user's settings file. The whole map is read, changed and
  // written back so that the other settings survive, and this happens before doProfiles(), which
  // has to see the new value.
  stage::ValueMap settings =
      stage::FileUtils::getInstance()->getValueMapFromFile(VQSettingsHelper::currentUserVQSettingsFilePath());
  settings[AppConstants::ProfilesParentalGateiOS8] = stage::Value(false);
  stage::FileUtils::getInstance()->writeValueMapToFile(settings, VQSettingsHelper::currentUserVQSettingsFilePath());
  HomeLayer* layer = home();
  layer->doProfiles();
  ProfileScrollMenu* menu = menuOf(layer->getChildByTag<VQModalNode*>(HomeLayer::kProfilesWindowTag));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->isInParentCheckin());
  EXPECT_EQ(menu->getRowCount(), 7);
}

TEST_F(HomeProfilesTest, ClosingTheWindowAfterChangingTheUserNamesTheNewUser) {
  launch();
  HomeLayer* layer = home();
  // False keeps the earlier user current, so the switch to Zoe happens while the window is open.
  AppMapper::addUserAndIsCurrentUser("Zoe", false);
  layer->doProfiles();
  auto* window = layer->getChildByTag<VQModalNode*>(HomeLayer::kProfilesWindowTag);
  ASSERT_NE(window, nullptr);
  engine.advance(0.5);
  const std::vector<std::string> users = AppMapper::getUsers();
  // loadUser takes a position in the list, here the distance from its start: for a list of two
  // with Zoe last, 1.
  AppMapper::loadUser(static_cast<int>(std::find(users.begin(), users.end(), "Zoe") - users.begin()));
  // Loading the user does not touch the button; the closing of the window refreshes it.
  EXPECT_FALSE(buttonNames(layer, "Current User: Zoe"));
  window->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kProfilesWindowTag), nullptr);
  EXPECT_TRUE(buttonNames(layer, "Current User: Zoe"));
}

}  // namespace
