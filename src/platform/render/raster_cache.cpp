#include "platform/render/raster_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::size_t kBudgetScreens = 3;

}  // namespace

RasterCache::~RasterCache() {
  for (Entry& e : entries_) cairo_surface_destroy(e.surface);
}

std::size_t RasterCache::budgetForScreen(int w, int h) {
  return kBudgetScreens * static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
}

RasterCache::Key RasterCache::keyOf(const SvgAsset& asset, double sx, double sy) {
  return {asset.path(), std::lround(sx * 1000), std::lround(sy * 1000)};
}

bool RasterCache::holds(const SvgAsset& asset, double sx, double sy) const {
  return index_.count(keyOf(asset, sx, sy)) != 0;
}

cairo_surface_t* RasterCache::raster(SvgAsset& asset, double sx, double sy) {
  Key key = keyOf(asset, sx, sy);
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->frame = frame_;
    return it->second->surface;
  }
  const auto [pw, ph] = asset.rasterSize(sx, sy);
  if (pw <= 0) return nullptr;
  // Room first, so the old pixels are gone before the new ones are drawn.
  const std::size_t size =
      static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw)) * static_cast<std::size_t>(ph);
  makeRoom(size);
  cairo_surface_t* surface = asset.rasterise(sx, sy);
  if (!surface) return nullptr;
  ++made_;
  entries_.push_front(Entry{key, surface, size, frame_});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += size;
  return surface;
}

void RasterCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  makeRoom(0);
}

void RasterCache::makeRoom(std::size_t incoming) {
  while (bytes_ + incoming > budget_ && !entries_.empty() && entries_.back().frame != frame_) {
    Entry& oldest = entries_.back();
    cairo_surface_destroy(oldest.surface);
    bytes_ -= oldest.bytes;
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace platform
