// The canvas row conversions: plain loops, and eight pixels a step on AVX2.
//
// A pixel of blue-green-red bytes is 3 bytes wide, so the compiler's own
// vectorisation of these loops shuffles bytes one register at a time and
// runs at a third of the speed of a copy. The AVX2 steps below take 24 bytes
// as one 32-byte load, move each group of four pixels into its own 128-bit
// half (the byte shuffle works within halves) and shuffle once: a row then
// converts about as fast as it is copied.
#include "platform/pixel_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KORVEL_AVX2_ROWS 1
#endif

namespace korvel {

namespace portable {

void BgrRowToPixels(const std::uint8_t* __restrict bgr, ColorRef* __restrict pixels, int count) {
  for (int i = 0; i < count; ++i) {
    pixels[i] = static_cast<ColorRef>(bgr[3 * i + 2]) | static_cast<ColorRef>(bgr[3 * i + 1]) << 8 |
                static_cast<ColorRef>(bgr[3 * i]) << 16;
  }
}

void PlaneRowToBgr(const std::int32_t* __restrict blue, const std::int32_t* __restrict green,
                   const std::int32_t* __restrict red, std::uint8_t* __restrict bgr, int count) {
  for (int i = 0; i < count; ++i) {
    bgr[3 * i] = static_cast<std::uint8_t>(blue[i] & 0xff);
    bgr[3 * i + 1] = static_cast<std::uint8_t>(green[i] & 0xff);
    bgr[3 * i + 2] = static_cast<std::uint8_t>(red[i] & 0xff);
  }
}

void BgrRowToPlanes(const std::uint8_t* __restrict bgr, std::int32_t* __restrict blue,
                    std::int32_t* __restrict green, std::int32_t* __restrict red, int count) {
  for (int i = 0; i < count; ++i) {
    blue[i] = bgr[3 * i];
    green[i] = bgr[3 * i + 1];
    red[i] = bgr[3 * i + 2];
  }
}

}  // namespace portable

// Each pixel is one 32-bit word, so the compiler vectorises this loop as it
// stands.
void PlaneRowToPixels(const std::int32_t* __restrict blue, const std::int32_t* __restrict green,
                      const std::int32_t* __restrict red, ColorRef* __restrict pixels, int count) {
  for (int i = 0; i < count; ++i) {
    pixels[i] = (static_cast<ColorRef>(red[i]) & 0xff) |
                (static_cast<ColorRef>(green[i]) & 0xff) << 8 |
                (static_cast<ColorRef>(blue[i]) & 0xff) << 16;
  }
}

#ifdef KORVEL_AVX2_ROWS
namespace {

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has;
}

// A step reads or writes the 32 bytes from 3 * i: the 24 of its eight pixels
// and 8 more, which lie within the row while i + 11 <= count. The pixels left
// over go through the plain loop.
constexpr int kStep = 8;
constexpr int kStepReach = 11;

// Pixels 0..3 of the 32 bytes in the low half, pixels 4..7 in the high half.
__attribute__((target("avx2"))) __m256i SplitIntoHalves(__m256i bytes) {
  return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6));
}

// The low 8 bits of eight channel values, one in each 32-bit word.
__attribute__((target("avx2"))) __m256i LowBytes(const std::int32_t* values) {
  return _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(values)),
                          _mm256_set1_epi32(0xff));
}

// Eight bytes widened to eight channel values.
__attribute__((target("avx2"))) void StoreWidened(std::int32_t* values, __m128i bytes) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(values), _mm256_cvtepu8_epi32(bytes));
}

__attribute__((target("avx2"))) void BgrRowToPixelsAvx2(const std::uint8_t* bgr, ColorRef* pixels,
                                                        int count) {
  // Within each half: blue, green, red of four pixels to red, green, blue, 0.
  const __m256i toPixels = _mm256_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1, 2,
                                            1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  int i = 0;
  for (; i + kStepReach <= count; i += kStep) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bgr + 3 * i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                        _mm256_shuffle_epi8(SplitIntoHalves(bytes), toPixels));
  }
  portable::BgrRowToPixels(bgr + 3 * i, pixels + i, count - i);
}

__attribute__((target("avx2"))) void PlaneRowToBgrAvx2(const std::int32_t* blue,
                                                       const std::int32_t* green,
                                                       const std::int32_t* red, std::uint8_t* bgr,
                                                       int count) {
  // Within each half: four blue-green-red-0 words to 12 packed bytes.
  const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0,
                                        1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  // The two halves' 12 bytes side by side.
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  int i = 0;
  for (; i + kStepReach <= count; i += kStep) {
    const __m256i words = _mm256_or_si256(
        LowBytes(blue + i), _mm256_or_si256(_mm256_slli_epi32(LowBytes(green + i), 8),
                                            _mm256_slli_epi32(LowBytes(red + i), 16)));
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(words, pack), join);
    // Its last 8 bytes are zero, and the next step or the plain loop writes them.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bgr + 3 * i), packed);
  }
  portable::PlaneRowToBgr(blue + i, green + i, red + i, bgr + 3 * i, count - i);
}

__attribute__((target("avx2"))) void BgrRowToPlanesAvx2(const std::uint8_t* bgr, std::int32_t* blue,
                                                        std::int32_t* green, std::int32_t* red,
                                                        int count) {
  // Within each half: the blue bytes of four pixels, then the green, then the red.
  const __m256i sort = _mm256_setr_epi8(0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11, -1, -1, -1, -1, 0, 3,
                                        6, 9, 1, 4, 7, 10, 2, 5, 8, 11, -1, -1, -1, -1);
  // Eight blue bytes, eight green, eight red.
  const __m256i gather = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int i = 0;
  for (; i + kStepReach <= count; i += kStep) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bgr + 3 * i));
    const __m256i channels =
        _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(SplitIntoHalves(bytes), sort), gather);
    const __m128i blueAndGreen = _mm256_castsi256_si128(channels);
    StoreWidened(blue + i, blueAndGreen);
    StoreWidened(green + i, _mm_srli_si128(blueAndGreen, 8));
    StoreWidened(red + i, _mm256_extracti128_si256(channels, 1));
  }
  portable::BgrRowToPlanes(bgr + 3 * i, blue + i, green + i, red + i, count - i);
}

}  // namespace
#endif

void BgrRowToPixels(const std::uint8_t* bgr, ColorRef* pixels, int count) {
#ifdef KORVEL_AVX2_ROWS
  if (HasAvx2()) return BgrRowToPixelsAvx2(bgr, pixels, count);
#endif
  portable::BgrRowToPixels(bgr, pixels, count);
}

void PlaneRowToBgr(const std::int32_t* blue, const std::int32_t* green, const std::int32_t* red,
                   std::uint8_t* bgr, int count) {
#ifdef KORVEL_AVX2_ROWS
  if (HasAvx2()) return PlaneRowToBgrAvx2(blue, green, red, bgr, count);
#endif
  portable::PlaneRowToBgr(blue, green, red, bgr, count);
}

void BgrRowToPlanes(const std::uint8_t* bgr, std::int32_t* blue, std::int32_t* green,
                    std::int32_t* red, int count) {
#ifdef KORVEL_AVX2_ROWS
  if (HasAvx2()) return BgrRowToPlanesAvx2(bgr, blue, green, red, count);
#endif
  portable::BgrRowToPlanes(bgr, blue, green, red, count);
}

}  // namespace korvel
