/*
 * Draws two columns of buttons, each opening one kind of window for trying out by hand. initTest
 * makes the lasting parts, a backdrop and a label; resetDraw fills the backdrop with buttons, and
 * a touch sets the label and runs the matching show method or testUi. Most windows go on
 * testLayer, the node given at creation, through showWindow, and take this object as their
 * delegate. Where a window needs a list, pushList hands it to the window's scroll controller.
 * clearWindow removes the previous window by its tag, so that tag ties the methods together.
 */
#include "Kestrova/VQTest/Cpp/VQTestUi.h"

#include <functional>
#include <utility>
#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Audio/VQRecordButton.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Parents/VQForParentNode.h"
#include "Kestrova/Parents/VQMarketingNode.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/VQTest/Cpp/VQTestCells.h"
#include "Kestrova/VQTest/Cpp/VQTestList.h"
#include "Kestrova/VQTest/Cpp/VQTestModalScroll.h"
#include "Kestrova/VQTest/Cpp/VQTestScroll.h"
#include "Kestrova/VQTest/Cpp/VQTestScrollClassic.h"
#include "Kestrova/VQTest/Cpp/VQTestSettingsScroll.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "Kestrova/Windows/VQPopupNode.h"
#include "Kestrova/Windows/VQRateAlert.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "platform/engine/label/Label.h"

namespace {

VQDevice* device() { return VQDevice::getInstance(); }

std::string localized(const char* key) { return VQLocalization::getString(key, ""); }

VQModalNode* makeModal() { return VQModalNode::createModalNode(device()->getModalTableSize(), "", false); }

VQPopupNode* makePopup(VQ_Popup_Type type) {
  const float p = device()->getPadding();
  // The offset points inwards from the popup's side: with a padding of 20 a right-hand popup gets
  // (-40, 40), the others (40, 40).
  const stage::Vec2 offset(type == VQ_POPUP_RIGHT ? -2.f * p : 2.f * p, 2.f * p);
  return VQPopupNode::createPopupNode(device()->getModePopupSize(), offset, true, type, "");
}

}  // namespace

VQTestUi* VQTestUi::create(stage::Node* layer) {
  auto* node = new VQTestUi();
  return stage::finishCreate(node, node->initTest(layer));
}

bool VQTestUi::initTest(stage::Node* layer) {
  if (!stage::Node::init()) return false;
  setContentSize(device()->getWinSize());
  testLayer = layer;
  if (VQLayerColor* backdrop =
          VQLayerColor::create(stage::Color4B(255, 255, 255, 10), device()->sizeWidth(), device()->sizeHeight())) {
    addChild(backdrop, 0, kBackdropTag);
  }
  if (stage::Label* label = stage::Label::createWithSystemFont("", "", device()->getFontSize())) {
    label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(stage::TextAlignment::LEFT);
    // The label is a child of this node and not of the backdrop, so it survives resetDraw and is
    // drawn over the buttons.
    addChild(label, 1, kLabelTag);
  }
  setLabelString("");
  return true;
}

void VQTestUi::setLabelString(const std::string& text) {
  auto* label = dynamic_cast<stage::Label*>(getChildByTag(kLabelTag));
  if (!label) return;
  label->setString(text);
  const stage::Size size = label->getContentSize();
  // The anchor is the centre, so the position depends on the text's size and is set anew with
  // every text. With a spacing of 2 and a text of 100 by 20 it is (58, 12), which keeps the lower
  // left corner at (8, 2).
  label->setPosition(4.f * spacing + size.width / 2.f, spacing + size.height / 2.f);
}

std::string VQTestUi::getLabelString() const {
  auto* label = dynamic_cast<const stage::Label*>(getChildByTag(kLabelTag));
  return label ? label->getString() : "";
}

