// Value is the engine's variant: none, integer, real, boolean, text, vector of
// values or map of text to value. Settings, plists and user data are Values.
//
// Reading a Value as another kind converts it:
//
//   read as | text                          | integer | real       | boolean
//   --------+-------------------------------+---------+------------+-----------
//   bool    | false only for "", "0","false"| != 0    | != 0       | itself
//   int     | leading decimal number (atoi) | itself  | truncated  | 1 or 0
//   float   | atof                          | itself  | itself     | 1 or 0
//   text    | itself                        | decimal | fixed      | "true"/"false"
//
// Two Values are equal when they have the same kind and the same content,
// recursively; the integer 1 is not the boolean true.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stage {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
 public:
  enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

  static const Value Null;

  Value();
  explicit Value(int v);
  explicit Value(int64_t v);
  explicit Value(unsigned int v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(bool v);
  explicit Value(const char* v);
  explicit Value(const std::string& v);
  explicit Value(std::string&& v);
  explicit Value(const ValueVector& v);
  explicit Value(ValueVector&& v);
  explicit Value(const ValueMap& v);
  explicit Value(ValueMap&& v);
  explicit Value(const ValueMapIntKey& v);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::NONE; }

  bool asBool() const;
  // Numbers beyond what the asked type holds (a stored file may say 1e300)
  // are held to its limits: the integers to their least and greatest, a
  // float to infinity; NaN reads as 0.
  int asInt() const;
  int64_t asInt64() const;
  unsigned int asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;
  std::string getDescription() const;

  // The container accessors give an empty container when the kind differs.
  ValueVector& asValueVector();
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  const ValueMap& asValueMap() const;
  ValueMapIntKey& asIntKeyMap();
  const ValueMapIntKey& asIntKeyMap() const;

 private:
  void reset(Type type);
  void copyFrom(const Value& other);

  Type type_ = Type::NONE;
  union {
    int64_t intVal;
    double doubleVal;
    bool boolVal;
  } scalar_{};
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
  std::unique_ptr<ValueMapIntKey> intKeyMap_;
};

}  // namespace stage
