/*
 * Fills a window with labels that describe the system, the device and the app, and offers a set of
 * host probes that write to the log. initDevice lays the window out, then adds texts, separators
 * and rows to its content node; addRow fetches that same node again for itself. The three static
 * line methods build the row texts without needing a window. resetDraw handles just the backdrop,
 * so the texts stay as they were when the window was made.
 */
#include "Kestrova/VQTest/Cpp/VQTestDevice.h"

#include <cstdio>

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"

namespace {

VQDevice* device() { return VQDevice::getInstance(); }

const char* okKo(bool ok) { return ok ? "OK" : "KO"; }

// Returns null when no label could be made, so callers test the result before placing it. The font
// size is set here, before callers read the label's size.
stage::Label* text(const std::string& value, float fontSize, const stage::Color3B& color) {
  stage::Label* label = VQNodeMaker::titleWithString(value);
  if (!label) return nullptr;
  label->setSystemFontSize(fontSize);
  label->setTextColor(stage::Color4B(color, 255));
  return label;
}

}  // namespace

VQTestDevice* VQTestDevice::create(stage::Node*) {
  auto* node = new VQTestDevice();
  return stage::finishCreate(node, node->initDevice());
}

std::string VQTestDevice::systemLine() { return VQSystem::systemName() + " "; }

std::string VQTestDevice::deviceLine() {
  VQDevice* d = device();
  const stage::Size frame = d->getFrameSize();
  const stage::Size visible = d->getWinSize();
  char line[160];
  // Casts drop fractions, and snprintf cuts a line that would not fit the buffer. A 1080x1920
  // frame, a diagonal of 5.5 and a visible size of 540x960 give " - 1080x1920 - 5.50" |
  // size:540x960".
  std::snprintf(line, sizeof line, " - %ix%i - %.2f\" | size:%ix%i", static_cast<int>(frame.width),
                static_cast<int>(frame.height), static_cast<double>(d->computeDiagonal()),
                static_cast<int>(visible.width), static_cast<int>(visible.height));
  return line;
}

std::string VQTestDevice::appLine() {
  return AppMapper::bundleAppId() + " - " + AppMapper::appShortType() + " - v:" + device()->getVersion();
}

bool VQTestDevice::initDevice() {
  if (!initWithTitleAndDismissString(VQLocalization::getString("Help", ""), VQLocalization::getString("Cancel", ""),
                                     false)) {
    return false;
  }
  stage::log("VQDebugNode::init");
  prepareLayoutWithSize(device()->getParentControlNodeSize());
  stage::Node* content = getContentSprite(false);
  // A window without a content node still counts as made; it just has no rows.
  if (!content) return true;
  const stage::Size size = content->getContentSize();
  const float font = device()->getFontSize();

  if (stage::Label* heading = text(VQLocalization::getString("Have a suggestion,...", ""), font * 0.8f,
                                   stage::Color3B(0, 0, 0))) {
    heading->setPosition(0.5f * size.width, 0.95f * size.height);
    content->addChild(heading);
  }
  if (stage::Label* empty = text("", font, stage::Color3B(0, 0, 0))) {
    empty->setPosition(0.5f * size.width, 0.9f * size.height);
    content->addChild(empty);
  }
  // The rows at 0.8 and 0.7 fall midway between two of these separators, and the row at 0.6 below
  // the last. Starting at 0.025 of the width centres a line that is 0.95 wide.
  for (float line : {0.85f, 0.75f, 0.65f}) {
    if (VQLayerColor* border = VQNodeMaker::tinyBorderWithSize(size * 0.95f)) {
      border->setPosition(0.025f * size.width, line * size.height);
      content->addChild(border, 300);
    }
  }
  addRow("SYSTEM", systemLine(), 0.8f);
  addRow("DEVICE", deviceLine(), 0.7f);
  addRow("APP", appLine(), 0.6f);

  const std::string paths = "root: " + device()->getAppRoot() + "\ndata: " + device()->getUserRoot() + "\n\n";
  if (stage::Label* block = text(paths, font * 0.7f, stage::Color3B(0, 0, 0))) {
    block->setDimensions(3.6f * size.width / 5.f, block->getDimensions().height);
    block->setHorizontalAlignment(stage::TextAlignment::LEFT);
    // The box is read after the width limit, since wrapping changes the height. Taking off half of
    // it keeps the top edge at mid-height: in a content 600 high, a block 80 high has its centre
    // at 260 and its top at 300.
    const stage::Size box = block->getContentSize();
    block->setPosition(size.width / 5.f + box.width / 2.f, 0.5f * size.height - box.height / 2.f);
    content->addChild(block);
  }
  return true;
}

