#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _RsvgHandle RsvgHandle;

namespace platform {

// One SVG picture. Its size is read the first time it is needed, from the root element's
// declaration when it has a plain one. The parsed document is not kept (it can outweigh
// the picture's pixels), so each rasterisation parses the file again. Keeping rasters is
// the raster cache's business. A picture that fails to parse is reported once and then
// has no size and no raster.
class SvgAsset {
 public:
  explicit SvgAsset(std::string path) : path_(std::move(path)) {}
  SvgAsset(const SvgAsset&) = delete;
  SvgAsset& operator=(const SvgAsset&) = delete;

  const std::string& path() const { return path_; }
  bool load();   // its size: false (and a logged reason, once) when the file is unreadable or not an SVG
  bool check();  // parses it all: false (and a logged reason) when it cannot be drawn
  double width();
  double height();
  double detail();  // the share of the device resolution its raster needs (see SvgSize)
  // Whether it paints every pixel of its rectangle fully: declared so, or shown so by its
  // last raster.
  bool opaque() { return load() && opaque_; }
  // The pixel size of its raster at scale (sx, sy); 0 x 0 when it cannot be drawn.
  std::pair<int, int> rasterSize(double sx, double sy);
  // A new raster of the picture at scale (sx, sy), owned by the caller; null when the
  // picture cannot be loaded or has no size.
  cairo_surface_t* rasterise(double sx, double sy);
  // The same raster drawn `rows` rows at a time into a strip, each band handed to `take`
  // (its pixels, at the raster's stride, and how many rows it has) before the next is drawn;
  // false, taking nothing, when the picture cannot be drawn.
  bool rasteriseInBands(double sx, double sy, int rows,
                        const std::function<void(const unsigned char* pixels, int rows)>& take);

 private:
  std::string path_;
  bool tried_ = false, loaded_ = false;
  double width_ = 0, height_ = 0, detail_ = 1;
  bool declaredOpaque_ = false, opaque_ = false;
  void markBroken();
  RsvgHandle* parsed();  // null (and marked broken) when it cannot be parsed
  // Draws it into `target` at scale (sx, sy), its raster's row `fromRow` at the target's top.
  void render(RsvgHandle* handle, cairo_surface_t* target, double sx, double sy, int fromRow);
};

class SvgLibrary {
 public:
  explicit SvgLibrary(std::string root) : root_(std::move(root)) {}
  std::shared_ptr<SvgAsset> get(const std::string& relativePath);
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::map<std::string, std::shared_ptr<SvgAsset>> assets_;
};

}  // namespace platform
