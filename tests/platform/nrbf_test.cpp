/*
 * Exercises a reader and writer for MS-NRBF streams holding a string-to-int map, and the Base64
 * text that wraps them. A fixture pins the writer to exact text, and round trips then check writer
 * and reader against each other. The reader is also fed streams assembled byte by byte, so a
 * mistake shared by both sides cannot hide. Those streams come from a small fluent byte builder,
 * and a struct on top of it yields an acceptable map stream whose fields each test changes before
 * building. The tests share only constants and the fixture file, so they can run in any order.
 */
#include "platform/Nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Base64.h"

namespace {

using tv::nrbf::StringIntEntries;
using Bytes = std::vector<std::uint8_t>;

// The fixture's entries in stored order. Comparisons against this list are order-sensitive, so a
// reader that sorted or hashed the keys would fail.
const StringIntEntries kDefaultMap = {{"Key1", 50}, {"Key2", 150}, {"Key3", 550}};

// Binary mode keeps line endings untouched, which matters because the text is compared byte for
// byte. A file that cannot be opened gives an empty string, so the failure shows up in the
// caller's assertions.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(TV_SOURCE_DIR "/tests/fixtures/") + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Bad Base64 becomes an empty buffer instead of an exception from the optional; callers then fail
// on their own length or has_value checks.
Bytes decodeOrEmpty(const std::string& text) { return tv::base64::decode(text).value_or(Bytes{}); }

// Length of the stream inside a writer buffer: the MessageEnd record is its last non-zero byte.
std::size_t streamLength(const Bytes& buffer) {
  // Searches from the back, so zero padding is skipped. For 00 0B 00 00 the hit is 0B and the
  // distance to rend is 2, the length including MessageEnd. A buffer that is empty or all zero
  // gives 0.
  const auto last = std::find_if(buffer.rbegin(), buffer.rend(), [](std::uint8_t b) { return b != 0; });
  return static_cast<std::size_t>(buffer.rend() - last);
}

bool contains(const Bytes& haystack, const std::string& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Writes MS-NRBF records by hand, independently of the writer under test.
class Stream {
 public:
  // Every append returns the builder itself, so a whole record can be written as one chain in wire
  // order.
  Stream& byte(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  Stream& int32(std::int32_t v) {
    // Little-endian, lowest byte first. The cast to unsigned makes the shift bring in zeros for
    // negative ids too: -4 becomes FC FF FF FF.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // Length prefix of seven bits per byte, low group first, with the top bit set while more follow.
  // A length of 300 gives AC 02: 300 & 0x7F is 2C, plus the flag, then 300 >> 7 is 2. The do-while
  // makes an empty string still write its single 00.
  Stream& text(const std::string& s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      if (n != 0) b |= 0x80;
      bytes_.push_back(b);
    } while (n != 0);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // Seventeen bytes: record type 0, root object id, header id -1, major version and minor version
  // 0. It has to come first in a stream.
  Stream& header(std::int32_t rootId, std::int32_t major = 1) {
    return byte(0).int32(rootId).int32(-1).int32(major).int32(0);
  }
  // Appends bytes unchanged, for sequences the other methods would never produce, such as an
  // overlong length prefix.
  Stream& raw(const Bytes& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  // Returns a reference into the builder. On a temporary Stream it is valid only until the end of
  // the full expression, so the caller must copy the bytes there.
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Record type bytes, which open each record.
constexpr std::uint8_t kClassWithId = 1, kSystemClassWithMembers = 2, kClassWithMembers = 3, kSystemClassTyped = 4,
                       kClassTyped = 5, kString = 6, kBinaryArray = 7, kPrimitiveTyped = 8, kReference = 9, kNull = 10,
                       kEnd = 11, kLibrary = 12, kNullMultiple = 14, kArrayOfObjects = 16;
// Primitive type codes are a separate numbering: 8 and 9 also mean kPrimitiveTyped and kReference
// above. Only the position in the stream tells which is meant.
constexpr std::uint8_t kInt32 = 8, kInt64 = 9;

// Begins with a comma because it is appended straight to a type name. It must stay above the
// constants built from it, since they are initialised in order of definition.
const std::string kCorlib = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kGoodDict =
    "System.Collections.Generic.Dictionary`2[[System.String" + kCorlib + "],[System.Int32" + kCorlib + "]]";
const std::string kGoodPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String" + kCorlib + "],[System.Int32" + kCorlib + "]]";
const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[[System.String" + kCorlib + "]]";

// A map stream laid out as the format's writer lays it out, with one knob per way to spoil it.
struct MapStream {
  std::string dictType = kGoodDict;
  std::string pairType = kGoodPair;
  // The map is object 1, the comparer 2 and the pair array 3; the header has to name the map.
  std::int32_t rootId = 1;
  std::int32_t major = 1;
  // Sets the declared type of Version, and build() widens the value to match, so the bytes after
  // it stay aligned.
  std::uint8_t versionType = kInt32;
  std::int32_t comparerRef = 2;
  std::int32_t hashSize = 3;
  bool pairsNull = false;
  std::int32_t pairsRef = 3;
  std::int32_t arrayId = 3;
  std::vector<std::optional<std::string>> keys = {"a", "b"};  // empty: an ObjectNull key
  // Id of the first pair, whose record carries the member layout that later pairs borrow.
  std::int32_t metadataRef = -4;
  // 7 is what the numbering in build() would give the second key (5 + 2 * 1); as a field it can be
  // made to collide with the first key's 5.
  std::int32_t secondKeyId = 7;
  bool end = true;

  // Writes the map first, then the comparer and the pair array it refers to, so both references
  // point forward. Strings and pairs are nested inside the array. Nothing is validated here:
  // inconsistent fields are written as they stand.
  Bytes build() const {
    Stream s;
    s.header(rootId, major);
    s.byte(kSystemClassTyped).int32(1).text(dictType).int32(4);
    s.text("Version").text("Comparer").text("HashSize").text("KeyValuePairs");
    // Member type codes in the order of the names: 0 is a primitive, 3 a system class. The next
    // line supplies the detail for each in the same order, a primitive code or a class name.
    s.byte(0).byte(3).byte(0).byte(3);
    s.byte(versionType).text(kComparer).byte(kInt32).text(pairType + "[]");
    s.int32(5);
    // The high half of a 64-bit Version; the low half, 5, has just been written.
    if (versionType == kInt64) s.int32(0);
    s.byte(kReference).int32(comparerRef).int32(hashSize);
    if (pairsNull) {
      s.byte(kNull);
    } else {
      s.byte(kReference).int32(pairsRef);
    }
    s.byte(kSystemClassTyped).int32(2).text(kComparer).int32(0);
    // Array type 0 is single-dimensional, followed by rank 1 and the element count.
    s.byte(kBinaryArray).int32(arrayId).byte(0).int32(1).int32(static_cast<std::int32_t>(keys.size()));
    s.byte(3).text(pairType);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The subtraction runs in unsigned size_t and wraps, and the cast brings it back to -4, -6,
      // -8 and so on. Negative ids keep pairs apart from the positive ids of the other objects.
      const auto pairId = static_cast<std::int32_t>(-4 - 2 * i);
      if (i == 0) {
        s.byte(kSystemClassTyped).int32(pairId).text(pairType).int32(2).text("key").text("value");
        // The key is a string (1), the value a primitive (0) of type Int32.
        s.byte(1).byte(0).byte(kInt32);
      } else {
        // Later pairs carry only their own id and the id of the record that defined the layout,
        // with no names or types.
        s.byte(kClassWithId).int32(pairId).int32(metadataRef);
      }
      if (keys[i]) {
        // Keys are numbered 5, 7, 9 and upwards; only the second can be overridden.
        s.byte(kString).int32(i == 1 ? secondKeyId : static_cast<std::int32_t>(5 + 2 * i)).text(*keys[i]);
      } else {
        s.byte(kNull);
      }
      // A bare value with no record byte in front, because the layout already declares it as
      // Int32.
      s.int32(static_cast<std::int32_t>(100 + i));
    }
    if (end) s.byte(kEnd);
    return s.bytes();
  }
};

// ---- the stream a save file carries for the default map ----

TEST(NrbfFixture, DecodesToTheDefaultEntriesInOrder) {
  const auto entries = tv::nrbf::deserializeStringIntMap(readFixture("sample_dict_default.b64"));
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(*entries, kDefaultMap);

  const auto map = tv::nrbf::readStringIntMap(decodeOrEmpty(readFixture("sample_dict_default.b64")));
  ASSERT_TRUE(map.has_value());
  // Three adds give version 3, and three keys still fit the smallest bucket count, 3.
  EXPECT_EQ(map->version, 3);
  EXPECT_EQ(map->hashSize, 3);
}

TEST(NrbfFixture, DefaultMapEncodesToTheSameText) {
  const std::string fixture = readFixture("sample_dict_default.b64");
  // 2048 buffer bytes make 683 groups of three, the last one padded, and 683 * 4 is 2732. The zero
  // padding after the stream is therefore part of the text.
  ASSERT_EQ(fixture.size(), 2732u);
  EXPECT_EQ(tv::nrbf::serializeStringIntMap(kDefaultMap), fixture);
}

TEST(NrbfFixture, EveryTruncationBeforeMessageEndIsRejected) {
  const Bytes full = decodeOrEmpty(readFixture("sample_dict_default.b64"));
  const std::size_t length = streamLength(full);
  ASSERT_GT(length, 0u);
  for (std::size_t n = 0; n < length; ++n) {
    EXPECT_FALSE(tv::nrbf::readStringIntMap(std::span(full.data(), n))) << "cut at " << n;
  }
  // The control for the loop: the exact length is accepted, so the cuts fail for what they lost
  // and not for the missing zero padding.
  EXPECT_TRUE(tv::nrbf::readStringIntMap(std::span(full.data(), length)));
}

TEST(NrbfFixture, BytesAfterMessageEndAreIgnored) {
  Bytes stream = decodeOrEmpty(readFixture("sample_dict_default.b64"));
  // Drops the zero padding so that the junk directly follows MessageEnd.
  stream.resize(streamLength(stream));
  stream.insert(stream.end(), {0xFF, 0x00, 0x07, 0x42});
  const auto map = tv::nrbf::readStringIntMap(stream);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->entries, kDefaultMap);
}

// ---- writing ----

StringIntEntries manyEntries(int count) {
  StringIntEntries entries;
  // Distinct keys with values of both signs: for 1000 entries they run from -5000000 to 2911081.
  for (int i = 0; i < count; ++i) entries.emplace_back("key" + std::to_string(i), i * 7919 - 5000000);
  return entries;
}

TEST(NrbfWriter, RoundTripsMaps) {
  // The long keys cross the length-prefix steps: 300 needs two bytes (over 127) and 20000 needs
  // three (over 16383).
  const std::vector<std::pair<const char*, StringIntEntries>> cases = {
      {"empty", {}},
      {"one", {{"only", 1}}},
      {"empty key", {{"", 0}, {"x", 1}}},
      {"unicode keys", {{"\xE3\x81\x82\xE3\x81\x84", 1}, {"caf\xC3\xA9", 2}, {"\xF0\x9F\x90\x9F", 3}}},
      {"extreme values",
       {{"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"minus one", -1},
        {"zero", 0}}},
      {"long keys", {{std::string(300, 'k'), 5}, {std::string(20000, 'z'), 6}}},
      {"default", kDefaultMap},
      {"many", manyEntries(1000)},
  };
  for (const auto& [name, entries] : cases) {
    SCOPED_TRACE(name);
    const auto back = tv::nrbf::deserializeStringIntMap(tv::nrbf::serializeStringIntMap(entries));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, entries);
    const auto map = tv::nrbf::readStringIntMap(tv::nrbf::writeStringIntMap(entries));
    ASSERT_TRUE(map.has_value());
    // Holds because no case repeats a key; an overwrite would raise the version without adding an
    // entry.
    EXPECT_EQ(map->version, static_cast<std::int32_t>(entries.size()));
    EXPECT_EQ(map->hashSize, tv::nrbf::bucketCountAfterAdds(entries.size()));
  }
}

TEST(NrbfWriter, BufferIsTheSmallestDoublingOf256ThatHoldsTheStream) {
  const std::vector<std::pair<StringIntEntries, std::size_t>> cases = {{{}, 1024},
                                                                       {kDefaultMap, 2048},
                                                                       {manyEntries(100), 4096},
                                                                       {manyEntries(1000), 32768},
                                                                       {{{std::string(5000, 'k'), 1}}, 8192}};
  for (const auto& [entries, capacity] : cases) {
    SCOPED_TRACE(entries.size());
    const Bytes buffer = tv::nrbf::writeStringIntMap(entries);
    ASSERT_EQ(buffer.size(), capacity);
    const std::size_t length = streamLength(buffer);
    EXPECT_EQ(buffer[length - 1], kEnd);
    // Proves the buffer is the smallest that fits: a stream of at most half the capacity would
    // have needed one doubling fewer.
    EXPECT_GT(length, capacity / 2);
  }
}

TEST(NrbfWriter, EmptyMapCarriesNoPairs) {
  const Bytes buffer = tv::nrbf::writeStringIntMap({});
  // With no entries the member is left out altogether, not written as null, so the reader has to
  // accept its absence here.
  EXPECT_FALSE(contains(buffer, "KeyValuePairs"));
  EXPECT_TRUE(contains(buffer, "HashSize"));
  const auto map = tv::nrbf::readStringIntMap(buffer);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->version, 0);
  EXPECT_EQ(map->hashSize, 0);
  EXPECT_TRUE(map->entries.empty());
}

TEST(NrbfWriter, RepeatedKeyOverwritesInPlaceAndCountsAsModification) {
  const auto map = tv::nrbf::readStringIntMap(tv::nrbf::writeStringIntMap({{"a", 1}, {"b", 2}, {"a", 3}}));
  ASSERT_TRUE(map.has_value());
  // The second "a" keeps the first one's place and takes the new value. Two adds and one overwrite
  // make version 3, while two keys need only 3 buckets.
  EXPECT_EQ(map->entries, (StringIntEntries{{"a", 3}, {"b", 2}}));
  EXPECT_EQ(map->version, 3);
  EXPECT_EQ(map->hashSize, 3);
}

TEST(NrbfWriter, BucketCountsFollowDictionaryGrowth) {
  // A table of n buckets holds n keys; one more moves it to a prime at least twice as large. Three
  // keys stay at 3, the fourth needs 6 or more and gets 7, the eighth needs 14 or more and gets
  // 17. The cases sit on both sides of such steps.
  const std::vector<std::pair<std::size_t, std::int32_t>> cases = {{0, 0},
                                                                   {1, 3},
                                                                   {3, 3},
                                                                   {4, 7},
                                                                   {7, 7},
                                                                   {8, 17},
                                                                   {18, 37},
                                                                   {38, 89},
                                                                   {90, 197},
                                                                   {198, 431},
                                                                   {1000, 1931},
                                                                   {4050, 8419},
                                                                   {5999471, 5999471},
                                                                   {5999472, 11998949}};
  for (const auto& [keys, buckets] : cases) {
    EXPECT_EQ(tv::nrbf::bucketCountAfterAdds(keys), buckets) << keys << " keys";
  }
}

// ---- reading streams written differently ----

TEST(NrbfReader, AcceptsRecordsInAnotherOrderWithLibrariesAndUntypedMembers) {
  const std::string coreDict =
      "System.Collections.Generic.Dictionary`2[[System.String, System.Private.CoreLib],"
      "[System.Int32, System.Private.CoreLib]]";
  const std::string corePair =
      "System.Collections.Generic.KeyValuePair`2[[System.String, System.Private.CoreLib],"
      "[System.Int32, System.Private.CoreLib]]";
  Stream stream;
  // The root id is 10, an object that appears only after the strings and pairs.
  stream.header(10);
  stream.byte(kString).int32(20).text("b");
  stream.byte(kString).int32(21).text("a");
  // Pairs without member types: every value is a record of its own.
  stream.byte(kArrayOfObjects).int32(30).int32(2);
  // This record type gives names but no types, so even the integers need a record each:
  // kPrimitiveTyped, the type code, then the value.
  stream.byte(kSystemClassWithMembers).int32(-40).text(corePair).int32(2).text("key").text("value");
  stream.byte(kReference).int32(20).byte(kPrimitiveTyped).byte(kInt32).int32(7);
  stream.byte(kClassWithId).int32(-41).int32(-40);
  stream.byte(kReference).int32(21).byte(kPrimitiveTyped).byte(kInt32).int32(-1);
  // The map itself, from a library, members in another order, comparer defined after it.
  stream.byte(kLibrary).int32(7).text("System.Private.CoreLib");
  stream.byte(kClassTyped).int32(10).text(coreDict).int32(4);
  stream.text("KeyValuePairs").text("HashSize").text("Comparer").text("Version");
  // Types in this stream's member order: object (2), primitive, class (4), primitive. Object has
  // no detail, so the next line starts with HashSize's type, then the comparer's name and library
  // id, then Version's type.
  stream.byte(2).byte(0).byte(4).byte(0);
  stream.byte(kInt32).text("System.OrdinalComparer").int32(7).byte(kInt32);
  stream.int32(7);  // the map's library
  // Values follow the declared order: pairs at 30, hash size 7, comparer at 50, version 9. Object
  // 50 is defined only in the next record.
  stream.byte(kReference).int32(30).int32(7).byte(kReference).int32(50).int32(9);
  stream.byte(kClassWithMembers).int32(50).text("System.OrdinalComparer").int32(0).int32(7);
  stream.byte(kEnd);

  const auto map = tv::nrbf::readStringIntMap(stream.bytes());
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->entries, (StringIntEntries{{"b", 7}, {"a", -1}}));
  EXPECT_EQ(map->version, 9);
  EXPECT_EQ(map->hashSize, 7);
}

