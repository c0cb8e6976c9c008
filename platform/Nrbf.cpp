/*
 * Writes a map from strings to 32-bit integers as a .NET binary-serialized Dictionary, and reads
 * such a stream back, as raw bytes or as Base64 text. Writing folds repeated keys, works out the
 * version and bucket count the dictionary would have had, and sends a fixed sequence of records
 * through Writer. Reading goes the other way in three steps that must keep their order: Reader
 * parses the records into flat tables of layouts and objects, checks that every stored reference
 * has a target, and then picks the map out of the tables. A fault in any step gives nullopt, never
 * a partial map.
 */
#include "platform/Nrbf.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Base64.h"

namespace tv::nrbf {

namespace {

namespace record {
// The byte that opens a record and decides how the rest is parsed. Of the class records, those
// with types carry a type table for their members, and those not marked as system classes also
// name a library.
constexpr std::uint8_t kSerializationHeader = 0;
constexpr std::uint8_t kClassWithId = 1;
constexpr std::uint8_t kSystemClassWithMembers = 2;
constexpr std::uint8_t kClassWithMembers = 3;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kBinaryObjectString = 6;
constexpr std::uint8_t kBinaryArray = 7;
constexpr std::uint8_t kMemberPrimitiveTyped = 8;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kObjectNull = 10;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kObjectNullMultiple256 = 13;
constexpr std::uint8_t kObjectNullMultiple = 14;
constexpr std::uint8_t kArraySinglePrimitive = 15;
constexpr std::uint8_t kArraySingleObject = 16;
constexpr std::uint8_t kArraySingleString = 17;
}  // namespace record

namespace binary {
// How a member or element is stored. A primitive stands inline without a record byte; the other
// kinds are read as records of their own.
constexpr std::uint8_t kPrimitive = 0;
constexpr std::uint8_t kString = 1;
constexpr std::uint8_t kObject = 2;
constexpr std::uint8_t kSystemClass = 3;
constexpr std::uint8_t kClass = 4;
constexpr std::uint8_t kPrimitiveArray = 7;
constexpr std::uint8_t kLast = 7;
}  // namespace binary

namespace primitive {
// The code 4 is not in use, and validPrimitive refuses it along with everything outside 1 to 16.
constexpr std::uint8_t kBoolean = 1;
constexpr std::uint8_t kByte = 2;
constexpr std::uint8_t kChar = 3;
constexpr std::uint8_t kDecimal = 5;
constexpr std::uint8_t kDouble = 6;
constexpr std::uint8_t kInt16 = 7;
constexpr std::uint8_t kInt32 = 8;
constexpr std::uint8_t kInt64 = 9;
constexpr std::uint8_t kSByte = 10;
constexpr std::uint8_t kSingle = 11;
constexpr std::uint8_t kTimeSpan = 12;
constexpr std::uint8_t kDateTime = 13;
constexpr std::uint8_t kUInt16 = 14;
constexpr std::uint8_t kUInt32 = 15;
constexpr std::uint8_t kUInt64 = 16;
}  // namespace primitive

constexpr char kDictionaryName[] = "System.Collections.Generic.Dictionary`2";
constexpr char kPairName[] = "System.Collections.Generic.KeyValuePair`2";
constexpr char kComparerName[] = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr char kStringName[] = "System.String";
constexpr char kInt32Name[] = "System.Int32";
constexpr char kCorlib[] = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Adds the assembly name and one pair of brackets around an argument type. The callers put a
// second pair around the whole list, which gives the doubled brackets that isGenericOf takes
// apart.
std::string qualified(std::string_view type) { return "[" + std::string(type) + kCorlib + "]"; }

// Built on the first call and shared afterwards; the key type comes before the value type.
const std::string& dictionaryType() {
  static const std::string name =
      std::string(kDictionaryName) + "[" + qualified(kStringName) + "," + qualified(kInt32Name) + "]";
  return name;
}

const std::string& pairType() {
  static const std::string name =
      std::string(kPairName) + "[" + qualified(kStringName) + "," + qualified(kInt32Name) + "]";
  return name;
}

const std::string& comparerType() {
  static const std::string name = std::string(kComparerName) + "[" + qualified(kStringName) + "]";
  return name;
}

// Object ids as the format's writer hands them out for this graph: the map, its comparer, the pair
// array, then for every pair a negative id (pairs are value types) followed by its key string.
constexpr std::int32_t kMapId = 1;
constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kPairsId = 3;

// The map's bucket primes; past the table it searches odd numbers itself.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int32_t kHashPrime = 101;
constexpr std::int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

// Trial division by odd numbers up to the square root. The divisor has 64 bits because its square
// could overflow 32 bits for candidates near the top of the range. getPrime asks only about
// numbers past the table, so small values need no care here.
bool isPrime(std::int32_t candidate) {
  if ((candidate & 1) == 0) return candidate == 2;
  for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

// Returns the first table entry not below min: 0 gives 3, and 6 gives 7. The result decides the
// bucket count that is written to the stream.
std::int32_t getPrime(std::int32_t min) {
  for (std::int32_t prime : kPrimes) {
    if (prime >= min) return prime;
  }
  // Primes one past a multiple of the hash multiplier are skipped, as the map's own runtime does.
  for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2) {
    const auto candidate = static_cast<std::int32_t>(i);
    if (isPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
  }
  return min;
}

// Doubles and then rounds up to a prime: 3 goes by way of 6 to 7, and 7 by way of 14 to 17. The
// doubling is done in 64 bits so that it can't overflow. At the cap the old size comes back, which
// tells the caller that no growth is left.
std::int32_t expandPrime(std::int32_t oldSize) {
  const std::int64_t newSize = 2 * static_cast<std::int64_t>(oldSize);
  if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
  if (newSize > kMaxPrimeArrayLength) return oldSize;
  return getPrime(static_cast<std::int32_t>(newSize));
}

// Collects the stream as bytes, with numbers in little-endian order whatever the host's own order
// is.
class Writer {
 public:
  void byte(std::uint8_t v) { out_.push_back(v); }

  void int32(std::int32_t v) {
    // Shifting the unsigned form gives the two's complement bytes: 258 is written as 02 01 00 00
    // and -1 as four FF bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(u >> shift));
  }

  // LengthPrefixedString: UTF-8 bytes after their count in 7-bit groups, low group first.
  void text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // The high bit says that another group follows. A length of 300 is written as AC 02: its low
    // seven bits with the flag, then 300 >> 7 = 2.
    while (n >= 0x80) {
      out_.push_back(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // The stream goes into a growable memory buffer that starts at 256 bytes and doubles whenever
  // a write would overrun it. No single write of the stream exceeds 256 bytes (long strings go
  // out in chunks), so the capacity ends as the smallest 256 * 2^k that holds the stream; the
  // whole buffer is kept, zeros included.
  std::vector<std::uint8_t> takeBuffer() {
    // A stream of 300 bytes ends in a buffer of 512, while one of exactly 256 stays at 256. The
    // bytes are moved out, so this must be the last call on the writer.
    std::size_t capacity = 256;
    while (capacity < out_.size()) capacity *= 2;
    out_.resize(capacity, 0);
    return std::move(out_);
  }

 private:
  std::vector<std::uint8_t> out_;
};

// "Outer`n[[A, assembly],[B, assembly]]" names the generic Outer over exactly the given argument
// types; the assemblies are not compared, so any runtime's spelling of them is accepted.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the format's type names, case by case
bool isGenericOf(std::string_view name, std::string_view outer, std::initializer_list<std::string_view> arguments) {
  if (!name.starts_with(outer)) return false;
  std::string_view rest = name.substr(outer.size());
  if (rest.size() < 2 || rest.front() != '[' || rest.back() != ']') return false;
  // With the outer brackets gone, the list reads like [System.String, assembly],[System.Int32,
  // assembly].
  rest = rest.substr(1, rest.size() - 2);

  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  // The part of s before its first comma outside brackets.
  auto head = [](std::string_view s, std::size_t& end) {
    // Commas inside brackets belong to a nested type or to its assembly part, so only those at
    // depth zero split. Unbalanced brackets make the whole name fail.
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '[') {
        ++depth;
      } else if (s[i] == ']') {
        if (--depth < 0) return false;
      } else if (s[i] == ',' && depth == 0) {
        end = i;
        return true;
      }
    }
    end = s.size();
    return depth == 0;
  };

  auto expected = arguments.begin();
  while (true) {
    std::size_t end = 0;
    if (!head(rest, end)) return false;
    std::string_view argument = trim(rest.substr(0, end));
    // A bracketed argument carries its assembly after the first comma, and only the part before
    // that is compared. An argument without brackets is compared as it stands.
    if (argument.size() >= 2 && argument.front() == '[' && argument.back() == ']') {
      argument = argument.substr(1, argument.size() - 2);
      std::size_t typeEnd = 0;
      if (!head(argument, typeEnd)) return false;
      argument = trim(argument.substr(0, typeEnd));
    }
    // Fails on a wrong type and on one argument too many; the return after the loop catches one
    // too few.
    if (expected == arguments.end() || argument != *expected) return false;
    ++expected;
    if (end == rest.size()) break;
    // Drops the argument together with the comma that ended it.
    rest.remove_prefix(end + 1);
  }
  return expected == arguments.end();
}

// One member or element. Nested objects are not held here: they live in the reader's table, and
// the value keeps only their id.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  std::uint8_t primitive = 0;
  std::int32_t id = 0;    // the object a reference points at
  std::int64_t bits = 0;  // a primitive's value; wider types keep their raw bytes
};

struct MemberType {
  std::uint8_t binary = 0;
  std::uint8_t primitive = 0;
};

// The shape of a class, stored once and shared by all its instances. When typed is set, types runs
// in step with members; otherwise it stays empty and each member is read as a record.
struct Layout {
  std::string name;
  std::vector<std::string> members;
  bool typed = false;
  std::vector<MemberType> types;
};

// One node of the graph. For a class, values runs in step with the member names of its layout; for
// an array it holds the elements in stream order; a string uses only text.
struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::size_t layout = 0;
  bool singleDimension = false;
  std::string text;
  std::vector<Value> values;
};

// Reads the whole object graph first, then looks for the map in it, so records may come in any
// order and refer forwards. Every length is checked against the bytes left, nesting is capped,
// and the number of stored values is bounded by the input's size (each value costs at least a
// byte, except for runs of nulls, which get a fixed allowance).
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes), valueBudget_(bytes.size() + kNullAllowance) {}

  std::optional<StringIntMap> read() {
    // References can only be checked once the whole graph is in, because a record may point at an
    // object that comes later.
    if (!readGraph() || !referencesResolve()) return std::nullopt;
    return toStringIntMap();
  }

 private:
  static constexpr int kMaxDepth = 64;
  static constexpr std::int32_t kMaxRank = 32;
  // A null run takes two or five bytes yet can claim up to two billion elements, so the input's
  // size alone can't bound it. An input of 100 bytes may store 100 + 65536 values in all.
  static constexpr std::size_t kNullAllowance = 1 << 16;

  // Can't wrap below zero, because each step forward is first checked against this count. New
  // reads must keep to that.
  std::size_t remaining() const { return bytes_.size() - pos_; }

  bool byte(std::uint8_t& v) {
    if (remaining() < 1) return false;
    v = bytes_[pos_++];
    return true;
  }

  // Gathers n little-endian bytes, at most eight, so 02 01 gives 258. On failure the position
  // stays where it was.
  bool raw(std::size_t n, std::uint64_t& v) {
    if (remaining() < n) return false;
    v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    return true;
  }

  bool int32(std::int32_t& v) {
    std::uint64_t u = 0;
    if (!raw(4, u)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
    return true;
  }

  bool skip(std::size_t n) {
    if (remaining() < n) return false;
    pos_ += n;
    return true;
  }

  bool textLength(std::size_t& length) {
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      // Four groups fill 28 bits, so the fifth may add only three more. That keeps the length
      // within 31 bits and also refuses a sixth byte.
      if (i == 4 && b > 0x07) return false;
      value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        length = value;
        // Checked here so that text can't allocate or read for a length the input doesn't hold.
        return length <= remaining();
      }
    }
    return false;
  }

  bool text(std::string& out) {
    std::size_t length = 0;
    if (!textLength(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool skipText() {
    std::size_t length = 0;
    return textLength(length) && skip(length);
  }

  static bool validPrimitive(std::uint8_t p) { return p >= primitive::kBoolean && p <= primitive::kUInt64 && p != 4; }

  bool readGraph() {
    std::uint8_t type = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!byte(type) || type != record::kSerializationHeader) return false;
    if (!int32(rootId_) || !int32(headerId) || !int32(major) || !int32(minor)) return false;
    if (major != 1 || minor != 0) return false;
    while (true) {
      if (!byte(type)) return false;
      // The end record stops the reading, and bytes after it are not looked at. This lets the
      // zeros pass with which Writer fills up its buffer.
      if (type == record::kMessageEnd) return true;
      if (type == record::kBinaryLibrary) {
        if (!readLibrary()) return false;
        continue;
      }
      std::int32_t id = 0;
      // The id is not needed here, since newObject has already entered the object in the table.
      if (!readObjectRecord(type, 0, id)) return false;
    }
  }

  bool readLibrary() {
    std::int32_t id = 0;
    // The library's name is skipped and only its id is kept. An id given twice is a fault, and
    // classes may name only ids that were read before them.
    return int32(id) && skipText() && libraries_.insert(id).second;
  }

  // A record that makes an object: a class instance, a string or an array.
  bool readObjectRecord(std::uint8_t type, int depth, std::int32_t& id) {
    switch (type) {
      case record::kClassWithId: {
        std::int32_t metadataId = 0;
        if (!int32(id) || !int32(metadataId)) return false;
        // The record borrows the layout of an earlier class, named by that object's id, and so
        // carries no names or types of its own. An id not yet seen can't be resolved later and
        // fails.
        const auto found = layoutById_.find(metadataId);
        if (found == layoutById_.end()) return false;
        return readClassBody(id, found->second, depth);
      }
      case record::kSystemClassWithMembers:
      case record::kClassWithMembers:
      case record::kSystemClassWithMembersAndTypes:
      case record::kClassWithMembersAndTypes: {
        Layout layout;
        if (!readClassInfo(layout, id)) return false;
        layout.typed = type == record::kSystemClassWithMembersAndTypes || type == record::kClassWithMembersAndTypes;
        if (layout.typed && !readMemberTypes(layout)) return false;
        // The library id stands after the type table, so it can't be read any earlier.
        if (type == record::kClassWithMembers || type == record::kClassWithMembersAndTypes) {
          std::int32_t library = 0;
          if (!int32(library) || !libraries_.contains(library)) return false;
        }
        // The layout is entered before the body is read, because a nested record may already reuse
        // it by this id.
        if (!layoutById_.emplace(id, layouts_.size()).second) return false;
        layouts_.push_back(std::move(layout));
        return readClassBody(id, layouts_.size() - 1, depth);
      }
      case record::kBinaryObjectString: {
        std::string value;
        std::size_t index = 0;
        if (!int32(id) || !text(value) || !newObject(id, Object::Kind::String, index)) return false;
        objects_[index].text = std::move(value);
        return true;
      }
      case record::kBinaryArray:
      case record::kArraySinglePrimitive:
      case record::kArraySingleObject:
      case record::kArraySingleString: return readArray(type, depth, id);
      // Nulls, references and typed primitives make no object; they are valid only as values and
      // are handled in readValue.
      default: return false;
    }
  }

  bool readClassInfo(Layout& layout, std::int32_t& id) {
    std::int32_t count = 0;
    if (!int32(id) || !text(layout.name) || !int32(count)) return false;
    // Every member name takes at least its length byte.
    if (count < 0 || static_cast<std::size_t>(count) > remaining()) return false;
    for (std::int32_t i = 0; i < count; ++i) {
      std::string member;
      if (!text(member)) return false;
      layout.members.push_back(std::move(member));
    }
    return true;
  }

  bool readMemberTypes(Layout& layout) {
    layout.types.resize(layout.members.size());
    // The stream holds the kind bytes of all members first and only then their further details, so
    // one combined loop would misread any class whose members have details.
    for (auto& type : layout.types) {
      if (!byte(type.binary) || type.binary > binary::kLast) return false;
    }
    for (auto& type : layout.types) {
      if (!readAdditionalInfo(type)) return false;
    }
    return true;
  }

  bool readAdditionalInfo(MemberType& type) {
    switch (type.binary) {
      case binary::kPrimitive:
      case binary::kPrimitiveArray: return byte(type.primitive) && validPrimitive(type.primitive);
      // Class names and library ids are read only to reach the next field. The objects' own
      // records say what they are.
      case binary::kSystemClass: return skipText();
      case binary::kClass: {
        std::int32_t library = 0;
        return skipText() && int32(library) && libraries_.contains(library);
      }
      default: return true;
    }
  }

  bool readClassBody(std::int32_t id, std::size_t layout, int depth) {
    std::size_t index = 0;
    // Entered before its members, so the table holds the parent ahead of its children. Work on it
    // goes through the index, because nested objects can make the table grow and move.
    if (!newObject(id, Object::Kind::Class, index)) return false;
    objects_[index].layout = layout;
    const std::size_t count = layouts_[layout].members.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copied: nested records may add layouts and move the vector.
      MemberType type{binary::kObject, 0};
      if (layouts_[layout].typed) type = layouts_[layout].types[i];
      Value value;
      // No null counter is passed, so a run of nulls is refused here. Each name thus gets exactly
      // one value, which member relies on when it uses a name's position as the index of the
      // value.
      const bool ok = type.binary == binary::kPrimitive ? readPrimitive(type.primitive, value)
                                                        : readValue(depth + 1, value, nullptr);
      if (!ok || !push(index, value)) return false;
    }
    return true;
  }
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of array record of the format

  // NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of array record of the format
  bool readArray(std::uint8_t type, int depth, std::int32_t& id) {
    MemberType element{binary::kObject, 0};
    std::int64_t count = 1;
    bool singleDimension = true;
    if (type == record::kBinaryArray) {
      std::uint8_t shape = 0;
      std::int32_t rank = 0;
      if (!int32(id) || !byte(shape) || shape > 5 || !int32(rank)) return false;
      if (rank < 1 || rank > kMaxRank) return false;
      for (std::int32_t r = 0; r < rank; ++r) {
        std::int32_t length = 0;
        if (!int32(length) || length < 0) return false;
        // Both factors are below 2^31, so the 64-bit product can't overflow before the check that
        // follows each step. A length of zero makes the whole count zero.
        count *= length;
        if (count > std::numeric_limits<std::int32_t>::max()) return false;
      }
      singleDimension = rank == 1;
      // Shapes from 3 up store a lower bound for each dimension. An array that doesn't start at
      // zero is still read, but it no longer counts as single-dimensional and so can't hold the
      // map's pairs.
      const bool hasLowerBounds = shape >= 3;
      for (std::int32_t r = 0; hasLowerBounds && r < rank; ++r) {
        std::int32_t lowerBound = 0;
        if (!int32(lowerBound)) return false;
        if (lowerBound != 0) singleDimension = false;
      }
      if (!byte(element.binary) || element.binary > binary::kLast || !readAdditionalInfo(element)) return false;
    } else {
      std::int32_t length = 0;
      if (!int32(id) || !int32(length) || length < 0) return false;
      count = length;
      if (type == record::kArraySinglePrimitive) {
        element.binary = binary::kPrimitive;
        if (!byte(element.primitive) || !validPrimitive(element.primitive)) return false;
      } else if (type == record::kArraySingleString) {
        element.binary = binary::kString;
      }
    }
    std::size_t index = 0;
    if (!newObject(id, Object::Kind::Array, index)) return false;
    objects_[index].singleDimension = singleDimension;
    return readElements(index, count, element, depth);
  }

  bool readElements(std::size_t index, std::int64_t count, MemberType element, int depth) {
    if (element.binary == binary::kPrimitive) {
      // Each primitive takes at least one byte, so a count beyond the bytes left is refused before
      // anything is stored.
      if (static_cast<std::uint64_t>(count) > remaining()) return false;
      for (std::int64_t i = 0; i < count; ++i) {
        Value value;
        if (!readPrimitive(element.primitive, value) || !push(index, value)) return false;
      }
      return true;
    }
    std::int64_t done = 0;
    while (done < count) {
      Value value;
      std::int32_t nulls = 0;
      if (!readValue(depth + 1, value, &nulls)) return false;
      // Zero means that one ordinary value was read. readValue refuses runs of length zero, so the
      // two cases can't be confused and the loop always moves forward.
      if (nulls == 0) {
        if (!push(index, value)) return false;
        ++done;
        continue;
      }
      // With five elements and two done, a run of three fits and a run of four is a fault. The
      // budget is checked before the first null is stored.
      if (nulls > count - done || static_cast<std::size_t>(nulls) > valueBudget_) return false;
      for (std::int32_t i = 0; i < nulls; ++i) {
        if (!push(index, Value{})) return false;
      }
      done += nulls;
    }
    return true;
  }

  // A member or element written as its own record. Runs of nulls are only allowed where the
  // caller can take them (array elements).
  bool readValue(int depth, Value& out, std::int32_t* nulls) {
    // Every nested record passes through here one level deeper, so this single test bounds the
    // recursion through classes and arrays.
    if (depth > kMaxDepth) return false;
    std::uint8_t type = 0;
    if (!byte(type)) return false;
    // Library records may stand in front of a value's own record and are taken in first.
    while (type == record::kBinaryLibrary) {
      if (!readLibrary() || !byte(type)) return false;
    }
    switch (type) {
      case record::kObjectNull: out = Value{}; return true;
      case record::kObjectNullMultiple256: {
        std::uint8_t count = 0;
        if (nulls == nullptr || !byte(count) || count == 0) return false;
        *nulls = count;
        return true;
      }
      case record::kObjectNullMultiple: {
        std::int32_t count = 0;
        if (nulls == nullptr || !int32(count) || count <= 0) return false;
        *nulls = count;
        return true;
      }
      case record::kMemberReference:
        out = Value{};
        out.kind = Value::Kind::Reference;
        // The id is only stored. Its target may come later in the stream, and referencesResolve
        // checks it at the end.
        return int32(out.id);
      case record::kMemberPrimitiveTyped: {
        std::uint8_t p = 0;
        return byte(p) && readPrimitive(p, out);
      }
      default: {
        out = Value{};
        out.kind = Value::Kind::Reference;
        // The nested object goes into the table, and its id turns this value into a reference, so
        // inline objects and referenced ones look the same afterwards.
        return readObjectRecord(type, depth, out.id);
      }
    }
  }

  bool readPrimitive(std::uint8_t type, Value& out) {
    out = Value{};
    out.kind = Value::Kind::Primitive;
    out.primitive = type;
    std::uint64_t u = 0;
    switch (type) {
      case primitive::kBoolean:
      case primitive::kByte:
      case primitive::kSByte:
        if (!raw(1, u)) return false;
        break;
      case primitive::kInt16:
      case primitive::kUInt16:
        if (!raw(2, u)) return false;
        break;
      case primitive::kInt32:
        if (!raw(4, u)) return false;
        // Widened with its sign, so FF FF FF FF is kept as -1. The map takes its numbers only from
        // this type; the other widths aren't sign-extended.
        out.bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return true;
      case primitive::kUInt32:
      case primitive::kSingle:
        if (!raw(4, u)) return false;
        break;
      case primitive::kInt64:
      case primitive::kUInt64:
      case primitive::kDouble:
      case primitive::kTimeSpan:
      case primitive::kDateTime:
        if (!raw(8, u)) return false;
        break;
      case primitive::kChar: {
        // One character in UTF-8: its lead byte tells how many bytes follow.
        std::uint8_t lead = 0;
        if (!byte(lead)) return false;
        std::size_t more = 0;
        if (lead < 0x80) {
          more = 0;
        } else if ((lead & 0xE0) == 0xC0) {
          more = 1;
        } else if ((lead & 0xF0) == 0xE0) {
          more = 2;
        } else if ((lead & 0xF8) == 0xF0) {
          more = 3;
        } else {
          return false;
        }
        u = lead;
        return skip(more);
      }
      // A decimal is stored as text with a length in front. Its digits are passed over, since the
      // map has no use for them.
      case primitive::kDecimal: return skipText();
      default: return false;
    }
    out.bits = static_cast<std::int64_t>(u);
    return true;
  }

  bool newObject(std::int32_t id, Object::Kind kind, std::size_t& index) {
    // Zero is not a valid id and an id may be used only once, but negative ids are accepted, as
    // the pairs carry them.
    if (id == 0 || !objectIndex_.emplace(id, objects_.size()).second) return false;
    index = objects_.size();
    objects_.emplace_back();
    objects_.back().kind = kind;
    return true;
  }

  // Every stored value goes through here, so the budget bounds the memory for the graph's values
  // as a whole, not for each array on its own.
  bool push(std::size_t index, const Value& value) {
    if (valueBudget_ == 0) return false;
    --valueBudget_;
    objects_[index].values.push_back(value);
    return true;
  }

  bool referencesResolve() const {
    for (const auto& object : objects_) {
      for (const auto& value : object.values) {
        if (value.kind == Value::Kind::Reference && !objectIndex_.contains(value.id)) return false;
      }
    }
    return true;
  }

  // Null for a value that is no reference, for an unknown id and for an object of another kind, so
  // callers need just one test before they use the result.
  const Object* target(const Value& value, Object::Kind kind) const {
    if (value.kind != Value::Kind::Reference) return nullptr;
    const auto found = objectIndex_.find(value.id);
    if (found == objectIndex_.end()) return nullptr;
    const Object& object = objects_[found->second];
    return object.kind == kind ? &object : nullptr;
  }

  // Only for class objects. The search goes by name, so the order of the members in the stream
  // doesn't matter.
  const Value* member(const Object& object, std::string_view name) const {
    const auto& members = layouts_[object.layout].members;
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i] == name) return &object.values[i];
    }
    return nullptr;
  }

  static bool isInt32(const Value* value) {
    return value != nullptr && value->kind == Value::Kind::Primitive && value->primitive == primitive::kInt32;
  }

  // Follows the map's fixed shape, one typed hop at a time (map, pair array, pair, key), so no
  // walk over the graph happens and a reference cycle can never be followed.
  std::optional<StringIntMap> toStringIntMap() const {
    // The root id is wrapped as a reference so that it passes the same lookup and kind check as
    // any other.
    Value rootRef;
    rootRef.kind = Value::Kind::Reference;
    rootRef.id = rootId_;
    const Object* root = target(rootRef, Object::Kind::Class);
    if (root == nullptr) return std::nullopt;
    if (!isGenericOf(layouts_[root->layout].name, kDictionaryName, {kStringName, kInt32Name})) return std::nullopt;

    const Value* version = member(*root, "Version");
    const Value* hashSize = member(*root, "HashSize");
    const Value* comparer = member(*root, "Comparer");
    if (!isInt32(version) || !isInt32(hashSize) || hashSize->bits < 0) return std::nullopt;
    // The comparer has to be a class object, but its type name is not compared.
    if (comparer == nullptr || target(*comparer, Object::Kind::Class) == nullptr) return std::nullopt;

    StringIntMap map;
    map.version = static_cast<std::int32_t>(version->bits);
    map.hashSize = static_cast<std::int32_t>(hashSize->bits);
    // A map without buckets never held a key, whatever pairs the stream carries.
    if (map.hashSize == 0) return map;

    // Asked for only now, because the writer leaves this member out of an empty map.
    const Value* pairsRef = member(*root, "KeyValuePairs");
    if (pairsRef == nullptr) return std::nullopt;
    const Object* pairs = target(*pairsRef, Object::Kind::Array);
    if (pairs == nullptr || !pairs->singleDimension) return std::nullopt;

    // The views point into the texts of the object table, which no longer changes at this stage.
    std::unordered_set<std::string_view> seen;
    map.entries.reserve(pairs->values.size());
    for (const Value& element : pairs->values) {
      const Object* pair = target(element, Object::Kind::Class);
      if (pair == nullptr) return std::nullopt;
      if (!isGenericOf(layouts_[pair->layout].name, kPairName, {kStringName, kInt32Name})) return std::nullopt;
      const Value* keyRef = member(*pair, "key");
      const Value* value = member(*pair, "value");
      if (keyRef == nullptr || !isInt32(value)) return std::nullopt;
      const Object* key = target(*keyRef, Object::Kind::String);
      // A repeated key refuses the whole map instead of letting one of the two values win.
      if (key == nullptr || !seen.insert(key->text).second) return std::nullopt;
      map.entries.emplace_back(key->text, static_cast<std::int32_t>(value->bits));
    }
    return map;
  }

  // A view only: the caller's bytes must stay alive while the reader works.
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::size_t valueBudget_;
  std::int32_t rootId_ = 0;
  std::unordered_set<std::int32_t> libraries_;
  std::vector<Layout> layouts_;
  // Leads from the id of a defining class object to its index in layouts_. Objects that borrow a
  // layout are not entered here.
  std::unordered_map<std::int32_t, std::size_t> layoutById_;
  std::vector<Object> objects_;
  std::unordered_map<std::int32_t, std::size_t> objectIndex_;
};

}  // namespace

