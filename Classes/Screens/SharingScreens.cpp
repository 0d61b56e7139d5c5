#include "Screens/SharingScreens.h"

#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Kestrova/Windows/VQPopupNode.h"
#include "Model/TTSModel.h"
#include "Screens/HomeBaseLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/renderer/RefPtr.h"

namespace {

// The chooser's choice goes to the export screen, which then saves its copy
// there: no row of the export screen leads to its save.
class SaveWhereChosen : public stage::Node, public VQPathChooserDelegate {
 public:
  static SaveWhereChosen* create(VQExportNode* exporter) {
    auto* node = new SaveWhereChosen();
    node->exporter_ = exporter;
    return stage::finishCreate(node, node->init());
  }
  void pathChooserDidSelect(unsigned long id, const std::string& path) override {
    if (!exporter_) return;
    exporter_->pathChooserDidSelect(id, path);
    exporter_->saveOnDisk();
    stage::log("folder chooser: %s", exporter_->getStatusText().c_str());
  }

 private:
  VQExportNode* exporter_ = nullptr;  // lives in the same popup as this node's scene
};

HomeBaseLayer* homeOf(stage::Scene* scene) {
  return scene ? scene->getChildByTag<HomeBaseLayer*>(HomeBaseLayer::kSceneTag) : nullptr;
}

// A right popup over the home base holding `list` as its main list.
void showInPopup(HomeBaseLayer* home, VQScrollNode* list) {
  VQDevice* device = VQDevice::getInstance();
  const float padding = device->getPadding();
  VQPopupNode* popup = VQPopupNode::createPopupNode(device->getModePopupSize(), stage::Vec2(-2 * padding, 2 * padding),
                                                    true, VQ_POPUP_RIGHT, "");
  if (!popup || !list) return;
  home->addChild(popup, SharingScreens::kPopupZ, SharingScreens::kPopupTag);
  popup->show();
  list->setPosition(device->getModalTableSize().width, 0);
  popup->getScrollController()->addMainViewAndSubHide(list, false);
}

VQExportNode* makeExport() {
  return VQExportNode::create(VQDevice::getInstance()->getModePopupSize(), VQLocalization::getString("Export", ""),
                              VQ_SCROLL_TITLE_CLOSE, 0, VQSystem::externalPath(),
                              VQFileHelper::pathForFileAndInUserDir(SharingScreens::kExportedResource, false),
                              "subject", "message");
}

VQImportNode* makeImport(const std::string& startFolder) {
  return VQImportNode::create(VQDevice::getInstance()->getModePopupSize(), VQLocalization::getString("Import", ""),
                              VQ_SCROLL_TITLE_CLOSE, 0, startFolder, VQDevice::getInstance()->getUserRoot());
}

// The chooser the list just pushed, or null.
VQPathChooser* pushedChooser(VQScrollNode* list) {
  VQScrollController* controller = list ? list->getScrollNodeController() : nullptr;
  if (!controller || controller->getViews().empty()) return nullptr;
  return dynamic_cast<VQPathChooser*>(controller->getViews().back());
}

constexpr const char* kBuildKey = "sharingScreenBuilds";

// A new home base; `build` runs in its first frame, after the launch has
// seeded the random source, so the gate asks what a seeded run expects.
template <typename Build>
stage::Scene* overHomeBase(Build build) {
  stage::Scene* scene = HomeBaseLayer::createScene();
  HomeBaseLayer* home = homeOf(scene);
  if (!home) return scene;
  scene->scheduleOnce([home, build](float) { build(home); }, 0.f, kBuildKey);
  return scene;
}

constexpr const char* kChooserKey = "sharingChooserOpens";

// `open` runs once the screen's gate has been answered, as a row of the
// screen would open the chooser: nothing gets past the gate.
template <typename Open>
void whenGateAnswered(HomeBaseLayer* home, VQScrollNode* list, Open open) {
  if (!list) return;
  stage::RefPtr<VQScrollNode> held(list);
  home->schedule(
      [home, held, open](float) {
        if (held->isInParentCheckin()) return;
        home->unschedule(kChooserKey);
        if (held->getParent()) open();
      },
      kChooserKey);
}

void showChooserForImport(HomeBaseLayer* home) {
  // The model's import alert shows over the home base.
  TTSModel::getInstance()->addModelListener(home);
  VQImportNode* importer = makeImport(VQSystem::externalPath());
  showInPopup(home, importer);
  whenGateAnswered(home, importer, [importer] { importer->loadPathChooser(); });
}

void showChooserForExport(HomeBaseLayer* home) {
  VQExportNode* exporter = makeExport();
  showInPopup(home, exporter);
  whenGateAnswered(home, exporter, [home, exporter] {
    exporter->loadPathChooser();
    VQPathChooser* chooser = pushedChooser(exporter);
    SaveWhereChosen* saver = SaveWhereChosen::create(exporter);
    if (!chooser || !saver) return;
    home->addChild(saver);
    chooser->setPathChooserDelegate(saver);
  });
}

}  // namespace

stage::Scene* SharingScreens::exportScene() {
  return overHomeBase([](HomeBaseLayer* home) { showInPopup(home, makeExport()); });
}

stage::Scene* SharingScreens::importScene() {
  return overHomeBase([](HomeBaseLayer* home) {
    TTSModel::getInstance()->addModelListener(home);
    showInPopup(home, makeImport(VQDevice::getInstance()->getUserRoot()));
  });
}

stage::Scene* SharingScreens::chooserScene() { return overHomeBase(showChooserForImport); }

stage::Scene* SharingScreens::folderChooserScene() { return overHomeBase(showChooserForExport); }