TEST(NrbfReader, HandBuiltStreamMatchesTheWriterWhenUnspoilt) {
  // The baseline for the rejection tests below: they change a stream that is accepted as it
  // stands. Version 5 with two entries also shows that the two numbers need not agree.
  const auto map = tv::nrbf::readStringIntMap(MapStream{}.build());
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->entries, (StringIntEntries{{"a", 100}, {"b", 101}}));
  EXPECT_EQ(map->version, 5);
}

TEST(NrbfReader, RejectsOtherRootTypes) {
  const std::string s = "[System.String" + kCorlib + "]";
  const std::string i = "[System.Int32" + kCorlib + "]";
  const std::string gen = "System.Collections.Generic.";
  // Wrong type arguments, a wrong container, a wrong argument count, and brackets that are missing
  // or left over. The last two keep the right map type and spoil only the pair type.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {gen + "Dictionary`2[" + i + "," + i + "]", kGoodPair},
      {gen + "Dictionary`2[" + s + "," + s + "]", kGoodPair},
      {gen + "SortedDictionary`2[" + s + "," + i + "]", kGoodPair},
      {gen + "Dictionary`2[" + s + "," + i + "," + i + "]", kGoodPair},
      {gen + "Dictionary`2[" + s + "]", kGoodPair},
      {gen + "Dictionary`2[" + s + "," + i, kGoodPair},
      {gen + "Dictionary`2[[System.String" + kCorlib + "]," + i + "]]", kGoodPair},
      {gen + "List`1[" + i + "]", kGoodPair},
      {kGoodDict, gen + "KeyValuePair`2[" + s + ",[System.Int64" + kCorlib + "]]"},
      {kGoodDict, gen + "Tuple`2[" + s + "," + i + "]"},
  };
  for (const auto& [dict, pair] : cases) {
    SCOPED_TRACE(dict + " / " + pair);
    MapStream m;
    m.dictType = dict;
    m.pairType = pair;
    EXPECT_FALSE(tv::nrbf::readStringIntMap(m.build()));
  }
}

