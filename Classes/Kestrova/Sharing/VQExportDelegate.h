// VQExportDelegate and VQImportDelegate: owners of the export and import
// screens. The screens only keep the pointer; neither interface has an
// operation yet.
#pragma once

class VQExportDelegate {
 public:
  virtual ~VQExportDelegate() = default;
};

class VQImportDelegate {
 public:
  virtual ~VQImportDelegate() = default;
};
