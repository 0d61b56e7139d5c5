/*
 * Loads a specifier list and flattens it into two parallel vectors, one with a mapper per row for
 * drawing and one with the specifier that row edits. Creation reads the plist and passes its root
 * dictionary to the row builder, which clears both vectors and then appends to them in step, so
 * that one row number addresses both. The closing footer row is the exception, as it gets no
 * specifier. The screen then asks for rows by number, and the accessors absorb numbers past the
 * end.
 */
#include "Kestrova/Settings/VQSettingsReader.h"

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Settings/VQSettingsValue.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

std::string localized(const stage::ValueMap& fields, const char* name) {
  auto it = fields.find(name);
  const std::string text = it == fields.end() ? "" : VQSettingsValue::asString(it->second);
  return VQLocalization::getString(text, "");
}

}  // namespace

VQSettingsReader* VQSettingsReader::create(const std::string& name) {
  auto* reader = new VQSettingsReader();
  return stage::finishCreate(reader, reader->initWithSettingsFile(name));
}

// Succeeds even when no file is found, so the caller gets a reader with zero rows and has to test
// numberOfMappedRows(), as VQSettingsScrollNode::loadReader does.
bool VQSettingsReader::initWithSettingsFile(const std::string& name) {
  name_ = name;
  const std::string path =
      VQFileHelper::pathForFileAndInUserDir("settings/" + name + ".plist", false);
  bundle_ = path.empty() ? stage::ValueMap()
                         : stage::FileUtils::getInstance()->getValueMapFromFile(path);
  if (!bundle_.empty()) reinterpretBundle(bundle_);
  return true;
}

// For a group with footer F, a switch, a second group and a text field, the rows are 0 header, 1
// cell, 2 footer F, 3 header, 4 cell and 5 closing footer, with specifiers for rows 0 to 4.
void VQSettingsReader::reinterpretBundle(const stage::ValueMap& bundle) {
  resetTabs();
  auto specifiers = bundle.find("PreferenceSpecifiers");
  if (specifiers == bundle.end()) return;
  const stage::ValueVector& elements = specifiers->second.asValueVector();

  // Holds a group's FooterText until the next group arrives, because the footer belongs below
  // cells that are still to come.
  std::string pendingFooter;
  unsigned long row = 0;
  bool headerMade = false;
  for (size_t i = 0; i < elements.size(); ++i) {
    static const stage::ValueMap kNoFields;
    // Elements that are not dictionaries make no row.
    const bool isRow = elements[i].getType() == stage::Value::Type::MAP;
    const stage::ValueMap& fields = isRow ? elements[i].asValueMap() : kNoFields;
    if (isRow) {
      auto typeField = fields.find("Type");
      const std::string type =
          typeField == fields.end() ? "" : VQSettingsValue::asString(typeField->second);
      if (type == "PSGroupSpecifier") {
        if (!pendingFooter.empty()) {
          addFooter(pendingFooter, row++);
          specifiers_.pushBack(VQSpecifier::create({}));
          pendingFooter.clear();
        }
        addHeader(localized(fields, "Title"), row++);
        specifiers_.pushBack(VQSpecifier::create({}));
        headerMade = true;
        pendingFooter = localized(fields, "FooterText");
      } else {
        if (!headerMade) {
          addHeader("", row++);
          specifiers_.pushBack(VQSpecifier::create({}));
          headerMade = true;
        }
        addCell(localized(fields, "Title"), row++, type);
        specifiers_.pushBack(VQSpecifier::create(fields));
      }
    }
    // Runs for the last element whatever its kind: a list ending in a group shows that group's
    // footer here, and one ending in a non-dictionary gets an empty footer row.
    if (i + 1 == elements.size()) addFooter(localized(fields, "FooterText"), row++);
  }
}

void VQSettingsReader::addRow(const std::string& title, unsigned long row, bool header,
                              bool footer, const std::string& type) {
  VQMapperObject* mapper = VQMapperObject::create();
  mapper->isHeader = header;
  mapper->isFooter = footer;
  mapper->rowIndex = row;
  mapper->title = title;
  mapper->type = type;
  cellMappers_.pushBack(mapper);
}

void VQSettingsReader::addHeader(const std::string& title, unsigned long row) {
  addRow(title, row, true, false, "");
}

void VQSettingsReader::addFooter(const std::string& text, unsigned long row) {
  addRow(text, row, false, true, "");
}

void VQSettingsReader::addCell(const std::string& title, unsigned long row,
                               const std::string& type) {
  addRow(title, row, false, false, type);
}

bool VQSettingsReader::isMapperHeaderAtIndex(unsigned long index) const {
  return index < cellMappers_.size() && cellMappers_.at(index)->isHeader;
}

bool VQSettingsReader::isMapperFooterAtIndex(unsigned long index) const {
  return index < cellMappers_.size() && cellMappers_.at(index)->isFooter;
}

const VQMapperObject* VQSettingsReader::rowOrFirst(unsigned long index) const {
  if (cellMappers_.empty()) return nullptr;
  return cellMappers_.at(index < cellMappers_.size() ? index : 0);
}

std::string VQSettingsReader::titleAtIndex(unsigned long index) const {
  const VQMapperObject* row = rowOrFirst(index);
  return row ? row->title : "cellMappers.size()==0";
}

// This is the element's Type, not its settings key; the key comes from the specifier at the same
// index.
std::string VQSettingsReader::keyAtIndex(unsigned long index) const {
  const VQMapperObject* row = rowOrFirst(index);
  return row ? row->type : "cellMappers.size()==0";
}

// The closing footer has no specifier, so its index falls back to specifier 0, the empty one of
// the first header.
VQSpecifier* VQSettingsReader::specifierAtIndex(unsigned long index) const {
  if (specifiers_.empty()) return nullptr;
  return specifiers_.at(index < specifiers_.size() ? index : 0);
}

void VQSettingsReader::resetTabs() {
  specifiers_.clear();
  cellMappers_.clear();
}
