#pragma once
// A small JSON value with objects that keep their key order.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tv {

class Json {
 public:
  enum class Type { Null, Bool, Int, Double, String, Array, Object };

  Json() = default;
  Json(bool b) : type_(Type::Bool), b_(b) {}
  Json(int v) : type_(Type::Int), i_(v) {}
  Json(std::int64_t v) : type_(Type::Int), i_(v) {}
  Json(double v) : type_(Type::Double), d_(v) {}
  Json(const char* s) : type_(Type::String), s_(s) {}
  Json(std::string s) : type_(Type::String), s_(std::move(s)) {}
  static Json array() {
    Json j;
    j.type_ = Type::Array;
    return j;
  }
  static Json object() {
    Json j;
    j.type_ = Type::Object;
    return j;
  }

  Type type() const { return type_; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isInt() const { return type_ == Type::Int; }
  bool isNumber() const { return type_ == Type::Int || type_ == Type::Double; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }

  bool asBool() const { return b_; }
  std::int64_t asInt() const { return type_ == Type::Double ? static_cast<std::int64_t>(d_) : i_; }
  double asDouble() const { return type_ == Type::Int ? static_cast<double>(i_) : d_; }
  const std::string& asString() const { return s_; }
  const std::vector<Json>& items() const { return items_; }
  const std::vector<std::pair<std::string, Json>>& members() const { return members_; }

  Json& push(Json v) {
    items_.push_back(std::move(v));
    return items_.back();
  }
  Json& set(const std::string& key, Json v);  // appends, or replaces in place
  const Json* get(const std::string& key) const;

  // Compact text: no whitespace, members in insertion order.
  std::string dump() const;
  // Strict parse of a whole text (UTF-8 checked, nesting bounded); nullopt on any fault.
  static std::optional<Json> parse(const std::string& text, std::string* error = nullptr);

 private:
  friend struct JsonParser;
  void write(std::string& out) const;
  Type type_ = Type::Null;
  bool b_ = false;
  std::int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

std::string jsonQuote(const std::string& s);
// Shortest text of a number that reads back the same (no trailing zeros).
std::string formatNumber(double v);

}  // namespace tv
