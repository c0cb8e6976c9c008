#include "state/SaveCode.h"

#include <array>
#include <cstdint>
#include <functional>

#include "platform/Language.h"
#include "state/StepItems.h"

namespace tv {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kDataSymbols = 44, kCheckSymbols = 3;
constexpr int kSealed = 1 + kDataSymbols;  // the version and the progress, which the checks cover
static_assert(kSealed + kCheckSymbols == kSaveCodeLength);
constexpr int kItemCount = 26, kSlotCount = 6;

// One carried value: how it is read and written, and the values it can take (lowest, count).
struct Carried {
  std::function<int(const SaveData&)> get;
  std::function<void(SaveData&, int)> set;
  int lowest;
  int count;
};

struct LockField {
  int SaveData::*field;
  int lowest;
  int count;
};

// Every lock and sequence state, with the values its buttons step through.
const LockField kLocks[] = {
    {&SaveData::DraBx1, 0, 2},  {&SaveData::DraBx2, 0, 2},   {&SaveData::DraBx3, 0, 2},   {&SaveData::DraBx4, 0, 2},
    {&SaveData::DraBx5, 0, 2},  {&SaveData::Bottle1, 0, 4},  {&SaveData::Bottle2, 0, 4},  {&SaveData::Bottle3, 0, 4},
    {&SaveData::Bottle4, 0, 4}, {&SaveData::MBoxZ1, 1, 4},   {&SaveData::DraBz1, 0, 3},   {&SaveData::DraBz2, 0, 3},
    {&SaveData::DraBz3, 0, 3},  {&SaveData::DraBz4, 0, 3},   {&SaveData::DraBz5, 0, 3},   {&SaveData::DraBz6, 0, 3},
    {&SaveData::StoneZ1, 0, 3}, {&SaveData::StoneZ2, 0, 3},  {&SaveData::StoneZ3, 0, 3},  {&SaveData::StoneZ4, 0, 3},
    {&SaveData::StoneZ5, 0, 3}, {&SaveData::Bronze1, 0, 4},  {&SaveData::Bronze2, 0, 4},  {&SaveData::Bronze3, 0, 4},
    {&SaveData::DraPy1, 0, 5},  {&SaveData::DraPy2, 0, 5},   {&SaveData::DraPy3, 0, 5},   {&SaveData::DraPy4, 0, 5},
    {&SaveData::DraPy5, 0, 5},  {&SaveData::DraPz1, 1, 6},   {&SaveData::Woods1, 1, 6},   {&SaveData::WoodsNum1, 0, 3},
    {&SaveData::PondZ1, 0, 3},  {&SaveData::DraBy1, 0, 4},   {&SaveData::DraBy2, 0, 4},   {&SaveData::DraBy3, 0, 4},
    {&SaveData::DraBy4, 0, 4},  {&SaveData::DraPx1, 0, 4},   {&SaveData::DraPx2, 0, 4},   {&SaveData::DraPx3, 0, 4},
    {&SaveData::DraPx4, 0, 4},  {&SaveData::ChestZ1, 0, 10}, {&SaveData::ChestZ2, 0, 10}, {&SaveData::ChestZ3, 0, 10},
};

// What the code carries, in its order: flags, items, box slots, locks, the hint stage.
const std::vector<Carried>& carried() {
  static const std::vector<Carried> table = [] {
    std::vector<Carried> t;
    for (int n = 1; n <= kStepCount; ++n)
      t.push_back({[n](const SaveData& s) { return s.flag(n) ? 1 : 0; },
                   [n](SaveData& s, int v) { s.setFlag(n, v != 0); }, 0, 2});
    for (int n = 1; n <= kItemCount; ++n)
      t.push_back({[n](const SaveData& s) { return s.item(n); }, [n](SaveData& s, int v) { s.setItem(n, v); }, 0, 3});
    for (int n = 1; n <= kSlotCount; ++n)
      t.push_back({[n](const SaveData& s) { return s.box(n); }, [n](SaveData& s, int v) { s.setBox(n, v); }, 0,
                   kItemCount + 1});
    for (const LockField& l : kLocks)
      t.push_back({[f = l.field](const SaveData& s) { return s.*f; }, [f = l.field](SaveData& s, int v) { s.*f = v; },
                   l.lowest, l.count});
    t.push_back(
        {[](const SaveData& s) { return s.HintNum; }, [](SaveData& s, int v) { s.HintNum = v; }, 1, kStepCount + 1});
    t.push_back({[](const SaveData& s) { return s.Hint ? 1 : 0; }, [](SaveData& s, int v) { s.Hint = v != 0; }, 0, 2});
    return t;
  }();
  return table;
}

// A number as wide as the code's progress, in 32-bit limbs, least significant first.
class Wide {
 public:
  void mulAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
      std::uint64_t x = std::uint64_t(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(x);
      carry = x >> 32;
    }
    if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  std::uint32_t divMod(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
      std::uint64_t x = (rest << 32) | *it;
      *it = static_cast<std::uint32_t>(x / divisor);
      rest = x % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(rest);
  }
  bool zero() const { return limbs_.empty(); }