TEST(NrbfReader, RejectsRootsThatAreNotTheMap) {
  // 2 is the comparer, 3 the pair array and 5 the first key, all present but of another kind; 99
  // and 0 name no object.
  for (std::int32_t root : {2, 3, 5, 99, 0}) {
    MapStream m;
    m.rootId = root;
    EXPECT_FALSE(tv::nrbf::readStringIntMap(m.build())) << "root " << root;
  }
}

TEST(NrbfReader, RejectsMalformedGraphs) {
  // Starts each case from a fresh default stream and applies the one change passed in, so cases
  // cannot affect one another.
  auto spoil = [](auto change) {
    MapStream m;
    change(m);
    return m.build();
  };
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"no MessageEnd", spoil([](MapStream& m) { m.end = false; })},
      {"unknown format version", spoil([](MapStream& m) { m.major = 2; })},
      {"dangling reference", spoil([](MapStream& m) { m.comparerRef = 77; })},
      {"comparer is the pair array", spoil([](MapStream& m) { m.comparerRef = 3; })},
      {"pairs refer back to the map", spoil([](MapStream& m) { m.pairsRef = 1; })},
      {"pairs refer to the comparer", spoil([](MapStream& m) { m.pairsRef = 2; })},
      {"duplicate object id", spoil([](MapStream& m) { m.arrayId = 2; })},
      {"pair layout not defined", spoil([](MapStream& m) { m.metadataRef = -99; })},
      {"null key", spoil([](MapStream& m) {
         m.keys = {"a", std::nullopt};
       })},
      {"duplicate key", spoil([](MapStream& m) {
         m.keys = {"a", "a"};
       })},
      {"key id reused", spoil([](MapStream& m) { m.secondKeyId = 5; })},
      {"version not an int", spoil([](MapStream& m) { m.versionType = kInt64; })},
      {"negative hash size", spoil([](MapStream& m) { m.hashSize = -3; })},
      {"pairs missing", spoil([](MapStream& m) { m.pairsNull = true; })},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(tv::nrbf::readStringIntMap(bytes)) << name;
  }
}