// Can be run again after a change of window size: it measures everything anew, drops the old
// buttons and builds both columns. Without the backdrop it stops after updating the size and the
// spacing.
void VQTestUi::resetDraw() {
  const stage::Size window = device()->getWinSize();
  setContentSize(window);
  spacing = device()->getPadding() / 10.f;
  stage::Node* backdrop = getChildByTag(kBackdropTag);
  if (!backdrop) return;
  // The children are collected first, because removing one while walking the backdrop's own list
  // would upset the loop. The colour rectangle is kept and only resized.
  std::vector<stage::Node*> old;
  for (stage::Node* child : backdrop->getChildren()) {
    if (child->getTag() != VQLayerColor::kRectTag) old.push_back(child);
  }
  for (stage::Node* child : old) child->removeFromParentAndCleanup(true);
  backdrop->setContentSize(window);
  backdrop->setPosition(stage::Vec2::ZERO);
  if (stage::Node* rect = backdrop->getChildByTag(VQLayerColor::kRectTag)) {
    rect->setContentSize(window);
    // Keeps the rectangle behind the buttons, which are its siblings.
    rect->setLocalZOrder(-1);
  }

  struct Entry {
    const char* title;
    const char* label;
    std::function<void()> run;
  };
  const std::vector<Entry> left = {
      {"Alert", "VQAlertNode test", [this] { showAlert(); }},
      {"YesNo", "VQYesNoNode test", [this] { showYesNo(); }},
      {"RateAlert", "VQRateAlert test", [this] { showRateAlert(); }},
      {"Web Offline", "WebNode OFF test", [this] { showWebOffline(); }},
      {"Web Online", "WebNode ON test", [this] { showWebOnline(); }},
      {"ForParent", "VQForParent test", [this] { showForParent(); }},
      {"Settings", "VQSettings test", [this] { showSettings(); }},
      {"Export", "VQExport test", [this] { showExport(); }},
      {"Import", "VQImport test", [this] { showImport(); }},
  };
  const std::vector<Entry> right = {
      {"ModalNode", "VQModalNode test", [this] { testUi("VQModalNode"); }},
      {"PopupNode", "VQPopupNode test", [this] { testUi("VQPopupNode"); }},
      {"ModalNode Classic", "VQModalNode Classic test", [this] { testUi("VQModalNode Classic"); }},
      {"PopupNode Classic", "VQPopupNode Classic test", [this] { testUi("VQPopupNode Classic"); }},
      {"PopupNode Cells", "VQPopupNode Cells", [this] { testUi("VQPopupNode Cells"); }},
      {"TestModalScroll", "VQTestModalScroll", [this] { testUi("VQTestModalScroll"); }},
      {"Simple list view", "Simple list view", [this] { testUi("simple_list_view"); }},
  };
  const stage::Vec2 origin = device()->getOrigin();
  // Both values are taken from the first button made and shared by the two columns, so that their
  // rows line up.
  float pitch = 0.f;
  float firstHalf = 0.f;
  // Places one column from the top down and returns the y of the free slot beneath it. With
  // buttons 30 high, a spacing of 2 and a window 600 high at origin 0, the centres are 585, 553
  // and so on, and the nine entries on the left return 585 - 9 * 32 = 297.
  const auto column = [&](const std::vector<Entry>& entries, bool atLeft) {
    float y = 0.f;
    for (size_t i = 0; i < entries.size(); ++i) {
      VQButton* button = VQButton::buttonWithTitle(entries[i].title, VQ_BT_DEFAULT);
      if (!button) continue;
      button->setName(entries[i].title);
      // The label and the action are copied into the listener, since the entry tables are gone
      // when resetDraw returns and touches come later.
      const std::string label = entries[i].label;
      const std::function<void()> run = entries[i].run;
      button->addTouchEventListener([this, label, run](stage::Ref*, stage::ui::Widget::TouchEventType type) {
        // Other touch phases are ignored, so one completed touch opens one window.
        if (type != stage::ui::Widget::TouchEventType::ENDED) return;
        setLabelString(label);
        run();
      });
      const stage::Size size = button->getContentSize();
      if (pitch == 0.f) {
        pitch = size.height + spacing;
        firstHalf = size.height / 2.f;
      }
      if (i == 0) y = origin.y + window.height - firstHalf;
      const float x = atLeft ? origin.x + spacing + size.width / 2.f
                             : origin.x + window.width - spacing - size.width / 2.f;
      button->setPosition(x, y);
      backdrop->addChild(button, kButtonZ);
      y -= pitch;
    }
    return y;
  };
  // The left column must come first: it sets the shared pitch, and its return value is where the
  // record button goes.
  const float belowImport = column(left, true);
  if (VQRecordButton* record = VQRecordButton::create(stage::Size(160.f, 28.f))) {
    record->setPosition(origin.x + spacing + record->getContentSize().width / 2.f, belowImport);
    backdrop->addChild(record, kButtonZ);
  }
  column(right, false);
}