 private:
  std::vector<std::uint32_t> limbs_;
};

// Multiplication in GF(32), modulo x^5 + x^2 + 1.
int gfMul(int a, int b) {
  int product = 0;
  for (; b; b >>= 1) {
    if (b & 1) product ^= a;
    a <<= 1;
    if (a & 32) a ^= 0b100101;
  }
  return product;
}

// The three check characters make every column of the check matrix over GF(32) count:
// character i < 45 has the column (1, (i+1) / 32, (i+1) % 32), the checks the unit columns.
// No column is zero and no two are multiples of each other (the data columns differ in their
// last two places and start with 1; the unit columns are neither), so any change of one or two
// characters (a typo, two neighbours swapped) leaves a non-zero syndrome and is refused.
std::array<int, kCheckSymbols> checksOf(const std::array<int, kSaveCodeLength>& symbols) {
  std::array<int, kCheckSymbols> c{};
  for (int i = 0; i < kSealed; ++i) {
    c[0] ^= symbols[i];
    c[1] ^= gfMul((i + 1) / 32, symbols[i]);
    c[2] ^= gfMul((i + 1) % 32, symbols[i]);
  }
  return c;
}

int symbolOf(char c) {
  for (int i = 0; i < 32; ++i)
    if (kAlphabet[i] == c) return i;
  return -1;
}

// One code point of UTF-8 text (a broken sequence reads as its first byte).
char32_t nextCodePoint(std::string_view text, size_t& at, std::string& raw) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
  if (at + len > text.size()) len = 1;
  raw.assign(text.substr(at, len));
  char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  at += len;
  return cp;
}

bool isSeparator(char32_t cp) {
  switch (cp) {
    case U' ':
    case U'-':
    case U'\t':
    case U'\r':
    case U'\n':
    case U'\u3000':  // ideographic space
    case U'\uFF0D':  // full-width hyphen
    case U'\u30FC':  // the long vowel mark a Japanese keyboard gives for a hyphen
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2212': return true;
    default: return false;
  }
}

// The character a code means by what was typed: upper case, full-width forms folded,
// O as zero and I, L as one; 0 when it is none of the code's.
char codeCharOf(char32_t cp) {
  if (cp >= U'\uFF01' && cp <= U'\uFF5E') cp -= 0xFEE0;  // full-width forms of ASCII
  if (cp >= U'a' && cp <= U'z') cp -= 32;
  switch (cp) {
    case U'O': return '0';
    case U'I':
    case U'L': return '1';
    default: break;
  }
  if (cp < 0x80 && symbolOf(static_cast<char>(cp)) >= 0) return static_cast<char>(cp);
  return 0;
}

}  // namespace