TEST(NrbfReader, RejectsHostileLengthsAndNesting) {
  std::vector<std::pair<const char*, Bytes>> cases;
  // The prefix FF FF 03 claims 127 + 127 * 128 + 3 * 16384 = 65535 bytes, while two remain.
  cases.emplace_back("string longer than the rest",
                     Stream().header(1).byte(kString).int32(1).byte(0xFF).byte(0xFF).byte(0x03).text("x").bytes());
  // Five groups of seven bits already cover a 32-bit length, so a fifth byte that still announces
  // another is invalid.
  cases.emplace_back("length prefix of six bytes",
                     Stream().header(1).byte(kString).int32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).bytes());
  cases.emplace_back("member count beyond the input",
                     Stream().header(1).byte(kSystemClassWithMembers).int32(1).text("X").int32(0x7FFFFFFF).bytes());
  // Count and null run agree here, so a few bytes describe an array that would take gigabytes if
  // each null got a slot.
  cases.emplace_back("array of two billion nulls", Stream()
                                                       .header(1)
                                                       .byte(kArrayOfObjects)
                                                       .int32(1)
                                                       .int32(0x7FFFFFFF)
                                                       .byte(kNullMultiple)
                                                       .int32(0x7FFFFFFF)
                                                       .byte(kEnd)
                                                       .bytes());
  cases.emplace_back(
      "null run longer than its array",
      Stream().header(1).byte(kArrayOfObjects).int32(1).int32(2).byte(kNullMultiple).int32(3).byte(kEnd).bytes());
  // Three dimensions of 65536 multiply to 2^48, which is 0 in 32 bits; a wrapped product would
  // pass for an empty array.
  cases.emplace_back("rectangular array of overflowing size", Stream()
                                                                  .header(1)
                                                                  .byte(kBinaryArray)
                                                                  .int32(1)
                                                                  .byte(2)
                                                                  .int32(3)
                                                                  .int32(0x10000)
                                                                  .int32(0x10000)
                                                                  .int32(0x10000)
                                                                  .byte(0)
                                                                  .byte(kInt32)
                                                                  .byte(kEnd)
                                                                  .bytes());
  // Library id 4 has no kLibrary record before it.
  cases.emplace_back(
      "class from an unknown library",
      Stream().header(1).byte(kClassWithMembers).int32(1).text("X").int32(0).int32(4).byte(kEnd).bytes());
  // A null run may stand only for array elements; a class member takes exactly one value, even
  // when the run is 1 long.
  cases.emplace_back("null run as a class member", Stream()
                                                       .header(1)
                                                       .byte(kSystemClassWithMembers)
                                                       .int32(1)
                                                       .text("X")
                                                       .int32(1)
                                                       .text("m")
                                                       .byte(kNullMultiple)
                                                       .int32(1)
                                                       .byte(kEnd)
                                                       .bytes());
  Stream deep;
  deep.header(1);
  // Each array's single element is the next array, so a reader that recursed per level could
  // exhaust the stack. The ids are all different, which keeps duplicate ids out of the picture.
  for (int i = 0; i < 100000; ++i) deep.byte(kArrayOfObjects).int32(i + 1).int32(1);
  cases.emplace_back("arrays nested a hundred thousand deep", deep.bytes());

  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(tv::nrbf::readStringIntMap(bytes)) << name;
  }
}

