#include "state/SaveData.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "state/SaveNotice.h"

namespace tv {

namespace {

using Member = std::variant<bool SaveData::*, int SaveData::*, std::string SaveData::*, std::vector<int> SaveData::*>;

struct Field {
  const char* name;
  Member member;
};

#define TV_FIELD(f) \
  Field { #f, &SaveData::f }

// Every persisted field, in file order.
const Field kFields[] = {
    TV_FIELD(Flag1),        TV_FIELD(Flag2),      TV_FIELD(Flag3),         TV_FIELD(Flag4),
    TV_FIELD(Flag5),        TV_FIELD(Flag6),      TV_FIELD(Flag7),         TV_FIELD(Flag8),
    TV_FIELD(Flag9),        TV_FIELD(Flag10),     TV_FIELD(Flag11),        TV_FIELD(Flag12),
    TV_FIELD(Flag13),       TV_FIELD(Flag14),     TV_FIELD(Flag15),        TV_FIELD(Flag16),
    TV_FIELD(Flag17),       TV_FIELD(Flag18),     TV_FIELD(Flag19),        TV_FIELD(Flag20),
    TV_FIELD(Flag21),       TV_FIELD(Flag22),     TV_FIELD(Flag23),        TV_FIELD(Flag24),
    TV_FIELD(Flag25),       TV_FIELD(Flag26),     TV_FIELD(Flag27),        TV_FIELD(Flag28),
    TV_FIELD(Flag29),       TV_FIELD(Flag30),     TV_FIELD(Flag31),        TV_FIELD(Flag32),
    TV_FIELD(Flag33),       TV_FIELD(Flag34),     TV_FIELD(Flag35),        TV_FIELD(Flag36),
    TV_FIELD(Flag37),       TV_FIELD(Flag38),     TV_FIELD(Flag39),        TV_FIELD(Flag40),
    TV_FIELD(Flag41),       TV_FIELD(Flag42),     TV_FIELD(Flag43),        TV_FIELD(Flag44),
    TV_FIELD(Flag45),       TV_FIELD(Flag46),     TV_FIELD(Flag47),        TV_FIELD(Flag48),
    TV_FIELD(Flag49),       TV_FIELD(Flag50),     TV_FIELD(Flag51),        TV_FIELD(Flag52),
    TV_FIELD(Flag53),       TV_FIELD(Flag54),     TV_FIELD(Item1),         TV_FIELD(Item2),
    TV_FIELD(Item3),        TV_FIELD(Item4),      TV_FIELD(Item5),         TV_FIELD(Item6),
    TV_FIELD(Item7),        TV_FIELD(Item8),      TV_FIELD(Item9),         TV_FIELD(Item10),
    TV_FIELD(Item11),       TV_FIELD(Item12),     TV_FIELD(Item13),        TV_FIELD(Item14),
    TV_FIELD(Item15),       TV_FIELD(Item16),     TV_FIELD(Item17),        TV_FIELD(Item18),
    TV_FIELD(Item19),       TV_FIELD(Item20),     TV_FIELD(Item21),        TV_FIELD(Item22),
    TV_FIELD(Item23),       TV_FIELD(Item24),     TV_FIELD(Item25),        TV_FIELD(Item26),
    TV_FIELD(Box1),         TV_FIELD(Box2),       TV_FIELD(Box3),          TV_FIELD(Box4),
    TV_FIELD(Box5),         TV_FIELD(Box6),       TV_FIELD(DraBx1),        TV_FIELD(DraBx2),
    TV_FIELD(DraBx3),       TV_FIELD(DraBx4),     TV_FIELD(DraBx5),        TV_FIELD(Bottle1),
    TV_FIELD(Bottle2),      TV_FIELD(Bottle3),    TV_FIELD(Bottle4),       TV_FIELD(MBoxZ1),
    TV_FIELD(DraBz1),       TV_FIELD(DraBz2),     TV_FIELD(DraBz3),        TV_FIELD(DraBz4),
    TV_FIELD(DraBz5),       TV_FIELD(DraBz6),     TV_FIELD(StoneZ1),       TV_FIELD(StoneZ2),
    TV_FIELD(StoneZ3),      TV_FIELD(StoneZ4),    TV_FIELD(StoneZ5),       TV_FIELD(Bronze1),
    TV_FIELD(Bronze2),      TV_FIELD(Bronze3),    TV_FIELD(DraPy1),        TV_FIELD(DraPy2),
    TV_FIELD(DraPy3),       TV_FIELD(DraPy4),     TV_FIELD(DraPy5),        TV_FIELD(DraPz1),
    TV_FIELD(Woods1),       TV_FIELD(WoodsNum1),  TV_FIELD(PondZ1),        TV_FIELD(DraBy1),
    TV_FIELD(DraBy2),       TV_FIELD(DraBy3),     TV_FIELD(DraBy4),        TV_FIELD(DraPx1),
    TV_FIELD(DraPx2),       TV_FIELD(DraPx3),     TV_FIELD(DraPx4),        TV_FIELD(ChestZ1),
    TV_FIELD(ChestZ2),      TV_FIELD(ChestZ3),    TV_FIELD(Tutorial),      TV_FIELD(DL),
    TV_FIELD(Clear),        TV_FIELD(Hint),       TV_FIELD(HintNum),       TV_FIELD(BGM),
    TV_FIELD(SE),           TV_FIELD(Admob_I),    TV_FIELD(ATT),           TV_FIELD(SampleInt),
    TV_FIELD(SampleString), TV_FIELD(SampleBool), TV_FIELD(SampleIntList), TV_FIELD(_sampleDictJson),
};

#undef TV_FIELD

// Catches an entry added or dropped by accident. It cannot notice a changed order, which the
// numbered accessors at the end rely on.
static_assert(std::size(kFields) == 144);

// The families by number; Flag1 … Flag54 and Item1 … Item26 open the table, Box1 … Box6 follow.
constexpr int kFlagCount = 54, kItemCount = 26, kBoxCount = 6;
// Zero-based places in the table: Flag1 at 0, Item1 at 54, Box1 at 80.
constexpr int kItemBase = kFlagCount, kBoxBase = kFlagCount + kItemCount;

// A number outside its family is a caller's mistake: it reads nothing, writes nothing, and says so.
bool inRange(const char* family, int n, int count) {
  if (n >= 1 && n <= count) return true;
  device().LogError(std::string("SaveData: no ") + family + " " + std::to_string(n));
  return false;
}

// The game writes some 3 kB; a file far beyond that is not ours, and reading it would slow every start.
constexpr std::size_t kMaxSaveBytes = 1u << 20;

// Empty means that nothing has been loaded yet. The slot owns the record.
std::unique_ptr<SaveData>& instanceSlot() {
  static std::unique_ptr<SaveData> instance;
  return instance;
}

// The text of the record as last read or saved. Empty means that the file still has to be looked
// at.
std::string& cachedText() {
  static std::string text;
  return text;
}

std::optional<int> asInt32(const Json& v) {
  if (!v.isInt()) return std::nullopt;
  std::int64_t n = v.asInt();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<int>(n);
}

void warnField(const std::string& key, const char* expected) {
  device().LogWarning("SaveData: " + key + " is not " + expected + "; it keeps its value");
}

// Moves whatever stands in the save file's place out of the way, under a name not taken yet.
void moveAside(const std::string& path, const std::string& why) {
  std::string to = storage().moveAside(path, Storage::asideSuffix(path));
  if (to.empty())
    device().LogError("SaveData: " + why + ", and it could not be moved aside; starting from defaults");
  else
    device().LogWarning("SaveData: " + why + "; moved aside to " + to + ", starting from defaults");
}

}  // namespace

// Sets every field named in the text; fields without a key, or with a value of the wrong kind,
// keep their values. A stored map that does not decode is kept as text and written back.
// Answers whether every value present was taken.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of save field, each with its checks
static bool applyJson(SaveData& s, const Json& obj, bool& dictUndecoded) {
  bool allTaken = true;
  auto reject = [&](const std::string& key, const char* expected) {
    allTaken = false;
    warnField(key, expected);
  };
  // each key looked up once by hash: a long file costs its length, not its length times the fields
  std::unordered_map<std::string_view, const Json*> byKey;
  for (const auto& [key, value] : obj.members()) byKey.emplace(key, &value);
  auto find = [&](std::string_view key) -> const Json* {
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
  };
  for (const Field& f : kFields) {
    const Json* v = find(f.name);
    if (!v) continue;
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(s.*member)>;
          if constexpr (std::is_same_v<T, bool>) {
            if (v->isBool())
              s.*member = v->asBool();
            else
              reject(f.name, "true or false");
          } else if constexpr (std::is_same_v<T, int>) {
            if (auto n = asInt32(*v))
              s.*member = *n;
            else
              reject(f.name, "a 32-bit integer");
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (v->isString())
              s.*member = v->asString();
            else
              reject(f.name, "a string");
          } else {
            std::vector<int> list;
            bool ok = v->isArray();
            if (ok)
              for (const Json& e : v->items()) {
                auto n = asInt32(e);
                if (!n) {
                  ok = false;
                  break;
                }
                list.push_back(*n);
              }
            if (ok)
              s.*member = std::move(list);
            else
              reject(f.name, "a list of 32-bit integers");
          }
        },
        f.member);
  }
  if (find("_sampleDictJson") && !s._sampleDictJson.empty()) {
    if (auto entries = nrbf::deserializeStringIntMap(s._sampleDictJson)) {
      s.SampleDict = std::move(*entries);
      dictUndecoded = false;
    } else {
      dictUndecoded = true;
      device().LogWarning("SaveData: _sampleDictJson does not hold a string-to-int map; it is kept as it is");
    }
  }
  return allTaken;
}

