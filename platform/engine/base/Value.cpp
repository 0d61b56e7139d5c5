/*
 * Implements a variant that holds nothing, a number, a boolean, a text, a list or one of two kinds
 * of map. type_ says which member counts, and a container type always comes with its container
 * allocated; constructors, copies, moves and reset() keep the two in step. The const readers
 * convert between simple types and fall back to zero, false or empty where no conversion exists.
 * The non-const container accessors instead turn the value itself into the requested type.
 */
#include "platform/engine/base/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace stage {

const Value Value::Null;

namespace {
// The const accessors return references to these when the value holds something else, so they must
// outlive every call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;

// A real truncated toward zero, kept inside the 64-bit range (NaN reads 0).
int64_t truncateToInt64(double value) {
  // 2^63 is the first double past the largest int64.
  constexpr double kTop = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  if (value >= kTop) return std::numeric_limits<int64_t>::max();
  // -2^63 itself is exact in both types and goes through the cast; anything lower would be
  // undefined there.
  if (value < -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Fixed notation with six decimals, as printf's %f.
std::string fixedText(double d) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", d);
  return buffer;
}
}  // namespace

Value::Value() = default;
Value::Value(int v) : type_(Type::INTEGER) { scalar_.intVal = v; }
Value::Value(int64_t v) : type_(Type::INTEGER) { scalar_.intVal = v; }
Value::Value(unsigned int v) : type_(Type::INTEGER) { scalar_.intVal = v; }
// Stored as a double, while the type still records single precision.
Value::Value(float v) : type_(Type::FLOAT) { scalar_.doubleVal = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.doubleVal = v; }
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.boolVal = v; }
// A null pointer becomes an empty text, not a null value.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(const std::string& v) : type_(Type::STRING), string_(v) {}
Value::Value(std::string&& v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(const ValueVector& v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v)
    : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const ValueMapIntKey& v)
    : type_(Type::INT_KEY_MAP), intKeyMap_(std::make_unique<ValueMapIntKey>(v)) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type_(other.type_),
      scalar_(other.scalar_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)),
      intKeyMap_(std::move(other.intKeyMap_)) {
  // The moved-from value has lost its container, so it must stop claiming a container type; it now
  // reads as null.
  other.type_ = Type::NONE;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copying first keeps this working when the source sits inside this value's own container,
    // which the move then frees.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    intKeyMap_ = std::move(other.intKeyMap_);
    other.type_ = Type::NONE;
  }
  return *this;
}

// Makes deep copies, so the two values share no container. It fills only the containers the source
// has and clears none, so it expects a freshly constructed object.
void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  scalar_ = other.scalar_;
  string_ = other.string_;
  if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
  if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
  if (other.intKeyMap_) intKeyMap_ = std::make_unique<ValueMapIntKey>(*other.intKeyMap_);
}

bool Value::operator==(const Value& other) const {
  // Single and double precision are one kind: a real read back from a plist
  // equals the float that was written.
  const auto isReal = [](Type t) { return t == Type::FLOAT || t == Type::DOUBLE; };
  if (isReal(type_) && isReal(other.type_)) return scalar_.doubleVal == other.scalar_.doubleVal;
  // Other types do not mix: integer 1 equals neither true nor 1.0. Containers of the same type are
  // compared by content, at every depth.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::NONE: return true;
    case Type::INTEGER: return scalar_.intVal == other.scalar_.intVal;
    case Type::FLOAT:
    case Type::DOUBLE: return scalar_.doubleVal == other.scalar_.doubleVal;
    case Type::BOOLEAN: return scalar_.boolVal == other.scalar_.boolVal;
    case Type::STRING: return string_ == other.string_;
    case Type::VECTOR: return *vector_ == *other.vector_;
    case Type::MAP: return *map_ == *other.map_;
    case Type::INT_KEY_MAP: return *intKeyMap_ == *other.intKeyMap_;
  }
  return false;
}

bool Value::asBool() const {
  switch (type_) {
    case Type::INTEGER: return scalar_.intVal != 0;
    case Type::FLOAT:
    case Type::DOUBLE: return scalar_.doubleVal != 0.0;
    case Type::BOOLEAN: return scalar_.boolVal;
    // Only these three texts are false; "no" and "0.0" read as true.
    case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
    default: return false;
  }
}