TEST(NrbfReader, RejectsTextThatIsNotAMapStream) {
  // Covers both layers: text that is not strict Base64, such as the fixture with a newline added,
  // and valid Base64 of bytes that are no map. The first 400 characters decode to 300 bytes, a
  // stream cut short.
  const std::vector<std::string> cases = {
      "",
      "not base64!",
      "AAAA",
      tv::base64::encode(Bytes(64, 0)),
      tv::base64::encode(Bytes{0x0B}),
      readFixture("sample_dict_default.b64").substr(0, 400),
      readFixture("sample_dict_default.b64") + "\n",
  };
  for (const auto& text : cases) {
    EXPECT_FALSE(tv::nrbf::deserializeStringIntMap(text)) << text.substr(0, 40);
  }
}

// ---- Base64 ----

TEST(Base64, EncodesAndDecodesKnownVectors) {
  // Covers all three tail lengths, and the last vector reaches the "/" of the standard alphabet.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFF\xFE\xFD", "//79"},
  };
  for (const auto& [plain, text] : cases) {
    const Bytes bytes(plain.begin(), plain.end());
    EXPECT_EQ(tv::base64::encode(bytes), text);
    // Comparing optionals keeps an empty result apart from a failure: "" must decode to an empty
    // buffer, not to nullopt.
    EXPECT_EQ(tv::base64::decode(text), std::optional<Bytes>(bytes)) << text;
  }
}

