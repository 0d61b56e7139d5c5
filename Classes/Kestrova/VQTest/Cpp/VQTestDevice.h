// VQTestDevice: a window listing what the app knows of the system, the
// device (frame, diagonal, visible size) and itself (id, edition, version),
// with its root and data folders, over a faint white backdrop.
//
//   VQTestDevice* info = VQTestDevice::create(layer);
//   info->resetDraw();
//
// systemTests() logs one line per probe of the host bridge; nothing calls it
// but a developer.
#pragma once

#include <string>

#include "Kestrova/Windows/VQViewNode.h"

class VQTestDevice : public VQViewNode {
 public:
  static constexpr int kBackdropTag = 13040001;

  // The layer is not kept.
  static VQTestDevice* create(stage::Node* layer);
  bool initDevice();

  void resetDraw();
  void systemTests();
  void logAndroidPaths();

  // The value texts of the three rows.
  static std::string systemLine();
  static std::string deviceLine();
  static std::string appLine();

 protected:
  VQTestDevice() = default;

 private:
  void addRow(const std::string& heading, const std::string& value, float line);
};