int Value::asInt() const {
  // Numbers beyond an int (a hand-edited or hostile file) read as its ends.
  const int64_t wide = asInt64();
  // 3000000000 reads as 2147483647 instead of wrapping round.
  return static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Value::asInt64() const {
  switch (type_) {
    case Type::INTEGER: return scalar_.intVal;
    case Type::FLOAT:
    case Type::DOUBLE: return truncateToInt64(scalar_.doubleVal);
    case Type::BOOLEAN: return scalar_.boolVal ? 1 : 0;
    // Reads the leading integer: "12 px" gives 12, "1.9" gives 1 and "abc" gives 0. Numbers too
    // large stop at the 64-bit limits.
    case Type::STRING: return std::strtoll(string_.c_str(), nullptr, 10);
    default: return 0;
  }
}


// Wraps modulo 2^32, unlike asInt(): -1 reads as 4294967295.
unsigned int Value::asUnsignedInt() const { return static_cast<unsigned int>(asInt64()); }

float Value::asFloat() const {
  // Beyond a float's range is infinity, as the conversion would round.
  const double value = asDouble();
  // Casting an out-of-range double to float is undefined, so both ends are handled before the
  // cast. NaN fails both tests and passes through.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

double Value::asDouble() const {
  switch (type_) {
    case Type::INTEGER: return static_cast<double>(scalar_.intVal);
    case Type::FLOAT:
    case Type::DOUBLE: return scalar_.doubleVal;
    case Type::BOOLEAN: return scalar_.boolVal ? 1.0 : 0.0;
    case Type::STRING: return std::atof(string_.c_str());
    default: return 0.0;
  }
}

std::string Value::asString() const {
  switch (type_) {
    case Type::INTEGER: return std::to_string(scalar_.intVal);
    case Type::FLOAT:
    // Always six decimals: 1.5 gives "1.500000".
    case Type::DOUBLE: return fixedText(scalar_.doubleVal);
    case Type::BOOLEAN: return scalar_.boolVal ? "true" : "false";
    case Type::STRING: return string_;
    // Null and containers give an empty text; getDescription() is the one that prints them.
    default: return "";
  }
}

std::string Value::getDescription() const {
  std::ostringstream out;
  switch (type_) {
    case Type::VECTOR: {
      out << "[";
      bool first = true;
      for (const Value& v : *vector_) {
        out << (first ? "" : ", ") << v.getDescription();
        first = false;
      }
      out << "]";
      break;
    }
    case Type::MAP: {
      out << "{";
      // Sorting by key gives the same text whatever order the map iterates in. Pointers avoid
      // copying the nested values.
      std::map<std::string, const Value*> sorted;
      for (const auto& [k, v] : *map_) sorted[k] = &v;
      bool first = true;
      for (const auto& [k, v] : sorted) {
        out << (first ? "" : ", ") << k << ": " << v->getDescription();
        first = false;
      }
      out << "}";
      break;
    }
    // Shows only the number of entries, not their contents.
    case Type::INT_KEY_MAP: out << "{" << intKeyMap_->size() << " int keys}"; break;
    case Type::NONE: out << "null"; break;
    default: out << asString();
  }
  return out.str();
}

ValueVector& Value::asValueVector() {
  // Asking for a list on any other type discards the old content: a value holding 5 becomes an
  // empty list. The returned reference is for changing the value in place.
  if (type_ != Type::VECTOR) reset(Type::VECTOR);
  return *vector_;
}
// Reading leaves the value unchanged and gives the shared empty list when it holds another type.
const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : kEmptyVector; }

ValueMap& Value::asValueMap() {
  if (type_ != Type::MAP) reset(Type::MAP);
  return *map_;
}
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kEmptyMap; }

ValueMapIntKey& Value::asIntKeyMap() {
  if (type_ != Type::INT_KEY_MAP) reset(Type::INT_KEY_MAP);
  return *intKeyMap_;
}
const ValueMapIntKey& Value::asIntKeyMap() const {
  return intKeyMap_ ? *intKeyMap_ : kEmptyIntKeyMap;
}

// Drops all content, then allocates the container the new type needs, so the accessors can
// dereference it without a check.
void Value::reset(Type type) {
  string_.clear();
  vector_.reset();
  map_.reset();
  intKeyMap_.reset();
  scalar_.intVal = 0;
  type_ = type;
  if (type == Type::VECTOR) vector_ = std::make_unique<ValueVector>();
  if (type == Type::MAP) map_ = std::make_unique<ValueMap>();
  if (type == Type::INT_KEY_MAP) intKeyMap_ = std::make_unique<ValueMapIntKey>();
}

}  // namespace stage
