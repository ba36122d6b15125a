// The browser decodes and draws pictures itself (canvas_renderer); here only their size
// is read, for layout and hit testing.
#include <optional>

#include "platform/core/log.h"
#include "platform/core/text_file.h"
#include "platform/display/svg_size.h"
#include "platform/render/svg_asset.h"

namespace platform {

bool SvgAsset::load() {
  if (tried_) return width_ > 0;
  tried_ = true;
  const std::optional<std::string> text = readTextFile(path_);
  if (!text) {
    logWarning("cannot load picture " + path_ + ": no such file");
    return false;
  }
  const auto size = readSvgSize(*text);
  if (!size) {
    logWarning("cannot load picture " + path_ + ": not an SVG with a size in pixels");
    return false;
  }
  width_ = size->width;
  height_ = size->height;
  detail_ = size->detail;
  // Only what a picture declares: the browser's pixels are not read back to find out.
  declaredOpaque_ = opaque_ = size->opaque;
  return true;
}

double SvgAsset::width() { return load() ? width_ : 0; }
double SvgAsset::height() { return load() ? height_ : 0; }
double SvgAsset::detail() { return load() ? detail_ : 1; }

std::shared_ptr<SvgAsset> SvgLibrary::get(const std::string& relativePath) {
  auto& slot = assets_[relativePath];
  if (!slot) slot = std::make_shared<SvgAsset>(root_ + "/" + relativePath);
  return slot;
}

}  // namespace platform
