#include "platform/render/raster_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

// Rasters held ready and packed, in screens of the window's pixels, and their ceiling.
constexpr double kReadyScreens = 1;
constexpr double kPackedScreens = 1.5;
constexpr std::size_t kBudgetCeiling = 20u << 20;
// Rasters under this share of the budget are dropped only when earlier frames' larger
// ones are gone.
constexpr std::size_t kSmallShare = 32;

}  // namespace

RasterCache::~RasterCache() {
  for (Entry& e : entries_) cairo_surface_destroy(e.surface);
}

RasterCache::Budget RasterCache::budgetForScreen(int w, int h) {
  const double screen = static_cast<double>(std::max(w, 1)) * static_cast<double>(std::max(h, 1)) * 4;
  const double shrink = std::min(1.0, kBudgetCeiling / (screen * (kReadyScreens + kPackedScreens)));
  return {static_cast<std::size_t>(screen * kReadyScreens * shrink),
          static_cast<std::size_t>(screen * kPackedScreens * shrink)};
}

Point RasterCache::rasterScale(SvgAsset& asset, double sx, double sy) {
  const double d = asset.detail();
  return {sx * d, sy * d};
}

RasterCache::Key RasterCache::keyOf(SvgAsset& asset, double sx, double sy) {
  const Point scale = rasterScale(asset, sx, sy);
  return {asset.path(), std::lround(scale.x * 1000), std::lround(scale.y * 1000)};
}

bool RasterCache::holds(SvgAsset& asset, double sx, double sy) const {
  return index_.count(keyOf(asset, sx, sy)) != 0;
}

bool RasterCache::holdsPacked(SvgAsset& asset, double sx, double sy) const {
  return packed_.holds(keyOf(asset, sx, sy));
}

std::size_t RasterCache::bytesFor(SvgAsset& asset, Point scale) {
  const auto [pw, ph] = asset.rasterSize(scale.x, scale.y);
  if (pw <= 0) return 0;
  return static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw)) * static_cast<std::size_t>(ph);
}

cairo_surface_t* RasterCache::raster(SvgAsset& asset, double sx, double sy) {
  Key key = keyOf(asset, sx, sy);
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->frame = frame_;
    return it->second->surface;
  }
  const Point scale = rasterScale(asset, sx, sy);
  const std::size_t bytes = bytesFor(asset, scale);
  if (bytes == 0) return nullptr;
  makeRoom(bytes);  // first, so the old pixels are gone before the new ones are drawn
  cairo_surface_t* surface = packed_.unpack(key);
  if (surface)
    packed_.mark(key, PackedRasters::kShown);
  else
    surface = asset.rasterise(scale.x, scale.y);
  if (!surface) return nullptr;
  ++made_;
  entries_.push_front(Entry{key, surface, bytes, frame_});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += bytes;
  return surface;
}

void RasterCache::beginLookAhead() {
  packed_.beginLookAhead();
  for (const Entry& e : entries_) packed_.mark(e.key, PackedRasters::kShown);
  for (const Key& key : shownOut_) packed_.mark(key, PackedRasters::kShown);
  aheadFull_ = false;
  pushedOutSeen_ = packed_.pushedOut();
}

bool RasterCache::wantAhead(SvgAsset& asset, double sx, double sy, int rank) {
  return packed_.mark(keyOf(asset, sx, sy), rank);
}

bool RasterCache::prefetch(SvgAsset& asset, double sx, double sy, int rank) {
  const Key key = keyOf(asset, sx, sy);
  if (index_.count(key) || packed_.mark(key, rank) || aheadFull_) return false;
  const Point scale = rasterScale(asset, sx, sy);
  const auto [pw, ph] = asset.rasterSize(scale.x, scale.y);
  if (pw <= 0) return false;
  // Drawn a band at a time: what the screen holds stays, and no second screen of pixels
  // is needed for a moment.
  PackedRasters::Bands bands(CAIRO_FORMAT_ARGB32, pw, ph, packed_.budget());
  if (!asset.rasteriseInBands(scale.x, scale.y, PackedRasters::Bands::kRows,
                              [&](const unsigned char* pixels, int rows) { bands.add(pixels, rows); }))
    return false;
  if (!packed_.keep(key, bands, rank)) aheadFull_ = true;
  return true;
}

bool RasterCache::packAhead() {
  for (Entry& e : entries_) {
    if (e.packTried) continue;
    e.packTried = true;
    if (packed_.holds(e.key)) continue;
    packed_.keep(e.key, e.surface, PackedRasters::kShown);
    return true;
  }
  return false;
}

void RasterCache::setBudget(Budget budget) {
  budget_ = budget.rasters;
  packed_.setBudget(budget.packed);
  makeRoom(0);
}

// Least recently drawn first, but the large before the small: a small raster frees little
// room and costs as much to draw again as a large one (an arrow takes half a millisecond,
// a whole room ten times that for a hundred times the pixels). What this frame has drawn
// goes last, unpacked again by the next frame: a frame over two whole-screen pictures, a
// close-up fading out over its room, holds no more than the budget.
void RasterCache::makeRoom(std::size_t incoming) {
  const std::size_t small = budget_ / kSmallShare;
  // Pass 0: earlier frames' large rasters; 1: all of earlier frames'; 2: anything.
  const auto mayGo = [&](const Entry& e, int pass) {
    return pass == 2 || (e.frame != frame_ && (pass == 1 || e.bytes >= small));
  };
  for (int pass = 0; pass < 3; ++pass)
    for (auto it = entries_.end(); it != entries_.begin() && bytes_ + incoming > budget_;) {
      const auto at = std::prev(it);
      if (mayGo(*at, pass)) {
        drop(at);
      } else {
        it = at;
      }
    }
}

void RasterCache::drop(std::list<Entry>::iterator entry) {
  // At once, when packAhead has not been at it.
  packed_.keep(entry->key, entry->surface, PackedRasters::kShown);
  if (entry->frame == frame_) shownOut_.push_back(entry->key);
  cairo_surface_destroy(entry->surface);
  bytes_ -= entry->bytes;
  index_.erase(entry->key);
  entries_.erase(entry);
}

}  // namespace platform
