#include "byte_search.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define VERSANA_X86_SIMD 1
#endif

#include "text1251.h"

namespace versana {
namespace {

// Every byte whose lower-case form (or itself, when case counts) is `c`.
std::vector<unsigned char> Matching(unsigned char c, bool ignoreCase,
                                    const std::array<unsigned char, 256>& lower) {
  if (!ignoreCase) return {c};
  std::vector<unsigned char> bytes;
  for (int b = 0; b < 256; ++b) {
    if (lower[b] == c) {
      bytes.push_back(static_cast<unsigned char>(b));
    }
  }
  return bytes;
}

#if VERSANA_X86_SIMD
const bool kHasAvx2 = __builtin_cpu_supports("avx2");

// 32 starting places at a time: a bit for every place whose first and last
// byte both fit. The loops hold no call, so the vectors stay in registers.
__attribute__((target("avx2"))) const char* NextCandidatesAvx2(
    const char* p, const char* lastStart, std::size_t m, const unsigned char bytes[4],
    unsigned& mask) {
  const __m256i f0 = _mm256_set1_epi8(static_cast<char>(bytes[0]));
  const __m256i f1 = _mm256_set1_epi8(static_cast<char>(bytes[1]));
  const __m256i l0 = _mm256_set1_epi8(static_cast<char>(bytes[2]));
  const __m256i l1 = _mm256_set1_epi8(static_cast<char>(bytes[3]));
  for (; p + 32 <= lastStart + 1; p += 32) {
    const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i tail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + m - 1));
    const __m256i hit = _mm256_and_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(head, f0), _mm256_cmpeq_epi8(head, f1)),
        _mm256_or_si256(_mm256_cmpeq_epi8(tail, l0), _mm256_cmpeq_epi8(tail, l1)));
    mask = static_cast<unsigned>(_mm256_movemask_epi8(hit));
    if (mask != 0) return p;
  }
  mask = 0;
  return p;
}

// The same with 16 places at a time (SSE2, present on every x86-64).
const char* NextCandidatesSse2(const char* p, const char* lastStart, std::size_t m,
                               const unsigned char bytes[4], unsigned& mask) {
  const __m128i f0 = _mm_set1_epi8(static_cast<char>(bytes[0]));
  const __m128i f1 = _mm_set1_epi8(static_cast<char>(bytes[1]));
  const __m128i l0 = _mm_set1_epi8(static_cast<char>(bytes[2]));
  const __m128i l1 = _mm_set1_epi8(static_cast<char>(bytes[3]));
  for (; p + 16 <= lastStart + 1; p += 16) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
    const __m128i hit =
        _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(head, f0), _mm_cmpeq_epi8(head, f1)),
                      _mm_or_si128(_mm_cmpeq_epi8(tail, l0), _mm_cmpeq_epi8(tail, l1)));
    mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return p;
  }
  mask = 0;
  return p;
}
#endif

}  // namespace

BytePattern::BytePattern(const std::string& pattern, bool ignoreCase,
                         const std::array<unsigned char, 256>* lower)
    : pattern_(pattern), ignoreCase_(ignoreCase), lower_(lower ? lower : &LowerTable1251()) {
  if (pattern_.empty()) return;
  first_ = Matching(static_cast<unsigned char>(pattern_.front()), ignoreCase, *lower_);
  last_ = Matching(static_cast<unsigned char>(pattern_.back()), ignoreCase, *lower_);
}

bool BytePattern::MatchesAt(const char* at) const {
  const std::size_t m = pattern_.size();
  if (ignoreCase_) {
    const auto& lower = *lower_;
    for (std::size_t i = 0; i < m; ++i) {
      if (lower[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>(pattern_[i])) {
        return false;
      }
    }
    return true;
  }
  // Words are short: a plain loop beats a call to memcmp.
  for (std::size_t i = 0; i < m; ++i) {
    if (at[i] != pattern_[i]) return false;
  }
  return true;
}

const char* BytePattern::FindScalar(const char* from, const char* to) const {
  const std::size_t m = pattern_.size();
  for (const char* p = from; p + m <= to; ++p) {
    if (MatchesAt(p)) return p;
  }
  return nullptr;
}

const char* BytePattern::FindIn(const char* from, const char* to) const {
  const std::size_t m = pattern_.size();
  if (m == 0 || first_.empty() || last_.empty() || from >= to ||
      static_cast<std::size_t>(to - from) < m) {
    return nullptr;
  }
#if VERSANA_X86_SIMD
  if (first_.size() <= 2 && last_.size() <= 2) {
    const unsigned char bytes[4] = {first_.front(), first_.back(), last_.front(), last_.back()};
    const char* lastStart = to - m;  // the last place a match can begin
    const char* p = from;
    for (;;) {
      unsigned mask = 0;
      const int width = kHasAvx2 && lastStart + 1 - p >= 32 ? 32 : 16;
      p = width == 32 ? NextCandidatesAvx2(p, lastStart, m, bytes, mask)
                      : NextCandidatesSse2(p, lastStart, m, bytes, mask);
      if (mask == 0) {
        // Fewer than a block's places are left (the AVX2 scan may leave
        // up to 31, which the SSE2 one then takes in part).
        if (width == 32) continue;
        break;
      }
      for (; mask != 0; mask &= mask - 1) {
        const char* at = p + __builtin_ctz(mask);
        if (MatchesAt(at)) return at;
      }
      p += width;
    }
    if (p <= lastStart && lastStart + 1 - from >= 16) {
      // The last places: one more block ending at the last place, without
      // the places already looked at.
      const char* q = lastStart - 15;
      unsigned mask = 0;
      NextCandidatesSse2(q, lastStart, m, bytes, mask);
      mask &= ~((1u << (p - q)) - 1u);
      for (; mask != 0; mask &= mask - 1) {
        const char* at = q + __builtin_ctz(mask);
        if (MatchesAt(at)) return at;
      }
      return nullptr;
    }
    return FindScalar(p, to);
  }
#endif
  return FindScalar(from, to);
}

}  // namespace versana