// Looks only on testLayer and only for kWindowTag; a window added elsewhere or without that tag is
// not affected.
void VQTestUi::clearWindow() {
  if (testLayer && testLayer->getChildByTag(kWindowTag)) testLayer->removeChildByTag(kWindowTag, true);
}

void VQTestUi::showWindow(VQViewNode* window) {
  if (!window || !testLayer) return;
  // The delegate is set before the window joins the scene, so it is already there for whatever the
  // window does on entering. The shared tag is what lets clearWindow find the window later.
  window->viewNodeDelegate = this;
  testLayer->addChild(window, kWindowZ, kWindowTag);
}

// Puts the list to the right by the width of the modal table, then passes it to the controller as
// the main view. A missing window, list or controller makes this do nothing, so callers can pass a
// fresh createView result unchecked.
void VQTestUi::pushList(VQModalNode* modal, VQScrollNode* list) {
  if (!modal || !list || !modal->getScrollController()) return;
  list->setPosition(device()->getModalTableSize().width, 0.f);
  modal->getScrollController()->addMainViewAndSubHide(list, false);
}

void VQTestUi::pushList(VQPopupNode* popup, VQScrollNode* list) {
  if (!popup || !list || !popup->getScrollController()) return;
  list->setPosition(device()->getModalTableSize().width, 0.f);
  popup->getScrollController()->addMainViewAndSubHide(list, false);
}

void VQTestUi::showAlert() {
  clearWindow();
  VQAlertNode* alert = VQAlertNode::create("Title of the alert", "Ok",
                                           "Hey !\nYou are in the VQAlertNode\nCheck the ok button", false);
  if (!alert) return;
  alert->setName("Alert Node");
  showWindow(alert);
}

void VQTestUi::showYesNo() {
  clearWindow();
  VQYesNoNode* question =
      VQYesNoNode::create("Title", "NO", "YES", "Hey !\nYou are in the VQYesNoNode\nCheck the Yes/No buttons", false);
  if (!question) return;
  question->setName("Yes No Node");
  showWindow(question);
}

void VQTestUi::showRateAlert() {
  clearWindow();
  VQRateAlert* rate = VQRateAlert::create();
  if (!rate) return;
  rate->setName("Rate Alert");
  showWindow(rate);
}

void VQTestUi::showWebOffline() {
  clearWindow();
  // Shows the HTML text from AppMapper, where showWebOnline passes the page kOnlinePage instead.
  VQWebView* web = VQWebView::create("Web View", "dismiss string", "", AppMapper::getSampleHtml());
  if (!web) return;
  web->setName("Web Node");
  // Set here as well as in showWindow, because onVQEnter is called before showWindow and would
  // otherwise run without a delegate.
  web->viewNodeDelegate = this;
  web->onVQEnter();
  showWindow(web);
}

void VQTestUi::showWebOnline() {
  clearWindow();
  VQWebView* web = VQWebView::create("Web View", "dismiss string", kOnlinePage, "");
  if (!web) return;
  web->setName("Web Node");
  web->viewNodeDelegate = this;
  web->onVQEnter();
  showWindow(web);
}

void VQTestUi::showForParent() {
  VQModalNode* modal = makeModal();
  if (!modal) return;
  modal->viewNodeDelegate = this;
  addChild(modal, kWindowZ, kWindowTag);
  pushList(modal, VQForParentNode::createView(device()->getModalTableSize(), false, VQ_SCROLL_TITLE_CLOSE,
                                              localized("For Parents"), false));
}

void VQTestUi::showSettings() {
  if (!testLayer) return;
  VQTestSettingsScroll* settings = VQTestSettingsScroll::create(device()->getModalTableSize());
  if (!settings) return;
  settings->viewNodeDelegate = this;
  // The settings window brings its own list, so no pushList is needed. It is added without
  // kWindowTag, which means clearWindow does not look for it.
  testLayer->addChild(settings, kUntaggedWindowZ);
}

