// VQ_Finder_Type and VQPathChooserDelegate: what the folder and file chooser
// picks, and whom it tells.
#pragma once

#include <string>

// 0 chooses a folder, 1 a file.
enum VQ_Finder_Type : int { VQ_FINDER_FOLDER = 0, VQ_FINDER_FILE = 1 };

class VQPathChooserDelegate {
 public:
  virtual ~VQPathChooserDelegate() = default;
  // The chosen folder or file, with id 0.
  virtual void pathChooserDidSelect(unsigned long id, const std::string& path) = 0;
};
