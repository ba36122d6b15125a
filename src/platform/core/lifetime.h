#pragma once
#include <memory>

namespace platform {

// Something that can outlive the object it acts on (a timer, a tween) holds a Watch on the
// object's Lifetime. Once the object is discarded the watch reads expired, so the work is
// dropped instead of touching a dead or departed object.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<char> watch() const { return token_; }
  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

using Watch = std::weak_ptr<char>;

inline bool expired(const Watch& w) { return w.expired(); }

}  // namespace platform