TEST(Base64, RoundTripsEveryByteAtEveryTailLength) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  // Seven consecutive lengths meet each remainder modulo 3 at least twice, and 256 includes every
  // byte value.
  for (std::size_t n = 250; n <= 256; ++n) {
    const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string text = tv::base64::encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    // The longest text is 344 characters, well past the 76 at which MIME encoders break lines.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(tv::base64::decode(text), std::optional<Bytes>(part));
  }
}

TEST(Base64, RejectsBadText) {
  // Some cases look well formed but have stray bits. In "Zh==" the h is 33 (100001), and its low
  // four bits belong to no byte, so they must be zero as in "Zg==". "Zm9=" likewise leaves a low
  // bit set. The explicit length 4 keeps the embedded NUL, which would otherwise end the string
  // after "Zm".
  const std::vector<std::string> cases = {
      "Zg=",
      "Zg",
      "Z",
      "Z===",
      "====",
      "=Zg=",
      "Zg==Zg==",
      "Zm=v",
      "Zh==",
      "Zm9=",
      "Zm 9v",
      "Zm9v\n",
      "Zm9v\r\nZm9v",
      "Zm-_",
      "Zm9v!A==",
      std::string("Zm\0v", 4),
      "\xC3\xA9\xC3\xA9",
  };
  for (const auto& text : cases) {
    EXPECT_FALSE(tv::base64::decode(text)) << text;
  }
}

}  // namespace
