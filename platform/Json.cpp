/*
 * Turns Json values into compact text and strict JSON text back into Json values. For output, dump
 * hands one string down through write, which recurses into items and members and leaves escaping
 * to jsonQuote and number text to formatNumber. For input, Json::parse runs a JsonParser whose
 * methods share one cursor and one error text: value picks a method by the next character, and a
 * method that succeeds leaves the cursor just past what it read. A false result from one of them
 * ends the whole parse.
 */
#include "platform/Json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace tv {

// Keys are compared one by one, and a replaced value keeps its old place in the order. The
// returned reference holds only until the next append, which may move the stored members.
Json& Json::set(const std::string& key, Json v) {
  for (auto& m : members_)
    if (m.first == key) return m.second = std::move(v);
  members_.emplace_back(key, std::move(v));
  return members_.back().second;
}

// The pointer leads into members_, so a later set that appends can leave it dangling. A null
// pointer means the key is absent; a JSON null comes back as a pointer to a Null value.
const Json* Json::get(const std::string& key) const {
  for (const auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

std::string jsonQuote(const std::string& s) {
  std::string out = "\"";
  // Read as unsigned so that UTF-8 bytes from 0x80 up don't turn negative and pass the test for
  // control characters below; they are copied unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          out += b;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string formatNumber(double v) {
  // JSON has no spelling for NaN or infinity, so both are written as zero.
  if (!std::isfinite(v)) return "0";
  // Whole numbers are printed without an exponent, 100000 rather than 1e+05. Such a Double parses
  // back as an Int, because its text has no point.
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return std::string(b) == "-0" ? "0" : b;
  }
  char b[40];
  // Adds a digit until the text reads back as the same double: 0.75 fails as 0.8 with one digit
  // and stops at 0.75 with two. Seventeen digits are enough for every double, so the loop's last
  // text is exact as well.
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(b, sizeof b, "%.*g", prec, v);
    if (std::strtod(b, nullptr) == v) break;
  }
  return b;
}

void Json::write(std::string& out) const {
  switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += b_ ? "true" : "false"; break;
    case Type::Int: out += std::to_string(i_); break;
    case Type::Double: out += formatNumber(d_); break;
    case Type::String: out += jsonQuote(s_); break;
    case Type::Array:
      out += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        items_[i].write(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out += ',';
        out += jsonQuote(members_[i].first);
        out += ':';
        members_[i].second.write(out);
      }
      out += '}';
      break;
  }
}

std::string Json::dump() const {
  std::string out;
  write(out);
  return out;
}

namespace {
// The outermost value has depth 0, so values down to depth 64 are read and one at 65 is refused.
// This bounds the recursion of value and with it the stack.
constexpr int kMaxDepth = 64;
}  // namespace

// The text is held by reference and must outlive the parser.
struct JsonParser {
  const std::string& s;
  size_t i = 0;
  std::string err;

