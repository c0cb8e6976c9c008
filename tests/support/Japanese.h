/*
 * Decodes UTF-8 text one character at a time and stops at the first that falls in a kana, kanji or
 * half-width kana range.
 */
#pragma once
// Whether a text has words only a Japanese reader reads: kana or kanji.

#include <string>

namespace tv::test {

inline bool hasJapanese(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // A lead byte cut off by the end counts as one character below 0x100, outside the ranges.
    char32_t c = b;
    size_t len = 1;
    if (b >= 0xF0 && i + 3 < utf8.size()) {
      c = (b & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 | (utf8[i + 3] & 0x3Fu);
      len = 4;
    } else if (b >= 0xE0 && i + 2 < utf8.size()) {
      // E3 81 82 gives 3 << 12 | 1 << 6 | 2 = 0x3042, kana.
      c = (b & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
      len = 3;
    } else if (b >= 0xC0 && i + 1 < utf8.size()) {
      c = (b & 0x1Fu) << 6 | (utf8[i + 1] & 0x3Fu);
      len = 2;
    }
    const bool kana = c >= 0x3040 && c <= 0x30FF;
    const bool kanji = (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
    const bool halfKana = c >= 0xFF66 && c <= 0xFF9F;
    if (kana || kanji || halfKana) return true;
    i += len;
  }
  return false;
}

}  // namespace tv::test
