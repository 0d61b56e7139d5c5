/*
 * Turns a frame size and a pixel density into the screen facts the interface is laid out with, and
 * works out the root folders and the version text. The visible size starts at 0 x 0, so
 * updateScreenView has to accept a frame before the size metrics mean anything. It sets the view's
 * design resolution first, then picks the resource folder and content scale, and afterwards reads
 * back the visible area from which popup and button sizes follow.
 */
#include "Kestrova/Device/VQDevice.h"

#include <cmath>

#include "Kestrova/Device/AppHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr float kDesignWidth = 1024.f;
constexpr float kDesignHeight = 768.f;
constexpr const char* kVersionFile = "base/version.txt";

struct ResolutionFolder {
  const char* name;
  float width;
  float height;
};

// The resource sizes of the three folders, smallest first.
constexpr ResolutionFolder kSd{"sd", 480.f, 360.f};
constexpr ResolutionFolder kIpad{"ipad", 1024.f, 768.f};
constexpr ResolutionFolder kIpadHd{"ipadhd", 2048.f, 1536.f};

// A result of 0 means there is no view yet; updateScreenView then keeps the density it has, or
// falls back to 1.
int engineDpi() {
  const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
  return view ? static_cast<int>(std::lround(view->getDPI())) : 0;
}

}  // namespace

VQDevice::VQDevice() : dpi_(engineDpi()) {}

stage::Size VQDevice::landscapeSize(const stage::Size& size) {
  if (size.width < size.height) return {size.height, size.width};
  return size;
}

// The negated comparisons below also reject NaN, which a plain "<= 0" would let through. An
// ignored frame leaves all metrics as they were.
void VQDevice::updateScreenView(const stage::Size& frameSize, bool force) {
  // A minimised window can report a side of 0: every metric would divide by it.
  if (!(frameSize.width > 0.f) || !(frameSize.height > 0.f)) {
    stage::log("\n## VQERROR::VQDevice::updateScreenView frame %gx%g ignored",
               static_cast<double>(frameSize.width), static_cast<double>(frameSize.height));
    return;
  }
  // A portrait frame is the same screen as its landscape form.
  const stage::Size ordered = landscapeSize(frameSize);
  // The same frame on a display of another density still changes the facts.
  const int viewDpi = engineDpi();
  // A density of 0 means no view to ask, so it does not count as a change.
  if (!force && ordered == frameSize_ && (viewDpi == 0 || viewDpi == dpi_)) return;

  stage::Director* director = stage::Director::getInstance();
  stage::GLView* view = director->getOpenGLView();
  frameSize_ = ordered;
  if (view) {
    view->setFrameSize(ordered.width, ordered.height);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, stage::ResolutionPolicy::NO_BORDER);
  }

  // The landscape height picks the folder: 1136 x 640 uses "ipad" and 1920 x 1080 uses "ipadhd",
  // which also serves anything taller.
  const ResolutionFolder& folder =
      ordered.height > 768.f ? kIpadHd : (ordered.height > 360.f ? kIpad : kSd);
  resolutionFolder_ = folder.name;
  const float heightRatio = folder.height / kDesignHeight;
  const float widthRatio = folder.width / kDesignWidth;
  // The three folders share the 4:3 shape of the design size, so both ratios agree: 2 for
  // "ipadhd", 1 for "ipad" and 0.46875 for "sd".
  contentScale_ = heightRatio < widthRatio ? heightRatio : widthRatio;

  // Cached resources are dropped before the paths and scale change, since entries from the
  // previous folder could otherwise be reused at the wrong scale.
  director->purgeCachedData();
  AppHelper::loadResolutionPaths(resolutionFolder_);
  director->setContentScaleFactor(contentScale_);
  inverseContentScale_ = 1.f / contentScale_;

  visibleOrigin_ = director->getVisibleOrigin();
  visibleSize_ = landscapeSize(director->getVisibleSize());

  if (viewDpi != 0) dpi_ = viewDpi;
  if (dpi_ == 0) dpi_ = 1;
  // This needs the new frame size and a non-zero density, so it comes last. A 1920 x 1080 frame is
  // about 13.8 inches at 160 dpi, a tablet, and about 4.6 at 480 dpi, not a tablet.
  tablet_ = computeDiagonal() > 5.f;
}

void VQDevice::prepareVersion() {
  const std::string versionPath = VQFileHelper::pathForFileAndInUserDir(kVersionFile, false);
  const size_t suffix = std::char_traits<char>::length(kVersionFile);
  // Cutting the known file name off the path leaves the root with its trailing separator:
  // "/data/base/version.txt" gives "/data/". A path shorter than the name, such as an empty one,
  // gives an empty root.
  appRoot_ = versionPath.size() >= suffix ? versionPath.substr(0, versionPath.size() - suffix)
                                          : std::string();
  userRoot_ = VQFileHelper::pathForFileAndInUserDir("", true);
  sharableRoot_ = VQSystemContext::getInstance()->getSharablePath();
  if (sharableRoot_.empty()) sharableRoot_ = userRoot_;
  std::string text = versionPath.empty() ? std::string() : VQFileHelper::readStringFile(versionPath);
  // Line breaks are stripped so that a file holding "1.2" and a newline yields just "1.2".
  text = VQHelp::replace(text, "\r", "");
  version_ = VQHelp::replace(text, "\n", "");
}

float VQDevice::computeDiagonal() const {
  return std::sqrt(frameSize_.width * frameSize_.width + frameSize_.height * frameSize_.height) /
         static_cast<float>(safeDpi());
}

// Divides the visible diagonal in design units by the frame diagonal in inches: 1024 x 768 on 8
// inches gives 1280 / 8 = 160. Before the first accepted frame the diagonal is 0, and 0 is
// returned instead of dividing by it.
float VQDevice::oneInchPixelValue() const {
  const float diagonal = computeDiagonal();
  if (diagonal <= 0.f) return 0.f;
  return std::sqrt(visibleSize_.width * visibleSize_.width +
                   visibleSize_.height * visibleSize_.height) /
         diagonal;
}

bool VQDevice::isNarrowPhone() const {
  return !tablet_ && oneInchPixelValue() > visibleSize_.width / 5.f;
}

stage::Size VQDevice::getModePopupSize() const {
  if (tablet_) return {500.f, visibleSize_.height - 96.f};
  return inset96();
}

float VQDevice::basicButtonScaledHeight(bool large) const {
  const float s = basicScaledHeight();
  if (tablet_) return large ? s * 1.1f : s;
  if (isNarrowPhone()) return large ? 1.2f : s * 1.1f;
  return large ? s * 1.3f : s;
}

float VQDevice::smallerBasicButtonScale() const {
  float s = basicScaledHeight();
  if (isNarrowPhone()) s *= 1.1f;
  return 0.85f * s;
}
