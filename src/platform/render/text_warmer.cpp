/*
 * Walks the picture folder once for SVG files that contain text, then lays out one picture's texts
 * per call of step, so the caller can spread the work over idle moments.
 */
#include "platform/render/text_warmer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/render/svg_asset.h"

namespace platform {

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void TextWarmer::listPictures() {
  listed_ = true;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(root_, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".svg" && readAll(it->path()).find("<text") != std::string::npos)
      pictures_.push_back(it->path().string());
  std::sort(pictures_.begin(), pictures_.end());  // the same order on every run
}

// The first call only lists the pictures and returns true. next_ moves on before a picture is laid
// out, so each is tried once until the scale changes.
bool TextWarmer::step(double sx, double sy) {
  if (!listed_) {
    listPictures();
    return true;
  }
  if (sx != sx_ || sy != sy_) {
    sx_ = sx;
    sy_ = sy;
    next_ = 0;
  }
  if (next_ >= pictures_.size()) return false;
  SvgAsset(pictures_[next_++]).layOutTexts(sx, sy);
  return true;
}

}  // namespace platform
