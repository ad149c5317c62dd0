/*
 * Implements the row transfers of the skin: a scalar and an SSE2/AVX2 alpha blend, key-colour
 * copies and alpha edits, each over n packed pixels in memory order. The vector row loops take
 * blocks of four or eight pixels and finish the remainder one pixel at a time, or under an AVX2
 * mask, with the same rule. blendForm picks one BlendForm once per process from the processor's
 * features, and rowFunction hands out the row routine for a RowMode.
 */
#include "skin/bitmap/zel_pixel_rows.h"

#include <cstring>

#include "platform/os/cpu_features.h"

#if defined(__SSE2__)
#include <immintrin.h>
// Wider forms are compiled for their instruction set only and chosen at run time.
#define ZEL_AVX2 __attribute__((target("avx2")))
#endif

namespace zel {

namespace {

constexpr Pixel kAlphaMask = 0xFF000000u;

// Scalar copy of the vector lane rule for builds and tail pixels without SIMD, alpha channel
// included: a 128, s 200, d 100 gives (12800 + 25600) >> 8 = 150.
Pixel blendChannelsVector(Pixel src, Pixel dst) {
    const std::uint32_t a = src >> 24;
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::int32_t s = std::int32_t((src >> shift) & 0xFF);
        const std::int32_t d = std::int32_t((dst >> shift) & 0xFF);
        // The 16-bit lane arithmetic wraps, but a*(s-d) + 256*d = a*s + (256-a)*d never leaves
        // 0..65280, so the exact value is what the lanes hold.
        const std::uint16_t lane = std::uint16_t(std::int32_t(a) * (s - d) + 256 * d);
        out |= Pixel(lane >> 8) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes: (a*(s-d) + (d << 8)) >> 8 per lane.
inline __m128i blendLanes(__m128i s16, __m128i d16) {
    // Shuffle 0xFF repeats word 3, each pixel's alpha, across that pixel's four words, in both
    // halves.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    // Only the low 16 bits of the product survive, which is enough because the full sum after
    // adding d << 8 fits 16 bits.
    const __m128i product = _mm_mullo_epi16(_mm_sub_epi16(s16, d16), a);
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_slli_epi16(d16, 8)), 8);
}

// Eight pixels at once without widening. The exact lane value (a*(s-d) + 256*d) >> 8 lies in 0..255
// and equals (high byte of a*(s-d) + d) mod 256, so the products only need their low 16 bits and
// the destination is added back bytewise at the end. Blue and red are multiplied in the even
// bytes' lanes, green and alpha in the odd bytes'. Alpha 255 is taken as 256, for which the
// formula returns the source exactly; alpha 0 returns the destination.
ZEL_AVX2 inline __m256i blendEightAvx2(__m256i s, __m256i d) {
    const __m256i evenBytes = _mm256_set1_epi32(0x00FF00FF);
    const __m256i alphaToLanes = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,  //
                                                  3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    __m256i a = _mm256_shuffle_epi8(s, alphaToLanes);
    // Equal lanes compare to -1, and subtracting -1 turns 255 into 256.
    a = _mm256_sub_epi16(a, _mm256_cmpeq_epi16(a, _mm256_set1_epi16(255)));

    const __m256i evenDiff = _mm256_sub_epi16(_mm256_and_si256(s, evenBytes), _mm256_and_si256(d, evenBytes));
    // Shifting the 16-bit lanes right by 8 brings green and alpha down to the low bytes.
    const __m256i oddDiff = _mm256_sub_epi16(_mm256_srli_epi16(s, 8), _mm256_srli_epi16(d, 8));
    // The logical shift puts each product's high byte in the low byte: s 100, d 200, a 128 gives
    // -12800, low 16 bits 0xCE00, byte 206.
    const __m256i even = _mm256_srli_epi16(_mm256_mullo_epi16(evenDiff, a), 8);
    const __m256i odd = _mm256_andnot_si256(evenBytes, _mm256_mullo_epi16(oddDiff, a));
    // Bytewise addition wraps mod 256: 206 + 200 gives 150, the exact (128*(-100) + 51200) >> 8.
    return _mm256_add_epi8(_mm256_or_si256(even, odd), d);
}
#endif

}  // namespace

// a 128, s 200, d 100 gives (25600 + 12700) >> 8 = 149 where the vector rule gives 150, and alpha
// here is set to 255 rather than blended, so the forms may differ by one per colour channel and in
// alpha.
Pixel blendPixelPlain(Pixel src, Pixel dst) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    Pixel out = kAlphaMask;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xFF;
        const std::uint32_t d = (dst >> shift) & 0xFF;
        out |= ((s * a + d * (255 - a)) >> 8) << shift;
    }
    return out;
}

void blendRowPlain(const Pixel* src, Pixel* dst, int n) {
    for (int i = 0; i < n; ++i) dst[i] = blendPixelPlain(src[i], dst[i]);
}

Pixel blendPixelVector(Pixel src, Pixel dst) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The pixel is widened to four 16-bit lanes; packus narrows back, and as every lane is already
    // 0..255 the saturation changes nothing.
    const __m128i s16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(src)), zero);
    const __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst)), zero);
    return Pixel(_mm_cvtsi128_si32(_mm_packus_epi16(blendLanes(s16, d16), zero)));
#else
    return blendChannelsVector(src, dst);
#endif
}

