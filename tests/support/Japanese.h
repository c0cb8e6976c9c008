#pragma once
// Whether a text has words only a Japanese reader reads (kana or kanji), and whether it has
// anything an English text must not: CJK or full-width code points of any kind (ideographic
// spaces, Japanese brackets and punctuation, full-width Latin). The drawn symbols ★ ♪ ▼ … lie
// outside those ranges and pass.

#include <string>

namespace tv::test {

// Calls f with every code point of a UTF-8 text until f returns true; whether it did.
template <class F>
bool anyCodePoint(const std::string& utf8, F f) {
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = b;
    size_t len = 1;
    if (b >= 0xF0 && i + 3 < utf8.size()) {
      c = (b & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 | (utf8[i + 3] & 0x3Fu);
      len = 4;
    } else if (b >= 0xE0 && i + 2 < utf8.size()) {
      c = (b & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
      len = 3;
    } else if (b >= 0xC0 && i + 1 < utf8.size()) {
      c = (b & 0x1Fu) << 6 | (utf8[i + 1] & 0x3Fu);
      len = 2;
    }
    if (f(c)) return true;
    i += len;
  }
  return false;
}

inline bool hasJapanese(const std::string& utf8) {
  return anyCodePoint(utf8, [](char32_t c) {
    const bool kana = c >= 0x3040 && c <= 0x30FF;
    const bool kanji = (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
    const bool halfKana = c >= 0xFF66 && c <= 0xFF9F;
    return kana || kanji || halfKana;
  });
}

inline bool hasCjkOrFullWidth(const std::string& utf8) {
  return anyCodePoint(utf8, [](char32_t c) {
    return (c >= 0x2E80 && c <= 0xA4CF)     // radicals, ideographic space and punctuation, kana, ideographs
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)  // vertical and compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width Latin and punctuation, half-width kana
           || c >= 0x20000;
  });
}

}  // namespace tv::test