void VQTestDevice::addRow(const std::string& heading, const std::string& value, float line) {
  stage::Node* content = getContentSprite(false);
  if (!content) return;
  const stage::Size size = content->getContentSize();
  const float p = device()->getPadding();
  const float font = device()->getFontSize();
  if (stage::Label* name = text(heading, font, VQ_LIGHTGRAY_COLOR)) {
    name->setName(heading);
    // Headings end one padding left of the line at a fifth of the width, and values begin on it.
    // With a width of 500 and p 10, a 60 wide heading is centred at 60 and ends at 90; its value
    // starts at 100.
    name->setPosition(size.width / 5.f - p - name->getContentSize().width / 2.f, line * size.height);
    content->addChild(name);
  }
  if (stage::Label* shown = text(value, font * 0.8f, stage::Color3B(0, 0, 0))) {
    shown->setName(heading + " value");
    shown->setPosition(size.width / 5.f + shown->getContentSize().width / 2.f, line * size.height);
    content->addChild(shown);
  }
}

void VQTestDevice::resetDraw() {
  stage::log("VQTestDevice::resetDraw");
  // Removing the old backdrop by tag keeps a second call from adding another.
  VQHelp::removeByTag(this, kBackdropTag);
  const stage::Size visible = device()->getWinSize();
  if (VQLayerColor* backdrop = VQLayerColor::create(stage::Color4B(255, 255, 255, 100), visible.width, visible.height)) {
    addChild(backdrop, 0, kBackdropTag);
  }
}

void VQTestDevice::systemTests() {
  stage::log("VQTestDevice::systemTests");
  VQSystemContext* context = VQSystemContext::getInstance();
  stage::log("  > isOnline %s", okKo(context->isOnline()));
  stage::log("  > packageName %s", context->packageName().c_str());
  context->spellCheck("mondy");
  context->requestPermission(VQ_PERM_RECORD_AUDIO);
  stage::log("  > javaCommunicationTest %s", VQSystem::javaCommunicationTest().c_str());
  // One external path feeds the existence and listing probes below, so their log lines speak of
  // the same folder.
  const std::string external = VQSystem::externalPath();
  stage::log("  > externalPath %s", external.c_str());
  stage::log("  > isOkToWriteOnExternal %s", okKo(VQSystem::isOkToWriteOnExternal()));
  stage::log("  > isOkToReadOnExternal %s", okKo(VQSystem::isOkToReadOnExternal()));
  stage::log("  > pathExistAt %s", okKo(VQSystem::fileExists(external)));
  stage::log("  > megaFreeOnStorage %i", VQSystem::megaFreeOnStorage(device()->getUserRoot()));
  stage::log("  > buildVersionSdk %s", VQSystem::buildVersionSdk().c_str());
  stage::log("  > deviceInfos %s", VQSystem::deviceInfos().c_str());
  stage::log("  > listDirectory %s", VQSystem::listDirectory(external).c_str());
  stage::log("  > listFiles %s", VQSystem::listFiles(external).c_str());
}

void VQTestDevice::logAndroidPaths() { stage::log("VQTestDevice::logAndroidPaths"); }
