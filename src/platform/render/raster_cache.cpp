#include "platform/render/raster_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

constexpr std::size_t kBudgetScreens = 3;
constexpr std::size_t kBudgetCeiling = 20u << 20;
// Rasters under this share of the budget are dropped only when the larger ones are gone.
constexpr std::size_t kSmallShare = 32;

}  // namespace

RasterCache::~RasterCache() {
  for (Entry& e : entries_) cairo_surface_destroy(e.surface);
}

std::size_t RasterCache::budgetForScreen(int w, int h) {
  const std::size_t screen = static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
  return std::min(kBudgetScreens * screen, kBudgetCeiling);
}

Point RasterCache::rasterScale(SvgAsset& asset, double sx, double sy) {
  const double d = asset.detail();
  return {sx * d, sy * d};
}

RasterCache::Key RasterCache::keyOf(const SvgAsset& asset, Point scale) {
  return {asset.path(), std::lround(scale.x * 1000), std::lround(scale.y * 1000)};
}

bool RasterCache::holds(SvgAsset& asset, double sx, double sy) const {
  return index_.count(keyOf(asset, rasterScale(asset, sx, sy))) != 0;
}

std::size_t RasterCache::bytesFor(SvgAsset& asset, Point scale) {
  const auto [pw, ph] = asset.rasterSize(scale.x, scale.y);
  if (pw <= 0) return 0;
  return static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw)) * static_cast<std::size_t>(ph);
}

cairo_surface_t* RasterCache::add(Key key, SvgAsset& asset, Point scale, std::size_t bytes, bool expected) {
  cairo_surface_t* surface = asset.rasterise(scale.x, scale.y);
  if (!surface) return nullptr;
  ++made_;
  if (expected) {
    entries_.push_back(Entry{key, surface, bytes, 0, lookAhead_});
    index_.emplace(std::move(key), std::prev(entries_.end()));
  } else {
    entries_.push_front(Entry{key, surface, bytes, frame_, 0});
    index_.emplace(std::move(key), entries_.begin());
  }
  bytes_ += bytes;
  return surface;
}

cairo_surface_t* RasterCache::raster(SvgAsset& asset, double sx, double sy) {
  const Point scale = rasterScale(asset, sx, sy);
  Key key = keyOf(asset, scale);
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->frame = frame_;
    return it->second->surface;
  }
  const std::size_t bytes = bytesFor(asset, scale);
  if (bytes == 0) return nullptr;
  makeRoom(bytes);  // first, so the old pixels are gone before the new ones are drawn
  return add(std::move(key), asset, scale, bytes, false);
}

bool RasterCache::prefetch(SvgAsset& asset, double sx, double sy) {
  const Point scale = rasterScale(asset, sx, sy);
  Key key = keyOf(asset, scale);
  if (auto it = index_.find(key); it != index_.end()) {
    it->second->lookAhead = lookAhead_;  // still expected: later rasters made ahead spare it
    return false;
  }
  const std::size_t bytes = bytesFor(asset, scale);
  if (bytes == 0 || !makeRoomAhead(bytes)) return false;
  return add(std::move(key), asset, scale, bytes, true) != nullptr;
}

void RasterCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  makeRoom(0);
}

void RasterCache::makeRoom(std::size_t incoming) {
  dropUntilRoom(incoming, [&](const Entry& e) { return e.frame != frame_; });
}

bool RasterCache::makeRoomAhead(std::size_t incoming) {
  auto spare = [&](const Entry& e) { return e.frame != frame_ && e.lookAhead != lookAhead_; };
  std::size_t freeable = 0;
  for (const Entry& e : entries_)
    if (spare(e)) freeable += e.bytes;
  if (bytes_ + incoming > budget_ + freeable) return false;
  dropUntilRoom(incoming, spare);
  return true;
}

// Least recently drawn first, but the large before the small: a small raster frees little
// room and costs as much to draw again as a large one (an arrow takes half a millisecond,
// a whole room ten times that for a hundred times the pixels).
void RasterCache::dropUntilRoom(std::size_t incoming, const std::function<bool(const Entry&)>& mayGo) {
  const std::size_t small = budget_ / kSmallShare;
  for (const bool smallToo : {false, true})
    for (auto it = entries_.end(); it != entries_.begin() && bytes_ + incoming > budget_;) {
      const auto at = std::prev(it);
      if (mayGo(*at) && (smallToo || at->bytes >= small)) {
        drop(at);
      } else {
        it = at;
      }
    }
}

void RasterCache::drop(std::list<Entry>::iterator entry) {
  cairo_surface_destroy(entry->surface);
  bytes_ -= entry->bytes;
  index_.erase(entry->key);
  entries_.erase(entry);
}

}  // namespace platform