void blendRowVector(const Pixel* src, Pixel* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(int(kAlphaMask));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        // movemask gives one bit per byte, so 0xFFFF means all four pixels have alpha 0 and the
        // destination stays as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        // Alpha 0 needs no mask: the lane formula gives the destination back exactly.
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = blendLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i blended = _mm_packus_epi16(low, high);
        // Opaque lanes take the source directly, since the lane formula with a 255 gives (255*s +
        // d) >> 8, e.g. 254 for s 255, d 0.
        const __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    // Remaining pixels follow the same rules one by one: alpha 255 copies, 0 leaves dst, others
    // blend.
    for (; i < n; ++i) {
        const std::uint32_t a = src[i] >> 24;
        if (a == 255)
            dst[i] = src[i];
        else if (a != 0)
            dst[i] = blendChannelsVector(src[i], dst[i]);
    }
}

#if defined(__SSE2__)
ZEL_AVX2 void blendRowVectorAvx2(const Pixel* src, Pixel* dst, int n) {
    const __m256i alphaMask = _mm256_set1_epi32(int(kAlphaMask));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // testz is true when no alpha bit is set in any of the eight, testc when every alpha bit
        // is set, that is all alphas 255.
        if (_mm256_testz_si256(s, alphaMask)) continue;
        if (_mm256_testc_si256(s, alphaMask)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), blendEightAvx2(s, d));
    }
    if (i < n) {
        // The masked pixels are neither read nor written.
        const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), tail);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), tail);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), tail, blendEightAvx2(s, d));
    }
}
#else
// Without SSE2 at build time this falls back to blendRowVector, which then runs only its scalar
// loop.
void blendRowVectorAvx2(const Pixel* src, Pixel* dst, int n) { blendRowVector(src, dst, n); }
#endif

const BlendForm kPlainBlend{blendPixelPlain, blendRowPlain};
const BlendForm kVectorBlend{blendPixelVector, blendRowVector};
const BlendForm kVectorBlendAvx2{blendPixelVector, blendRowVectorAvx2};

const BlendForm& blendForm() {
    // A function-local static is initialised once, on the first call, even with concurrent
    // callers; later calls return the same form.
    static const BlendForm& chosen = []() -> const BlendForm& {
        const auto& cpu = plat::cpuFeatures();
        // Without the mmx flag the plain form is used; otherwise AVX2 decides between the eight-
        // and four-pixel rows.
        if (!cpu.mmx) return kPlainBlend;
        return cpu.avx2 ? kVectorBlendAvx2 : kVectorBlend;
    }();
    return chosen;
}

void copyRow(const Pixel* src, Pixel* dst, int n) {
    // memmove allows overlapping rows; n zero or negative writes nothing.
    if (src == dst || n <= 0) return;
    std::memmove(dst, src, std::size_t(n) * sizeof(Pixel));
}

void keyCopyRow(const Pixel* src, Pixel* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(int(kKeyColor));
    const __m128i alphaMask = _mm_set1_epi32(int(kAlphaMask));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Only the colour bits are compared, so a key colour matches whatever its alpha.
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(s, rgbMask), key);
        const int keyBits = _mm_movemask_epi8(isKey);
        if (keyBits == 0xFFFF) continue;
        const __m128i opaque = _mm_or_si128(s, alphaMask);
        __m128i out = opaque;
        if (keyBits != 0) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            // Key lanes keep the destination read back from dst, so the store rewrites them
            // unchanged.
            out = _mm_or_si128(_mm_and_si128(isKey, d), _mm_andnot_si128(isKey, opaque));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < n; ++i)
        if (!isKeyPixel(src[i])) dst[i] = src[i] | kAlphaMask;
}

void keyedAlphaRow(const Pixel* src, const Pixel* alpha, Pixel* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(int(kKeyColor));
    const __m128i alphaMask = _mm_set1_epi32(int(kAlphaMask));
    for (; i + 4 <= n; i += 4) {
        const __m128i rgb = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), rgbMask);
        const __m128i isKey = _mm_cmpeq_epi32(rgb, key);
        // Key lanes get alpha 0; the others take the top byte of the alpha row, and every lane
        // keeps the source colour.
        const __m128i a = _mm_andnot_si128(isKey, _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + i)), alphaMask));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(rgb, a));
    }
#endif
    for (; i < n; ++i) {
        const Pixel rgb = src[i] & 0x00FFFFFFu;
        dst[i] = rgb == kKeyColor ? rgb : rgb | (alpha[i] & kAlphaMask);
    }
}

void fillRow(Pixel* dst, int n, Pixel value) {
    for (int i = 0; i < n; ++i) dst[i] = value;
}

void setAlphaRow(Pixel* dst, int n, std::uint8_t alpha) {
    const Pixel a = Pixel(alpha) << 24;
    for (int i = 0; i < n; ++i) dst[i] = (dst[i] & 0x00FFFFFFu) | a;
}

void clearColorAlphaRow(Pixel* dst, int n, Pixel color) {
    const Pixel rgb = color & 0x00FFFFFFu;
    // The colour's own alpha is ignored; matching pixels keep their colour and get alpha 0, e.g.
    // 0xFF123456 becomes 0x00123456.
    for (int i = 0; i < n; ++i)
        if ((dst[i] & 0x00FFFFFFu) == rgb) dst[i] = rgb;
}

RowFn rowFunction(RowMode mode) {
    switch (mode) {
        // Copy, and any value outside the enumeration, falls through to copyRow.
        case RowMode::AlphaBlend: return blendForm().row;
        case RowMode::KeyTransparent: return keyCopyRow;
        case RowMode::Copy: break;
    }
    return copyRow;
}

}  // namespace zel
