// The sizes a HEIF file's picture data will decode to, checked against the
// sizes its header declares before the library is given the file: the
// library allocates what the HEVC stream or a grid's or overlay's canvas
// asks for, so a damaged file that declares a small picture could otherwise
// take gigabytes and minutes to decode.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korvel {

// Why the picture's data may not be decoded, in the words of the loader's
// other size refusals; empty when it may (or when the file's boxes cannot be
// read, which the library then refuses with its own reason).
std::string HeifCodedSizeRefusal(std::span<const std::uint8_t> file);

}  // namespace korvel
