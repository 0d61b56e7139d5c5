// The user list and the user form over the model's real users store: each
// case checks users.xml and the user's files on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../panels/PanelsFixture.h"
#include "App/AppMapper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Kestrova/Settings/VQSettingsValue.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Kestrova/Users/VQUserEdit.h"
#include "Kestrova/Users/VQUserListNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Model/TTSModel.h"
#include "TestLists.h"
#include "platform/host/testing/RecordingHost.h"

namespace liststest {
namespace {

// Drives the user list and its form through a real scroll controller, with the host replaced by a
// recording one. A test normally calls showList, then openForm or a touch on a row's button, and
// lets the engine run so that the slide ends. Results are then read in two places: the model in
// memory (getUsers, current) and the files on disk (usersFile, reportsOf). The list member is set
// by showList, so openForm must come after it.
class UserScreensTest : public panels::PanelsFixture {
 protected:
  // The singletons are reset before anything else so that no state of an earlier test is read, and
  // the activity and the version are in place before initAll loads the model.
  UserScreensTest() {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();
    TTSModel::getInstance()->initAll();
    controller = VQScrollController::create();
    controller->setContentSize(kBox);
    controller->setPosition(112.f, 84.f);
    controller->setScrollControllerDelegate(&window);
    scene->addChild(controller);
  }
  // Resets again on the way out, because these singletons outlive the fixture and the next test in
  // the process would inherit them.
  ~UserScreensTest() override {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
  }

  // Replaces the list member, so a pointer from an earlier call must not be used once its views
  // have been removed.
  VQUserListNode* showList() {
    list = VQUserListNode::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "Select User", false);
    EXPECT_NE(list, nullptr);
    controller->addMainViewAndSubHide(list, false);
    engine.step();
    return list;
  }
  // The last view is the topmost one, so after a form has been opened this is the form and not the
  // list beneath it.
  VQScrollNode* shown() const { return controller->getViews().empty() ? nullptr : controller->getViews().back(); }
  void finishSlide() { engine.advance(0.25); }

  // Opens the form of `name` (or the new-user form) and waits for its slide.
  VQUserEdit* openForm(const std::string& name) {
    // The position in getUsers is also the row that editUser expects: with Ann and Student stored,
    // "Student" gives 1. An empty name matches nobody, stays at -1 and asks for a new user through
    // the second argument.
    const std::vector<std::string> users = AppMapper::getUsers();
    int index = -1;
    for (size_t i = 0; i < users.size(); ++i) {
      if (users[i] == name) index = static_cast<int>(i);
    }
    list->editUser(index, name.empty());
    finishSlide();
    auto* form = dynamic_cast<VQUserEdit*>(shown());
    EXPECT_NE(form, nullptr);
    return form;
  }
  // Rows are tagged with their index. A missing row gives null, which the dynamic_cast passes on,
  // but the node must already have its scroll view.
  static VQCellLayout* cell(VQScrollNode* node, uint64_t row) {
    return dynamic_cast<VQCellLayout*>(node->findScrollView()->getInnerContainer()->getChildByTag(static_cast<int>(row)));
  }
  static VQKeyboard* field(VQUserEdit* form) {
    return dynamic_cast<VQKeyboard*>(cell(form, form->getNameRow())->getChildByTag(VQUserEdit::kFieldTag));
  }
  static void type(VQUserEdit* form, const std::string& text) { field(form)->updateTexte(text); }
  static VQButton* button(VQScrollNode* node, uint64_t row, const std::string& name) {
    return dynamic_cast<VQButton*>(cell(node, row)->getChildByName(name));
  }
  // ASSERT_NE leaves this helper alone, not the calling test: a missing button is reported and not
  // tapped, and the caller goes on.
  void touch(VQButton* b) {
    ASSERT_NE(b, nullptr);
    tap(b);
    engine.step();
  }

