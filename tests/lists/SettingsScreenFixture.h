// The settings screen on a store of its own: specifier lists written into a
// folder searched before the app's resources, a store file in the user root,
// the writes of the store counted, and the screen shown as the main list of a
// list controller. The dpi chooses phone (400) or tablet (132).
#pragma once

#include <filesystem>
#include <string>

#include "../panels/PanelsFixture.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "TestLists.h"

namespace liststest {

using stage::Value;
using stage::ValueMap;
using stage::ValueVector;

inline Value spec(ValueMap fields) { return Value(std::move(fields)); }
inline Value group(const std::string& title, const std::string& footer = "") {
  ValueMap fields{{"Type", Value("PSGroupSpecifier")}, {"Title", Value(title)}};
  if (!footer.empty()) fields["FooterText"] = Value(footer);
  return spec(fields);
}
inline Value toggle(const std::string& title, const std::string& key) {
  return spec({{"Type", Value("PSToggleSwitchSpecifier")}, {"Title", Value(title)}, {"Key", Value(key)},
               {"DefaultValue", Value(false)}});
}
inline Value multi(const std::string& title, const std::string& key, ValueVector values, ValueVector titles) {
  return spec({{"Type", Value("PSMultiValueSpecifier")}, {"Title", Value(title)}, {"Key", Value(key)},
               {"DefaultValue", Value(3)}, {"Values", Value(std::move(values))},
               {"Titles", Value(std::move(titles))}});
}

class SettingsScreenFixture : public panels::PanelsFixture {
 public:  // the helpers of the phone and tablet cases use them too
  explicit SettingsScreenFixture(float dpi = 132.f) : PanelsFixture({1024.f, 768.f}, dpi) {
    folder = engine.writablePath() + "lists/";
    std::filesystem::create_directories(folder + "settings");
    stage::FileUtils::getInstance()->addSearchPath(folder, true);
    storePath = engine.writablePath() + "VQSettingsCurrent.plist";
    VQSettingsStore::setChangeHandler([this] { ++writes; });
    controller = VQScrollController::create();
    controller->setContentSize(kBox);
    controller->setPosition(112.f, 84.f);
    controller->setScrollControllerDelegate(&window);
    scene->addChild(controller);
  }
  ~SettingsScreenFixture() override { VQSettingsStore::setChangeHandler({}); }

  void putList(const std::string& name, const ValueVector& elements) {
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(
        ValueMap{{"PreferenceSpecifiers", Value(elements)}}, folder + "settings/" + name + ".plist"));
  }
  void putStore(const ValueMap& values) {
    ASSERT_TRUE(stage::FileUtils::getInstance()->writeValueMapToFile(values, storePath));
  }
  ValueMap stored() const { return stage::FileUtils::getInstance()->getValueMapFromFile(storePath); }

  VQSettingsScrollNode* show(const std::string& name, VQSettingsStore* store = nullptr) {
    if (!store) store = VQSettingsStore::create(storePath);
    VQSettingsScrollNode* screen =
        VQSettingsScrollNode::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "Settings", name, store, false);
    EXPECT_NE(screen, nullptr);
    if (screen) controller->addMainViewAndSubHide(screen, false);
    engine.step();
    return screen;
  }
  // Past the end of a 0.2 s slide.
  void finishSlide() { engine.advance(0.25); }

  static VQCellLayout* cell(VQScrollNode* list, int row) {
    stage::ui::ScrollView* view = list ? list->findScrollView() : nullptr;
    return view ? dynamic_cast<VQCellLayout*>(view->getInnerContainer()->getChildByTag(row)) : nullptr;
  }
  // The row whose title is `title`, or -1.
  static int rowTitled(VQScrollNode* list, const std::string& title) {
    for (int i = 0; i < list->getRowCount(); ++i) {
      if (VQCellLayout* c = cell(list, i); c && c->getTitle() == title) return i;
    }
    return -1;
  }
  VQScrollNode* shown() const { return controller->getViews().empty() ? nullptr : controller->getViews().back(); }

  static constexpr stage::Size kBox{800.f, 600.f};
  std::string folder;
  std::string storePath;
  int writes = 0;
  VQScrollController* controller = nullptr;
  Window window;
};

}  // namespace liststest