std::optional<std::string> saveCodeOf(const SaveData& s) {
  const auto& fields = carried();
  Wide n;
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    int v = it->get(s) - it->lowest;
    if (v < 0 || v >= it->count) return std::nullopt;
    n.mulAdd(static_cast<std::uint32_t>(it->count), static_cast<std::uint32_t>(v));
  }
  std::array<int, kSaveCodeLength> symbols{};
  symbols[0] = kSaveCodeVersion;
  for (int i = kDataSymbols; i >= 1; --i) symbols[i] = static_cast<int>(n.divMod(32));
  if (!n.zero()) return std::nullopt;
  auto checks = checksOf(symbols);
  for (int k = 0; k < kCheckSymbols; ++k) symbols[kSealed + k] = checks[k];
  std::string out;
  for (int i = 0; i < kSaveCodeLength; ++i) {
    if (i && i % 4 == 0) out += '-';
    out += kAlphabet[symbols[i]];
  }
  return out;
}

SaveCodeReading readSaveCode(std::string_view text) {
  SaveCodeReading r;
  std::vector<int> read;
  std::string raw;
  for (size_t at = 0; at < text.size();) {
    char32_t cp = nextCodePoint(text, at, raw);
    if (isSeparator(cp)) continue;
    char c = codeCharOf(cp);
    if (!c) {
      r.error = SaveCodeError::BadCharacter;
      r.detail = raw;
      return r;
    }
    read.push_back(symbolOf(c));
  }
  if (read.empty()) {
    r.error = SaveCodeError::Empty;
    return r;
  }
  if (read.size() != static_cast<size_t>(kSaveCodeLength)) {
    r.error = SaveCodeError::WrongLength;
    r.detail = std::to_string(read.size());
    return r;
  }
  std::array<int, kSaveCodeLength> symbols{};
  std::copy(read.begin(), read.end(), symbols.begin());
  auto checks = checksOf(symbols);
  for (int k = 0; k < kCheckSymbols; ++k)
    if (symbols[kSealed + k] != checks[k]) {
      r.error = SaveCodeError::Mistyped;
      return r;
    }
  if (symbols[0] != kSaveCodeVersion) {
    r.error = symbols[0] < kSaveCodeVersion ? SaveCodeError::OldVersion : SaveCodeError::NewerVersion;
    return r;
  }
  Wide n;
  for (int i = 1; i <= kDataSymbols; ++i) n.mulAdd(32, static_cast<std::uint32_t>(symbols[i]));
  for (const Carried& f : carried())
    r.values.push_back(static_cast<int>(n.divMod(static_cast<std::uint32_t>(f.count))) + f.lowest);
  if (!n.zero()) {
    r.error = SaveCodeError::NotAGame;
    r.values.clear();
  }
  return r;
}

void applySaveCode(const SaveCodeReading& reading, SaveData& s) {
  const auto& fields = carried();
  if (reading.error != SaveCodeError::None || reading.values.size() != fields.size()) return;
  for (size_t i = 0; i < fields.size(); ++i) fields[i].set(s, reading.values[i]);
}

bool hasCodeProgress(const SaveData& s) {
  const SaveData fresh;
  for (const Carried& f : carried())
    if (f.get(s) != f.get(fresh)) return true;
  return false;
}

std::string saveCodeMessage(const SaveCodeReading& reading) {
  switch (reading.error) {
    case SaveCodeError::None: return "";
    case SaveCodeError::Empty: return tr("コードを入力してください。");
    case SaveCodeError::BadCharacter: return trWith("「%s」はコードに使われない文字です。", {reading.detail});
    case SaveCodeError::WrongLength: return trWith("コードは48文字です（入力は%s文字）。", {reading.detail});
    case SaveCodeError::Mistyped: return tr("コードが正しくありません。\n1文字ずつ確かめてください。");
    case SaveCodeError::OldVersion: return tr("古いバージョンのゲームのコードです。\nこのバージョンでは使えません。");
    case SaveCodeError::NewerVersion: return tr("新しいバージョンのゲームのコードです。\nゲームを更新してください。");
    case SaveCodeError::NotAGame: return tr("このコードはゲームの記録ではありません。");
  }
  return "";
}

}  // namespace tv