SaveData& SaveData::Instance() {
  if (!instanceSlot()) {
    instanceSlot().reset(Load());
    // whatever scene the game starts in, it sounds as the player left it; the game scene's
    // music comes long after its first read of the record
    const SaveData& s = *instanceSlot();
    sound().restoreBaseVolumes(s.BGM ? 1 : 0, s.SE ? 1 : 0);
  }
  // the state dump shows the record without forcing a load of its own
  if (!engine().saveSnapshot)
    engine().saveSnapshot = [] { return instanceSlot() ? instanceSlot()->toJson() : std::string("null"); };
  return *instanceSlot();
}

// Both must go: with the text left in place, the next Load would read it instead of the file.
void SaveData::ResetForTests() {
  instanceSlot().reset();
  cachedText().clear();
}

std::string SaveData::GetSaveFilePath() { return storage().persistentDataPath + "/SaveData"; }

std::string SaveData::toJson() {
  // SampleDict is what the game works with, so its text form is refreshed before the table is
  // written out. This is why the method is not const.
  if (!dictUndecoded_) _sampleDictJson = nrbf::serializeStringIntMap(SampleDict);
  Json obj = Json::object();
  for (const Field& f : kFields)
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(this->*member)>;
          // Lists are built element by element; the other kinds go straight into a Json value.
          if constexpr (std::is_same_v<T, std::vector<int>>) {
            Json list = Json::array();
            for (int n : this->*member) list.push(Json(n));
            obj.set(f.name, std::move(list));
          } else {
            obj.set(f.name, Json(this->*member));
          }
        },
        f.member);
  return obj.dump();
}

