/*
 * Wraps one settings row: the dictionary is copied at init, and the two kinds that carry choices
 * also get their lists extracted for the multiple-choice methods. Plain fields are looked up in
 * the copy on each call. A stored value is turned into a position in Values by indexOfValue, and
 * that same position picks the title, so the two lists are matched by order alone.
 */
#include "Kestrova/Settings/VQSpecifier.h"

#include "Kestrova/Settings/VQSettingsValue.h"

namespace {
// list() returns a reference, so an absent list needs an empty vector that outlives the call.
const stage::ValueVector kNoValues;
}

VQSpecifier* VQSpecifier::create(const stage::ValueMap& dictionary) {
  auto* specifier = new VQSpecifier();
  return stage::finishCreate(specifier, specifier->initWithSpecifier(dictionary));
}

bool VQSpecifier::initWithSpecifier(const stage::ValueMap& dictionary) {
  dictionary_ = dictionary;
  // type() reads dictionary_, so the copy above has to come first.
  const std::string kind = type();
  if (kind == "PSMultiValueSpecifier" || kind == "PSTitleValueSpecifier") {
    reinterpretValues(dictionary);
  }
  return true;
}

void VQSpecifier::reinterpretValues(const stage::ValueMap& dictionary) {
  // emplace keeps an existing entry, so without clearing, a second call would go on using the old
  // lists.
  valueLists_.clear();
  for (const char* name : {"Values", "Titles"}) {
    auto it = dictionary.find(name);
    if (it != dictionary.end() && it->second.getType() == stage::Value::Type::VECTOR &&
        !it->second.asValueVector().empty()) {
      valueLists_.emplace(name, it->second);
    }
  }
}

std::string VQSpecifier::field(const char* name) const {
  auto it = dictionary_.find(name);
  // A field holding an array or a dictionary also gives the empty text, just like an absent one.
  return it == dictionary_.end() ? std::string() : VQSettingsValue::asString(it->second);
}

bool VQSpecifier::defaultValue() const {
  auto it = dictionary_.find("DefaultValue");
  return it != dictionary_.end() && VQSettingsValue::asBool(it->second);
}

std::string VQSpecifier::stringAtKey(const std::string& key) const {
  if (dictionary_.empty()) return "";
  auto it = dictionary_.find(key);
  return it == dictionary_.end() ? "key not found" : VQSettingsValue::asString(it->second);
}

const stage::ValueVector& VQSpecifier::list(const char* name) const {
  auto it = valueLists_.find(name);
  return it == valueLists_.end() ? kNoValues : it->second.asValueVector();
}

std::vector<std::string> VQSpecifier::multipleValues() const {
  std::vector<std::string> values;
  for (const stage::Value& value : list("Values")) values.push_back(VQSettingsValue::asString(value));
  return values;
}

std::vector<std::string> VQSpecifier::multipleTitles() const {
  std::vector<std::string> titles;
  for (const stage::Value& title : list("Titles")) titles.push_back(VQSettingsValue::asString(title));
  return titles;
}

int VQSpecifier::multipleValuesCount() const { return static_cast<int>(list("Values").size()); }

long VQSpecifier::indexOfValue(int current) const {
  const stage::ValueVector& values = list("Values");
  for (size_t i = 0; i < values.size(); ++i) {
    // With Values 1, 2, 3 and current 3 this returns 2. An entry without leading digits reads as 0
    // and so matches a current of 0.
    if (VQSettingsValue::asInt(values[i]) == current) return static_cast<long>(i);
  }
  return -1;
}

uint64_t VQSpecifier::indiceForCurrentValue(int current) const {
  const long index = indexOfValue(current);
  // An unknown value gives the same answer as the first choice; a caller that must tell them apart
  // uses indexOfValue.
  return index < 0 ? 0 : static_cast<uint64_t>(index);
}

std::string VQSpecifier::titleForCurrentValue(int current) const {
  const long index = indexOfValue(current);
  const stage::ValueVector& titles = list("Titles");
  // Titles may be shorter than Values: with three values and two titles, the third value has no
  // title. The negative case is tested first because the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= titles.size()) return "";
  return VQSettingsValue::asString(titles[static_cast<size_t>(index)]);
}