// Replays the dictionary's growth without storing anything. No keys need 0 buckets, one to three
// need 3, the fourth raises it to 7 and the eighth to 17, because growth comes only when a key is
// added to a full table.
std::int32_t bucketCountAfterAdds(std::size_t distinctKeys) {
  std::int32_t buckets = 0;
  std::size_t count = 0;
  for (; count < distinctKeys; ++count) {
    if (buckets == 0) {
      buckets = getPrime(0);
    } else if (count == static_cast<std::size_t>(buckets)) {
      const std::int32_t grown = expandPrime(buckets);
      if (grown == buckets) break;
      buckets = grown;
    }
  }
  return buckets;
}

// Entries a=1, b=2, a=3 are written as a=3, b=2 with version 3 and hash size 3: a later value
// overwrites the earlier one in its first place.
std::vector<std::uint8_t> writeStringIntMap(const StringIntEntries& entries) {
  StringIntEntries map;
  // The views refer to the keys in entries, which stay put during the call, and not to the copies
  // in map.
  std::unordered_map<std::string_view, std::size_t> where;
  map.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    const auto [found, added] = where.emplace(key, map.size());
    if (added) {
      map.emplace_back(key, value);
    } else {
      map[found->second].second = value;
    }
  }
  // Every assignment counts as a modification, overwrites included.
  const auto version = static_cast<std::int32_t>(entries.size());
  const std::int32_t hashSize = bucketCountAfterAdds(map.size());
  // The pairs are only written once the map has buckets.
  const bool withPairs = !map.empty();

  Writer w;
  // The header names the root object, a header id of -1 and format version 1.0, the only version
  // that readGraph accepts.
  w.byte(record::kSerializationHeader);
  w.int32(kMapId);
  w.int32(-1);
  w.int32(1);
  w.int32(0);

  w.byte(record::kSystemClassWithMembersAndTypes);
  w.int32(kMapId);
  w.text(dictionaryType());
  // The count must match the names below, the kind bytes, the details and the values; an empty map
  // leaves out the fourth member in each of these places.
  w.int32(withPairs ? 4 : 3);
  w.text("Version");
  w.text("Comparer");
  w.text("HashSize");
  if (withPairs) w.text("KeyValuePairs");
  // All kind bytes come first, then the details in the same order, as readMemberTypes expects
  // them.
  w.byte(binary::kPrimitive);
  w.byte(binary::kSystemClass);
  w.byte(binary::kPrimitive);
  if (withPairs) w.byte(binary::kSystemClass);
  w.byte(primitive::kInt32);
  w.text(comparerType());
  w.byte(primitive::kInt32);
  if (withPairs) w.text(pairType() + "[]");
  // The values follow in the order of the names. Primitives go out bare, while the comparer and
  // the pair array are references to records written further down.
  w.int32(version);
  w.byte(record::kMemberReference);
  w.int32(kComparerId);
  w.int32(hashSize);
  if (withPairs) {
    w.byte(record::kMemberReference);
    w.int32(kPairsId);
  }

  w.byte(record::kSystemClassWithMembersAndTypes);
  w.int32(kComparerId);
  w.text(comparerType());
  // With no members, the comparer needs neither types nor values after this.
  w.int32(0);

  if (withPairs) {
    w.byte(record::kBinaryArray);
    w.int32(kPairsId);
    w.byte(0);  // single-dimensional, zero-based
    w.int32(1);
    w.int32(static_cast<std::int32_t>(map.size()));
    w.byte(binary::kSystemClass);
    w.text(pairType());
    std::int32_t nextId = kPairsId + 1;
    // The first pair gets -4 and its key 5, the next pair -6 and its key 7. Later pairs name -4 as
    // the source of their layout.
    const std::int32_t firstPairId = -nextId;
    for (std::size_t i = 0; i < map.size(); ++i) {
      const std::int32_t pairId = -nextId++;
      const std::int32_t keyId = nextId++;
      // Only the first pair spells out its type and members; the others borrow them, which keeps
      // the stream short.
      if (i == 0) {
        w.byte(record::kSystemClassWithMembersAndTypes);
        w.int32(pairId);
        w.text(pairType());
        w.int32(2);
        w.text("key");
        w.text("value");
        w.byte(binary::kString);
        w.byte(binary::kPrimitive);
        w.byte(primitive::kInt32);
      } else {
        w.byte(record::kClassWithId);
        w.int32(pairId);
        w.int32(firstPairId);
      }
      // The key is a nested string record in the place of the first member, and the value follows
      // as a bare integer because its type is already declared.
      w.byte(record::kBinaryObjectString);
      w.int32(keyId);
      w.text(map[i].first);
      w.int32(map[i].second);
    }
  }
  w.byte(record::kMessageEnd);
  return w.takeBuffer();
}

std::optional<StringIntMap> readStringIntMap(std::span<const std::uint8_t> bytes) { return Reader(bytes).read(); }

std::string serializeStringIntMap(const StringIntEntries& entries) {
  // Encodes the whole buffer, with the zeros after the end record included.
  return base64::encode(writeStringIntMap(entries));
}

std::optional<StringIntEntries> deserializeStringIntMap(const std::string& base64) {
  const auto bytes = base64::decode(base64);
  if (!bytes) return std::nullopt;
  auto map = readStringIntMap(*bytes);
  if (!map) return std::nullopt;
  // Version and hash size are dropped here, since writing works them out again. An empty map gives
  // an empty list, which differs from the nullopt of a fault.
  return std::move(map->entries);
}

}  // namespace tv::nrbf