std::string SaveData::GetJson() {
  std::string& cached = cachedText();
  if (!cached.empty()) return cached;
  const std::string path = GetSaveFilePath();
  if (storage().exists(path)) {
    // one byte past the limit tells a file that is too long from one that just fits
    std::optional<std::string> text = storage().readAllText(path, kMaxSaveBytes + 1);
    std::string error;
    if (!text) {
      moveAside(path, "the save file could not be read");
    } else if (text->size() > kMaxSaveBytes) {
      moveAside(path, "the save file is larger than 1 MB");
    } else if (auto parsed = Json::parse(*text, &error); !parsed) {
      moveAside(path, "the save file is not valid JSON (" + error + ")");
    } else if (!parsed->isObject()) {
      moveAside(path, "the save file does not hold a JSON object");
    } else {
      cached = *text;
    }
  } else if (Storage::heldByNonFile(path)) {
    moveAside(path, "the save file is not a regular file");
  }
  if (cached.empty()) cached = SaveData().toJson();
  return cached;
}

SaveData* SaveData::Load() {
  auto s = std::make_unique<SaveData>();
  // GetJson hands out only texts that parse to an object
  const std::string text = GetJson();
  if (auto obj = Json::parse(text); obj && !applyJson(*s, *obj, s->dictUndecoded_)) {
    // the next save replaces the file, so the values that were not taken are kept in a copy
    const std::string path = GetSaveFilePath();
    if (storage().exists(path)) {
      const std::string copy = path + Storage::asideSuffix(path);
      if (storage().writeAllText(copy, text))
        device().LogWarning("SaveData: values not taken are kept in " + copy);
      else
        device().LogError("SaveData: values not taken could not be kept in " + copy);
    }
  }
  return s.release();
}

