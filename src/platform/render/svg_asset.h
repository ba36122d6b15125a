#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _RsvgHandle RsvgHandle;

namespace platform {

// One SVG picture. It is parsed the first time its size or pixels are needed and
// rasterised once per scale; both are kept for the rest of the run.
class SvgAsset {
 public:
  explicit SvgAsset(std::string path) : path_(std::move(path)) {}
  ~SvgAsset();
  SvgAsset(const SvgAsset&) = delete;
  SvgAsset& operator=(const SvgAsset&) = delete;

  const std::string& path() const { return path_; }
  bool load();  // false (and a logged reason) when the file is missing or not an SVG
  double width();
  double height();
  // The picture drawn at scale (sx, sy), or null when it cannot be loaded.
  cairo_surface_t* raster(double sx, double sy);

 private:
  std::string path_;
  RsvgHandle* handle_ = nullptr;
  bool tried_ = false;
  double width_ = 0, height_ = 0;
  std::map<std::pair<int, int>, cairo_surface_t*> rasters_;  // key: scale x 1000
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
