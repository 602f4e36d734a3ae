// UTF-8 decoding with replacement of malformed sequences.
#include "platform/utf8.h"

namespace korvel {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Sequence length announced by a lead byte and the bits it contributes; zero
// length for bytes that cannot start a sequence (continuations, 0xF8..0xFF).
struct Lead {
  int length;
  char32_t bits;
};

Lead ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte};
  if ((byte & 0xE0) == 0xC0) return {2, static_cast<char32_t>(byte & 0x1F)};
  if ((byte & 0xF0) == 0xE0) return {3, static_cast<char32_t>(byte & 0x0F)};
  if ((byte & 0xF8) == 0xF0) return {4, static_cast<char32_t>(byte & 0x07)};
  return {0, 0};
}

// The smallest code point each length may encode; anything below is overlong.
constexpr char32_t kMinimumForLength[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t DecodeNextCodepoint(std::string_view text, std::size_t& pos) {
  const auto lead = ReadLead(static_cast<unsigned char>(text[pos]));
  const std::size_t start = pos;
  ++pos;
  if (lead.length == 0) return kReplacementCharacter;
  if (text.size() - start < static_cast<std::size_t>(lead.length)) return kReplacementCharacter;
  char32_t codepoint = lead.bits;
  for (int i = 1; i < lead.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[start + i]);
    if (!IsContinuation(byte)) return kReplacementCharacter;
    codepoint = (codepoint << 6) | (byte & 0x3F);
  }
  const bool overlong = codepoint < kMinimumForLength[lead.length];
  const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
  if (overlong || surrogate || codepoint > 0x10FFFF) return kReplacementCharacter;
  pos = start + lead.length;
  return codepoint;
}

}  // namespace korvel
