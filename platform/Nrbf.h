#pragma once
// The MS-NRBF binary object format, for the one value the save record keeps in it: a
// Dictionary<string, int>, carried as Base64 text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tv::nrbf {

using StringIntEntries = std::vector<std::pair<std::string, std::int32_t>>;

// What a Dictionary<string, int> stream holds besides its pairs.
struct StringIntMap {
  std::int32_t version = 0;   // modification count
  std::int32_t hashSize = 0;  // bucket count, 0 for a map that never held a key
  StringIntEntries entries;   // in enumeration order
};

// The writer's whole buffer: the stream of a fresh Dictionary<string, int> that had the entries
// assigned in order (a repeated key overwrites the value and keeps its first place), followed by
// the zero bytes up to the buffer's capacity.
std::vector<std::uint8_t> writeStringIntMap(const StringIntEntries& entries);

// Reads one object graph up to its MessageEnd record; whatever follows is ignored. Empty when
// the bytes are malformed or truncated or the root object is not a Dictionary<string, int>.
std::optional<StringIntMap> readStringIntMap(std::span<const std::uint8_t> bytes);

// Base64 text of writeStringIntMap.
std::string serializeStringIntMap(const StringIntEntries& entries);

// Empty when the text is not Base64 or readStringIntMap rejects the bytes.
std::optional<StringIntEntries> deserializeStringIntMap(const std::string& base64);

// The bucket count the map settles on after this many distinct keys were added to a
// fresh map: 3 buckets on the first add, then the next table prime past double the count each
// time the buckets are full.
std::int32_t bucketCountAfterAdds(std::size_t distinctKeys);

}  // namespace tv::nrbf
