// VQDevice: the one place that knows the screen. It sets up the engine's
// view for a frame size (design resolution 1024 x 768 with the no-border
// policy, resolution folder, content scale, resource search paths), decides
// whether the device is a tablet, keeps the visible origin and size, the
// app, user and sharable roots and the version text, and answers every
// size, padding and font metric of the interface in design units.
//
//   VQDevice* device = VQDevice::getInstance();
//   device->updateScreenView(glView->getFrameSize(), true);
//   device->prepareVersion();
//   float pad = device->getPadding();
//
// Sizes are ordered landscape: width is the larger side.
#pragma once

#include <string>

#include "Kestrova/Core/VQSingleton.h"
#include "platform/engine/base/Types.h"

class VQDevice : public VQSingleton<VQDevice> {
 public:
  VQDevice();

  // ---- Set-up ----
  // Unforced calls with the frame size in force do nothing.
  void updateScreenView(const stage::Size& frameSize, bool force);
  // Reads "base/version.txt" and the app, user and sharable roots.
  void prepareVersion();
  void orientationChanged(int code) { orientation_ = code; }
  int getOrientation() const { return orientation_; }
  // The home screen has not been entered yet.
  bool isFirstCall() const { return firstCall_; }
  void setFirstCallEnd() { firstCall_ = false; }
  // The size with width and height swapped when the width is the smaller.
  static stage::Size landscapeSize(const stage::Size& size);

  // ---- Queries ----
  stage::Size getFrameSize() const { return frameSize_; }
  // The visible size (design units).
  stage::Size getWinSize() const { return visibleSize_; }
  stage::Vec2 getOrigin() const { return visibleOrigin_; }
  float sizeWidth() const { return visibleSize_.width; }
  float sizeHeight() const { return visibleSize_.height; }
  float getContentScaleFactor() const { return contentScale_; }
  float getInverseContentScaleFactor() const { return inverseContentScale_; }
  const std::string& getResolutionFolder() const { return resolutionFolder_; }
  int getDpi() const { return dpi_; }
  bool isTablet() const { return tablet_; }
  // Not a tablet, and its visible width spans less than five inches.
  bool isNarrowPhone() const;
  // Frame diagonal in inches.
  float computeDiagonal() const;
  // One inch in design units.
  float oneInchPixelValue() const;

  std::string getAppRoot() const { return appRoot_; }
  std::string getUserRoot() const { return userRoot_; }
  std::string getSharableRoot() const { return sharableRoot_; }
  std::string getVersion() const { return version_; }

  // ---- Metrics (design units) ----
  float getFontSize() const { return tablet_ ? 23.f : 28.f; }
  float getPadding() const { return 24.f; }
  float getTitleHeight() const { return 60.f; }
  stage::Size getButtonSize() const { return {220.f, 44.f}; }
  stage::Size getModalTableSize() const { return inset96(); }
  stage::Size getParentControlNodeSize() const { return inset96(); }
  stage::Size getAlertSize() const { return {600.f, 400.f}; }
  stage::Size getAlertButtonSize() const { return {160.f, 40.f}; }
  stage::Size getMultiButtonImageSize() const { return {220.f, 34.f}; }
  stage::Size getMultiButtonTextImageSize() const { return {220.f, 42.f}; }
  stage::Size getLargeButtonTextImageSize() const { return {310.f, 42.f}; }
  stage::Size getMultiButtonSize() const { return {220.f, 34.f}; }
  stage::Size getButtonFooterSize() const { return {220.f, 34.f}; }
  stage::Size getModePopupSize() const;
  float getCellFontSize() const { return 26.f; }
  float getCellPadding() const { return 24.f; }
  float getButtonSpacer() const { return 8.f; }
  float getButtonCellHeight() const { return 34.f; }
  float getButtonFooterHeight() const { return 80.f; }
  float getCellHeight() const { return 60.f; }
  float getCellHeaderHeight() const { return 80.f; }
  float getCellFooterHeight() const { return 94.f; }
  float getCellHeaderFontSize() const { return 26.f; }
  float getCellFooterFontSize() const { return 26.f; }
  float getParentControlButtonWidth() const { return 52.f; }
  float getParentControlButtonSpace() const { return 14.f; }
  float getHeaderHeightForParent() const { return 200.f; }
  float getCellHeightForReport() const { return 42.f; }
  float getCellHeightForReportDetail() const { return visibleSize_.height * 0.5f; }
  float getScaleForMenuLangButton() const { return tablet_ ? 1.0f : 1.2f; }
  // Visible height over 768.
  float basicScaledHeight() const { return visibleSize_.height / 768.f; }
  float basicButtonScaledHeight(bool large) const;
  float smallerBasicButtonScale() const;

 private:
  stage::Size inset96() const {
    return {visibleSize_.width - 96.f, visibleSize_.height - 96.f};
  }
  int safeDpi() const { return dpi_ == 0 ? 1 : dpi_; }

  bool firstCall_ = true;
  bool tablet_ = false;
  int dpi_ = 0;
  int orientation_ = 0;
  stage::Size frameSize_{0.f, 0.f};
  stage::Size visibleSize_{0.f, 0.f};
  stage::Vec2 visibleOrigin_{0.f, 0.f};
  std::string sharableRoot_;
  std::string userRoot_;
  std::string appRoot_;
  std::string resolutionFolder_ = "sd";
  std::string version_;
  float contentScale_ = 1.f;
  float inverseContentScale_ = 1.f;
};
