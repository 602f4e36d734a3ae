// PNG and PPM encoding of the surface, written atomically.
#include "platform/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxStoredBlock = 65535;

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void PutBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(std::span(out).subspan(typeStart)));
}

Result<bool> CheckSurface(const Surface& surface) {
  if (surface.width <= 0 || surface.height <= 0) {
    return Result<bool>::Fail("cannot write an image of an empty surface");
  }
  if (surface.pixels.size() != static_cast<std::size_t>(surface.width) * surface.height) {
    return Result<bool>::Fail("surface holds " + std::to_string(surface.pixels.size()) +
                              " pixels, not " + std::to_string(surface.width) + " x " +
                              std::to_string(surface.height));
  }
  return Result<bool>::Ok(true);
}

void PutRgb(Bytes& out, ColorRef color) {
  out.push_back(static_cast<std::uint8_t>(RedOf(color)));
  out.push_back(static_cast<std::uint8_t>(GreenOf(color)));
  out.push_back(static_cast<std::uint8_t>(BlueOf(color)));
}

// Each row is preceded by filter type 0 (none).
Bytes RawScanlines(const Surface& surface) {
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(surface.width * 3 + 1) * surface.height);
  for (int y = 0; y < surface.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < surface.width; ++x) PutRgb(raw, surface.At(x, y));
  }
  return raw;
}

// A zlib stream of stored deflate blocks: header 78 01 (deflate, 32 KiB
// window, check bits), blocks of at most 65535 bytes, then the Adler-32.
Bytes StoredZlib(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  std::size_t offset = 0;
  do {
    const std::size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.insert(out.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                           static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
    out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
    offset += length;
  } while (offset < raw.size());
  PutBigEndian32(out, Adler32(raw));
  return out;
}

Bytes HeaderChunk(const Surface& surface) {
  Bytes header;
  PutBigEndian32(header, static_cast<std::uint32_t>(surface.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(surface.height));
  // bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace
  header.insert(header.end(), {8, 2, 0, 0, 0});
  return header;
}

Result<bool> WriteFileAtomically(const std::string& path, const Bytes& bytes) {
  const std::string temporary = path + ".partial";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return Result<bool>::Fail("cannot create " + temporary);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::remove(temporary.c_str());
    return Result<bool>::Fail("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return Result<bool>::Fail("cannot replace " + path);
  }
  return Result<bool>::Ok(true);
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : bytes) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

Result<std::vector<std::uint8_t>> EncodePng(const Surface& surface) {
  const auto valid = CheckSurface(surface);
  if (!valid) return Result<Bytes>::Fail(valid.error());
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", HeaderChunk(surface));
  PutChunk(png, "IDAT", StoredZlib(RawScanlines(surface)));
  PutChunk(png, "IEND", {});
  return Result<Bytes>::Ok(std::move(png));
}

Result<bool> WritePng(const Surface& surface, const std::string& path) {
  auto png = EncodePng(surface);
  if (!png) return Result<bool>::Fail(png.error());
  return WriteFileAtomically(path, png.value());
}

Result<bool> WritePpm(const Surface& surface, const std::string& path) {
  const auto valid = CheckSurface(surface);
  if (!valid) return valid;
  const std::string header =
      "P6\n" + std::to_string(surface.width) + " " + std::to_string(surface.height) + "\n255\n";
  Bytes ppm(header.begin(), header.end());
  ppm.reserve(ppm.size() + surface.pixels.size() * 3);
  for (ColorRef color : surface.pixels) PutRgb(ppm, color);
  return WriteFileAtomically(path, ppm);
}

}  // namespace korvel
