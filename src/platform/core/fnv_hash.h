#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

// FNV-1a, 64 bits: a digest of what a frame or a list rests on, to tell cheaply whether it
// changed. Not for anything an adversary chooses.
class FnvHash {
 public:
  FnvHash& mix(std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) byte(static_cast<unsigned char>(v & 0xff));
    return *this;
  }
  FnvHash& mix(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(bits);
  }
  FnvHash& mix(const void* p) { return mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  FnvHash& mix(std::string_view s) {
    for (const char c : s) byte(static_cast<unsigned char>(c));
    return mix(static_cast<std::uint64_t>(s.size()));  // "ab" + "c" differs from "a" + "bc"
  }
  std::uint64_t value() const { return h_; }

 private:
  void byte(unsigned char b) { h_ = (h_ ^ b) * 0x100000001b3ull; }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace platform
