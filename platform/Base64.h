#pragma once
// Base64 with the standard alphabet and "=" padding, on one line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv::base64 {

std::string encode(std::span<const std::uint8_t> bytes);

// Strict: the length must be a multiple of four, padding may only close the text, and the
// unused bits of the last group must be zero. Whitespace counts as bad input.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace tv::base64
