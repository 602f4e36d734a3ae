// UTF-8 decoding for text output: malformed bytes become U+FFFD, never a fault.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvel {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point starting at text[pos] and moves pos past it. An
// invalid sequence (bad lead byte, missing continuation, overlong form,
// surrogate, beyond U+10FFFF) yields U+FFFD and consumes only its lead byte,
// so the following valid characters still decode. pos must be < text.size().
char32_t DecodeNextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace korvel