void SaveData::Reload() {
  // Returns the record to the last text read or saved, dropping changes made since. Fields that
  // the text does not name keep their present values.
  if (auto obj = Json::parse(GetJson())) applyJson(*this, *obj, dictUndecoded_);
}

void SaveData::Save() {
  std::string text = toJson();
  // Set before the write, so after a failed write Reload still gives this state and not the older
  // one on disk.
  cachedText() = text;
  const std::string path = GetSaveFilePath();
  std::error_code ec;
  // With an error code passed in, a failure does not throw; it shows up as the failed write below.
  std::filesystem::create_directories(storage().persistentDataPath, ec);
  if (!storage().writeAllText(path, text)) {
    device().LogError("SaveData: the save file could not be written: " + path);
    // the record stays in memory and the next save tries again; the player hears of it once a streak
    if (!saveFailing_) showSaveNotice();
    saveFailing_ = true;
    return;
  }
  saveFailing_ = false;
  engine().trace("save");
}

// Works in memory only. The text of a fresh record names every field in the table, so Reload sets
// each of them back; the file stays as it is until Save is called.
void SaveData::Delete() {
  cachedText() = SaveData().toJson();
  Reload();
}

bool SaveData::flag(int n) const {
  if (!inRange("step", n, kFlagCount)) return false;
  return this->*std::get<bool SaveData::*>(kFields[n - 1].member);
}

void SaveData::setFlag(int n, bool v) {
  if (!inRange("step", n, kFlagCount)) return;
  this->*std::get<bool SaveData::*>(kFields[n - 1].member) = v;
}

int SaveData::item(int n) const {
  if (!inRange("item", n, kItemCount)) return 0;
  return this->*std::get<int SaveData::*>(kFields[kItemBase + n - 1].member);
}

void SaveData::setItem(int n, int state) {
  if (!inRange("item", n, kItemCount)) return;
  this->*std::get<int SaveData::*>(kFields[kItemBase + n - 1].member) = state;
}

int SaveData::box(int n) const {
  if (!inRange("box", n, kBoxCount)) return 0;
  return this->*std::get<int SaveData::*>(kFields[kBoxBase + n - 1].member);
}

void SaveData::setBox(int n, int item) {
  if (!inRange("box", n, kBoxCount)) return;
  this->*std::get<int SaveData::*>(kFields[kBoxBase + n - 1].member) = item;
}

}  // namespace tv