  // Reads the disk afresh at each call. A missing file gives an empty text, not an error.
  static std::string usersFile() {
    std::ifstream in(VQFileHelper::userPathForFile("users.xml"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static std::string reportsOf(int id) { return VQFileHelper::userPathForFile("reports" + std::to_string(id) + ".xml"); }
  // Asks the model in memory; whether the choice was also saved has to be checked through
  // usersFile.
  static std::string current() { return TTSModel::getInstance()->getProfiles()->getCurrentUser(); }

  static constexpr stage::Size kBox{800.f, 600.f};
  host::testing::RecordingHost hostStub;
  VQScrollController* controller = nullptr;
  VQUserListNode* list = nullptr;
  Window window;
};

TEST_F(UserScreensTest, TheListShowsEveryUserWithEditAndSelect) {
  AppMapper::addUserAndIsCurrentUser("Ann", true);
  showList();
  ASSERT_EQ(AppMapper::getUsers().size(), 2u);
  // Two user rows and the footer make three.
  EXPECT_EQ(list->getRowCount(), 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(cell(list, static_cast<uint64_t>(i))->getTitle(), AppMapper::getUsers()[static_cast<size_t>(i)]);
    // Positions are button centres, so half of each width is needed to reach the facing edges.
    // With both 60 wide, Edit at 700 begins at 670 and Select at 632 ends at 662, which leaves 8.
    VQButton* edit = button(list, static_cast<uint64_t>(i), "Edit");
    VQButton* select = button(list, static_cast<uint64_t>(i), "Select");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(select, nullptr);
    // 8 points between Select and Edit, at one height.
    EXPECT_NEAR(edit->getPositionX() - edit->getContentSize().width / 2.f -
                    (select->getPositionX() + select->getContentSize().width / 2.f),
                8.f, 0.01f);
    EXPECT_EQ(edit->getPositionY(), select->getPositionY());
  }
  EXPECT_EQ(cell(list, 2)->getCellType(), M_CELL_FOOTER);
  // "+" just left of the close cross.
  stage::Node* bar = list->getTitleSprite();
  stage::Node* add = bar->getChildByTag(VQUserListNode::kAddTag);
  stage::Node* cross = bar->getChildByTag(VQNode::kCrossTag);
  ASSERT_NE(add, nullptr);
  ASSERT_NE(cross, nullptr);
  EXPECT_LT(add->getPositionX(), cross->getPositionX());
  EXPECT_NEAR(add->getPositionY(), cross->getPositionY(), 1.f);
}

TEST_F(UserScreensTest, AUsersFileWithNoUserShowsNoUser) {
  // Goes straight to the profiles because the form keeps the root user, so the store could not be
  // emptied that way.
  for (const std::string& name : AppMapper::getUsers()) TTSModel::getInstance()->getProfiles()->deleteUser(name);
  ASSERT_TRUE(VQUserListNode::isTableEmpty());
  showList();
  // The "No User" line takes row 0 as a user would, so the footer moves to row 1. It has no Edit
  // button, as there is nobody to edit.
  EXPECT_EQ(list->getRowCount(), 2);
  EXPECT_EQ(cell(list, 0)->getTitle(), "No User");
  EXPECT_EQ(button(list, 0, "Edit"), nullptr);
  EXPECT_EQ(cell(list, 1)->getCellType(), M_CELL_FOOTER);
}

// The form's cases, each from a store holding "Student" (the root user) and
// "Ann": what is typed, which buttons are touched, and what the users file
// then holds.
TEST_F(UserScreensTest, SavingAndDeletingThroughTheForm) {
  struct Case {
    const char* name;
    const char* form;  // "" for the new-user form
    const char* typed;  // nullptr: nothing typed
    std::vector<const char*> touches;  // "Save", "Delete"
    std::vector<const char*> users;  // afterwards, sorted
    const char* currentUser;
  };
  // Trimming comes before the search for a free name: " Ann" becomes "Ann", which is taken, and so
  // ends as "Ann 2". In a rename, "Ann " trims to the user's own name, which does not count as
  // taken, so no number is added.
  const std::vector<Case> cases = {
      {"empty new user", "", nullptr, {"Save"}, {"Ann", "Student", "User"}, "User"},
      {"blanks give User", "", "   ", {"Save"}, {"Ann", "Student", "User"}, "User"},
      {"a new name is trimmed before it is made unique", "", " Ann", {"Save"}, {"Ann", "Ann 2", "Student"}, "Ann 2"},
      {"a second Save does nothing", "", "Bo", {"Save", "Save"}, {"Ann", "Bo", "Student"}, "Bo"},
      {"rename with a trailing blank", "Ann", "Ann ", {"Save"}, {"Ann", "Student"}, "Ann"},
      {"unchanged save", "Ann", nullptr, {"Save"}, {"Ann", "Student"}, "Ann"},
      {"rename", "Ann", "Zoë <&> \"x\"", {"Save"}, {"Student", "Zoë <&> \"x\""}, "Zoë <&> \"x\""},
      {"the first Delete only asks", "Ann", nullptr, {"Delete"}, {"Ann", "Student"}, "Ann"},
      {"two-step delete of the current user", "Ann", nullptr, {"Delete", "Delete"}, {"Student"}, "Student"},
      {"a third Delete does nothing", "Ann", nullptr, {"Delete", "Delete", "Delete"}, {"Student"}, "Student"},
      {"the root user keeps itself", "Student", nullptr, {"Delete", "Delete"}, {"Ann", "Student"}, "Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a store built anew: the model is dropped, then its files are removed,
    // then initAll creates them again. Leftover reports files would otherwise satisfy the
    // existence checks below.
    TTSModel::resetForTesting();
    std::filesystem::remove(VQFileHelper::userPathForFile("users.xml"));
    for (int id = 0; id < 8; ++id) std::filesystem::remove(reportsOf(id));
    TTSModel::getInstance()->initAll();
    AppMapper::addUserAndIsCurrentUser("Ann", true);  // current
    ASSERT_EQ(AppMapper::getUsers(), (std::vector<std::string>{"Ann", "Student"}));
    // The id is taken now because after a deletion the profile can no longer be asked for it,
    // while the name of the reports file still depends on it.
    const int ann = std::stoi(TTSModel::getInstance()->getProfiles()->getUserId("Ann"));
    ASSERT_TRUE(std::filesystem::exists(reportsOf(ann)));
    // Taken after Ann has been added and before the form opens, so any later difference comes from
    // the form.
    const std::string before = usersFile();
    controller->removeAllViews();
    showList();
    VQUserEdit* form = openForm(c.form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->isNew(), std::string(c.form).empty());
    if (c.typed) type(form, c.typed);
    // The first Delete only arms the question. From the second one on, the form must already
    // report that it was asked before the button is touched again.
    bool deleteTouched = false;
    for (const char* touchName : c.touches) {
      const bool save = std::string(touchName) == "Save";
      // Save stands in the header row above the name and Delete in a row of its own, so the row
      // has to be chosen along with the button's name.
      VQButton* b = button(form, save ? form->getNameHeaderRow() : form->getDeleteRow(), save ? "Save" : "Delete");
      if (!save && deleteTouched) {
        EXPECT_TRUE(form->isDeletionAsked());
      }
      deleteTouched = deleteTouched || !save;
      touch(b);  // the form slides away; its buttons stay where they were
    }
    finishSlide();
    std::vector<std::string> expected(c.users.begin(), c.users.end());
    EXPECT_EQ(AppMapper::getUsers(), expected);
    EXPECT_EQ(current(), c.currentUser);
    const std::string after = usersFile();
    // Comparing the whole text also catches a needless rewrite that would change the order or the
    // layout of the file.
    if (std::string(c.name) == "unchanged save" || std::string(c.name) == "the first Delete only asks") {
      EXPECT_EQ(after, before) << "the users file is untouched";
      EXPECT_TRUE(std::filesystem::exists(reportsOf(ann)));
    }
    if (std::string(c.name) == "rename") {
      // The special characters must be escaped in the attribute, and the id must stay the same,
      // since the reports file is named after it and would otherwise be lost to the renamed user.
      EXPECT_TRUE(has(after, "name=\"Zoë &lt;&amp;&gt; &quot;x&quot;\" id=\"" + std::to_string(ann) + "\"")) << after;
    }
    // Matches the start of the case name, so the case with a third Delete does not come here.
    if (std::string(c.name).find("two-step") == 0) {
      EXPECT_FALSE(std::filesystem::exists(reportsOf(ann)));
    }
    if (std::string(c.name) == "the root user keeps itself") {
      // Two Deletes on the root user leave its entry in place, still with id 0.
      EXPECT_TRUE(has(after, "name=\"Student\" id=\"0\"")) << after;
    }
  }
}

TEST_F(UserScreensTest, TheRootFormOffersOnlyItsReports) {
  showList();
  VQUserEdit* form = openForm("Student");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isRoot());
  EXPECT_EQ(cell(form, form->getDeleteRow())->getTitle(), "Delete Associated Reports");
  // The shown list was built without Ann, so the views are dropped and a new list is made after
  // she has been added.
  controller->removeAllViews();
  AppMapper::addUserAndIsCurrentUser("Ann", true);
  showList();
  form = openForm("Ann");
  EXPECT_EQ(cell(form, form->getDeleteRow())->getTitle(), "Delete User and Associated Reports");
  EXPECT_EQ(form->getRowCount(), 5);
}

TEST_F(UserScreensTest, TheNameFieldKeepsThirtyLetters) {
  showList();
  VQUserEdit* form = openForm("");
  ASSERT_NE(form, nullptr);
  VQKeyboard* entry = field(form);
  ASSERT_NE(entry, nullptr);
  // The text goes in through the edit box, as typing would, instead of through the type helper.
  entry->getEditBox()->openKeyboard();
  std::string accented;
  // The letter takes two bytes in UTF-8, so 40 of them are 80 bytes. A limit that counted bytes
  // would stop at 15 letters instead of 30.
  for (int i = 0; i < 40; ++i) accented += "\xC3\xA9";
  entry->getEditBox()->insertText(accented);
  EXPECT_EQ(VQHelp::numberOfLetter(form->getEditedName()), VQUserEdit::kNameLength);
}

TEST_F(UserScreensTest, SelectMakesTheUserCurrentWithItsSettingsAndClosesTheWindow) {
  AppMapper::addUserAndIsCurrentUser("Ann", true);
  // Ann's own settings: letter size 4.
  VQSettingsStore* store = VQSettingsStore::create(VQFileHelper::userPathForFile("VQSettingsCurrent.plist"));
  // Written while Ann is current, so the value belongs to her. It has to survive the switch to
  // Student and come back when she is selected.
  store->setStringAndForKey("4", "letterSize");
  store->synchronize();
  AppMapper::loadUser(1);  // Student (sorted: Ann, Student)
  ASSERT_EQ(current(), "Student");
  showList();
  touch(button(list, 0, "Select"));
  EXPECT_EQ(current(), "Ann");
  EXPECT_EQ(window.asked, 1) << "the whole window closes";
  // The choice must reach the disk too, not just the model.
  EXPECT_TRUE(has(usersFile(), "name=\"Ann\" id=\"1\" currentUser=\"true\""));
  const stage::ValueMap now = VQSettingsHelper::currentPlistValues();
  EXPECT_EQ(VQSettingsValue::asInt(now.at("letterSize")), 4);
}

}  // namespace
}  // namespace liststest
