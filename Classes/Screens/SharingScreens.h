// SharingScreens: the export and import screens in a right popup over the
// home base, as the developer test menu shows them, and the folder and file
// chooser pushed over them as their loadPathChooser does, for scripted runs
// (the screen table's "export", "import", "chooser", "folder-chooser").
//
//   stage::Scene* scene = SharingScreens::chooserScene();
//
// "export" hands the resources' "base/version.txt" to the host; "import"
// asks the host's file picker; "chooser" browses the home folder for a file
// that is then really imported; "folder-chooser" browses it for a folder
// that then receives the export screen's copy of "base/version.txt".
#pragma once

namespace stage {
class Scene;
}

class SharingScreens {
 public:
  SharingScreens() = delete;

  static constexpr int kPopupTag = 13020003;
  static constexpr int kPopupZ = 200;
  // The file the export screens hand over, a resource.
  static constexpr const char* kExportedResource = "base/version.txt";

  static stage::Scene* exportScene();
  static stage::Scene* importScene();
  static stage::Scene* chooserScene();
  static stage::Scene* folderChooserScene();
};