void VQTestUi::showExport() {
  VQPopupNode* popup = makePopup(VQ_POPUP_RIGHT);
  if (!popup) return;
  // The popup is on the layer before its list is pushed; showImport and testUi keep the same
  // order.
  showWindow(popup);
  pushList(popup, VQExportNode::create(device()->getModePopupSize(), localized("Export"), VQ_SCROLL_TITLE_CLOSE, 0,
                                       VQSystem::externalPath(),
                                       VQFileHelper::pathForFileAndInUserDir("base/version.txt", false), "subject",
                                       "message"));
}

void VQTestUi::showImport() {
  VQPopupNode* popup = makePopup(VQ_POPUP_RIGHT);
  if (!popup) return;
  showWindow(popup);
  const std::string root = device()->getUserRoot();
  // The user root is passed for both path arguments.
  pushList(popup, VQImportNode::create(device()->getModePopupSize(), localized("Import"), VQ_SCROLL_TITLE_CLOSE, 0,
                                       root, root));
}

void VQTestUi::showMarketing() {
  VQModalNode* modal = makeModal();
  if (!modal || !modal->getScrollController()) return;
  modal->viewNodeDelegate = this;
  // Has a tag of its own, apart from the one the other windows share.
  addChild(modal, kWindowZ, kMarketingTag);
  if (VQMarketingNode* apps = VQMarketingNode::createView(device()->getModalTableSize(), false,
                                                          VQ_SCROLL_TITLE_CLOSE, localized("Other Apps"), true)) {
    modal->getScrollController()->addMainViewAndSubHide(apps, false);
  }
}

// Picks the window by exact name, so the strings here must match those in resetDraw's tables; an
// unknown name only clears the current window. Lists in a modal window are made at the modal size
// and lists in a popup at the popup size, and the Classic names swap VQTestScroll for
// VQTestScrollClassic.
void VQTestUi::testUi(const std::string& name) {
  clearWindow();
  const stage::Size modalSize = device()->getModalTableSize();
  const stage::Size popupSize = device()->getModePopupSize();
  if (name == "VQModalNode" || name == "VQModalNode Classic") {
    VQModalNode* modal = makeModal();
    if (!modal) return;
    showWindow(modal);
    if (name == "VQModalNode") {
      pushList(modal, VQTestScroll::createView(modalSize, false, VQ_SCROLL_TITLE_CLOSE, "Title VQTestScroll", false));
    } else {
      pushList(modal,
               VQTestScrollClassic::createView(modalSize, false, VQ_SCROLL_TITLE_CLOSE, "VQTestScrollClassic", false));
    }
  } else if (name == "VQPopupNode" || name == "VQPopupNode Classic") {
    VQPopupNode* popup = makePopup(VQ_POPUP_BOTTOM);
    if (!popup) return;
    showWindow(popup);
    if (name == "VQPopupNode") {
      pushList(popup, VQTestScroll::createView(popupSize, false, VQ_SCROLL_TITLE_CLOSE, "Title VQTestScroll", false));
    } else {
      pushList(popup,
               VQTestScrollClassic::createView(popupSize, false, VQ_SCROLL_TITLE_CLOSE, "VQTestScrollClassic", false));
    }
  } else if (name == "VQPopupNode Cells" || name == "simple_list_view") {
    VQPopupNode* popup = makePopup(VQ_POPUP_RIGHT);
    if (!popup) return;
    showWindow(popup);
    if (name == "VQPopupNode Cells") {
      pushList(popup, VQTestCells::createView(popupSize, false, VQ_SCROLL_TITLE_CLOSE, "VQPopup Right Cells", false));
    } else {
      pushList(popup, VQTestList::createView(popupSize, false, VQ_SCROLL_TITLE_CLOSE, "VQPopup Right Cells", false));
    }
  } else if (name == "VQTestModalScroll") {
    if (!testLayer) return;
    // This window makes and pushes its own list, so it is added directly and not through
    // showWindow.
    VQTestModalScroll* window = VQTestModalScroll::create(modalSize);
    if (!window) return;
    window->viewNodeDelegate = this;
    testLayer->addChild(window, kUntaggedWindowZ);
  }
}
