#pragma once
#include <string>
#include <vector>

namespace platform {

// Lays out ahead of need the texts of every picture that has some. Pango sets up a font
// for each face, size and transform the first time it meets them, about 2 ms each, and
// a close-up label or the instruction page meets several at once: done while nothing else
// is due, that time stays off the tap that first shows them. Each picture's texts are laid
// out at the device scale (SvgAsset::layOutTexts); another scale starts over.
class TextWarmer {
 public:
  explicit TextWarmer(std::string picturesRoot) : root_(std::move(picturesRoot)) {}

  // Warms one more picture at device scale (sx, sy); false when all are warm at it.
  bool step(double sx, double sy);
  const std::vector<std::string>& pictures() const { return pictures_; }  // those with text

 private:
  void listPictures();

  std::string root_;
  bool listed_ = false;
  std::vector<std::string> pictures_;
  std::size_t next_ = 0;
  double sx_ = 0, sy_ = 0;
};

}  // namespace platform