  bool fail(const char* what) {
    // The first fault is kept. When hex4 fails inside a surrogate pair, str calls fail again, but
    // the message and position from hex4 stay.
    if (err.empty()) err = std::string(what) + " at " + std::to_string(i);
    return false;
  }
  void ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  // Splits a code point into groups of six bits behind a lead byte: 0x20AC becomes E2 82 AC. The
  // caller must not pass a surrogate half; str joins pairs and refuses lone halves first.
  static void utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool hex4(unsigned& cp) {
    if (i + 4 > s.size()) return fail("short escape");
    cp = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s[i++];
      cp <<= 4;
      if (c >= '0' && c <= '9')
        cp |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        cp |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        cp |= static_cast<unsigned>(c - 'A' + 10);
      else
        return fail("bad escape");
    }
    return true;
  }
  // one UTF-8 sequence starting at s[i], checked for shortest form and range
  bool utf8Seq(std::string& out) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The number of continuation bytes, or -1 for a byte that can't start a sequence. C0 and C1
    // could only begin overlong forms, and anything above F4 would lie past U+10FFFF.
    int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (n < 0 || c > 0xF4 || c == 0xC0 || c == 0xC1) return fail("invalid UTF-8");
    if (i + static_cast<size_t>(n) >= s.size()) return fail("invalid UTF-8");
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    unsigned cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return fail("invalid UTF-8");
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses what the lead byte alone can't show, such as E0 80 80, which decodes to 0 and so is
    // not the shortest form, and encoded surrogates.
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return fail("invalid UTF-8");
    out.append(s, i, static_cast<size_t>(n) + 1);
    i += static_cast<size_t>(n) + 1;
    return true;
  }
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per escape of the JSON grammar
  bool str(std::string& out) {
    ++i;  // opening quote
    while (true) {
      if (i >= s.size()) return fail("unterminated string");
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c == '"') {
        ++i;
        return true;
      }
      if (c < 0x20) return fail("control character in string");
      if (c == '\\') {
        ++i;
        if (i >= s.size()) return fail("unterminated string");
        char e = s[i++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            unsigned cp = 0;
            if (!hex4(cp)) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              unsigned lo = 0;
              if (i + 2 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return fail("lone surrogate");
              i += 2;
              if (!hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return fail("lone surrogate");
              // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              return fail("lone surrogate");
            }
            utf8(out, cp);
            break;
          }
          default: return fail("bad escape");
        }
      } else if (c < 0x80) {
        out += static_cast<char>(c);
        ++i;
      } else if (!utf8Seq(out)) {
        return false;
      }
    }
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): the JSON grammar of a number, step by step
  }
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): the JSON grammar of a number, step by step
  bool number(Json& out) {
    size_t start = i;
    bool isInt = true;
    if (s[i] == '-') ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fail("bad number");
    // A leading zero stands alone. In 01 the number ends after the 0, and the caller then fails on
    // the 1 that is left.
    if (s[i] == '0')
      ++i;
    else
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '.') {
      isInt = false;
      ++i;
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fail("bad number");
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      isInt = false;
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fail("bad number");
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    std::string text = s.substr(start, i - start);
    // Eighteen characters can't overflow 64 bits, so strtoll needs no range check. Longer integers
    // become doubles and may lose their low digits; a minus sign counts towards the eighteen.
    if (isInt && text.size() <= 18) {
      out = Json(static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10)));
    } else {
      out = Json(std::strtod(text.c_str(), nullptr));
    }
    return true;
  }
  bool lit(const char* word) {
    size_t n = std::char_traits<char>::length(word);
    // The comparison stops at the end of the text, so a cut-off word like tru is unequal and
    // nothing past the end is read.
    if (s.compare(i, n, word) != 0) return fail("bad literal");
    i += n;
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of JSON value
    return true;
  }
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of JSON value
  bool value(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    ws();
    if (i >= s.size()) return fail("unexpected end");
    char c = s[i];
    if (c == '{') {
      ++i;
      out = Json::object();
      ws();
      if (i < s.size() && s[i] == '}') {
        ++i;
        return true;
      }
      // a key seen before replaces its value in place, found by hash so that a long object parses in linear time
      std::unordered_map<std::string, size_t> seen;
      while (true) {
        ws();
        // Also reached after a comma, so a trailing comma before the closing brace is refused.
        if (i >= s.size() || s[i] != '"') return fail("expected key");
        std::string key;
        if (!str(key)) return false;
        ws();
        if (i >= s.size() || s[i] != ':') return fail("expected colon");
        ++i;
        Json v;
        if (!value(v, depth + 1)) return false;
        // The index is the place the new member is about to take, so this must run before the
        // append. For keys a, b, a the third finds index 0, and the result holds a with its last
        // value, then b. The map copies the key, which leaves it free to be moved below.
        auto [at, fresh] = seen.try_emplace(key, out.members_.size());
        if (fresh)
          out.members_.emplace_back(std::move(key), std::move(v));
        else
          out.members_[at->second].second = std::move(v);
        ws();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == '}') {
          ++i;
          return true;
        }
        return fail("expected , or }");
      }
    }
    if (c == '[') {
      ++i;
      out = Json::array();
      ws();
      if (i < s.size() && s[i] == ']') {
        ++i;
        return true;
      }
      while (true) {
        Json v;
        if (!value(v, depth + 1)) return false;
        out.push(std::move(v));
        ws();
        if (i < s.size() && s[i] == ',') {
          ++i;
          continue;
        }
        if (i < s.size() && s[i] == ']') {
          ++i;
          return true;
        }
        return fail("expected , or ]");
      }
    }
    if (c == '"') {
      std::string v;
      if (!str(v)) return false;
      out = Json(std::move(v));
      return true;
    }
    if (c == 't') {
      // Set before the word is checked; a wrong word fails the parse and parse drops the value.
      out = Json(true);
      return lit("true");
    }
    if (c == 'f') {
      out = Json(false);
      return lit("false");
    }
    if (c == 'n') {
      out = Json();
      return lit("null");
    }
    // Any other character lands here, so a stray one is reported as a bad number.
    return number(out);
  }
};

std::optional<Json> Json::parse(const std::string& text, std::string* error) {
  JsonParser p{text, 0, {}};
  Json out;
  bool ok = p.value(out, 0);
  if (ok) {
    p.ws();
    // Only whitespace may follow the value, so two values in one text are refused.
    if (p.i != text.size()) ok = p.fail("trailing characters");
  }
  if (!ok) {
    if (error) *error = p.err;
    return std::nullopt;
  }
  return out;
}

}  // namespace tv
