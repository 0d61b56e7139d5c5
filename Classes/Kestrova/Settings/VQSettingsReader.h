// VQSettingsReader turns one specifier list (settings/<name>.plist) into the
// rows a settings screen draws: headers, cells and footers, each with the
// specifier it edits.
//
// A group (PSGroupSpecifier) makes a header row, and its FooterText shows as
// a footer row just before the next group. Any other element makes a cell
// row, after an untitled header when no header came before it. The list ends
// with a footer row holding the last element's FooterText; that row has no
// specifier, and a group footer still pending then is not shown. Headers and
// group footers carry an empty specifier. Titles and footer texts are
// localized with the text itself as the key.
//
// A missing or unreadable list gives no rows; nothing is logged.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Settings/VQMapperObject.h"
#include "Kestrova/Settings/VQSpecifier.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/base/Vector.h"

class VQSettingsReader : public stage::Ref {
 public:
  // Never null.
  static VQSettingsReader* create(const std::string& name);
  bool initWithSettingsFile(const std::string& name);
  // Builds the rows of a list's root dictionary again from scratch.
  void reinterpretBundle(const stage::ValueMap& bundle);

  void addHeader(const std::string& title, unsigned long row);
  void addFooter(const std::string& text, unsigned long row);
  void addCell(const std::string& title, unsigned long row, const std::string& type);

  unsigned int numberOfMappedRows() const { return static_cast<unsigned int>(cellMappers_.size()); }
  // False for an index past the last row.
  bool isMapperHeaderAtIndex(unsigned long index) const;
  bool isMapperFooterAtIndex(unsigned long index) const;
  // "cellMappers.size()==0" without rows; row 0's text for an index past the
  // last row.
  std::string titleAtIndex(unsigned long index) const;
  // The row's Type (empty for headers and footers); same index rules.
  std::string keyAtIndex(unsigned long index) const;
  // The first specifier for an index past the last one; null without any.
  VQSpecifier* specifierAtIndex(unsigned long index) const;
  void resetTabs();

  const std::string& getName() const { return name_; }
  const stage::ValueMap& getBundle() const { return bundle_; }

 private:
  VQSettingsReader() = default;
  const VQMapperObject* rowOrFirst(unsigned long index) const;
  void addRow(const std::string& title, unsigned long row, bool header, bool footer,
              const std::string& type);

  std::string name_;
  stage::ValueMap bundle_;
  stage::Vector<VQSpecifier*> specifiers_;
  stage::Vector<VQMapperObject*> cellMappers_;
};
