#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/display/geometry.h"
#include "platform/render/svg_asset.h"

namespace platform {

// Rasters of pictures kept within a byte budget: when a new one would pass it, those drawn
// least recently go first. Rasters used in the current frame are never dropped, so a
// screen that needs more than the budget still draws whole, and the cache shrinks back
// once later frames no longer use them.
class RasterCache {
 public:
  explicit RasterCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Three screens of pixels for a w x h device, and never more than 20 MiB: a room kept
  // under an open close-up with its pieces and the bar, so that closing it draws at once,
  // or a room and what is drawn ahead of the next tap.
  static std::size_t budgetForScreen(int w, int h);
  // The scale a picture's raster is made at for a device scale: that times its detail.
  static Point rasterScale(SvgAsset& asset, double sx, double sy);

  // Rasters asked for from now on belong to a new frame.
  void beginFrame() { ++frame_; }
  // The picture for a device scale (sx, sy), rasterised now when not held, at that scale
  // times the picture's detail; null when it cannot be drawn. The surface stays valid
  // until the next frame begins.
  cairo_surface_t* raster(SvgAsset& asset, double sx, double sy);
  bool holds(SvgAsset& asset, double sx, double sy) const;
  // Rasters made ahead of need from now on belong to a new look ahead; the older ones may
  // give way to them.
  void beginLookAhead() { ++lookAhead_; }
  // Rasterises a picture ahead of need when the budget has room for it, making room from
  // rasters neither in the current frame nor made ahead in this look ahead. It is then the
  // first to go when a frame needs room. True when it made one; one already held is kept
  // for this look ahead.
  bool prefetch(SvgAsset& asset, double sx, double sy);

  void setBudget(std::size_t bytes);
  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  std::uint64_t made() const { return made_; }  // rasters made so far

 private:
  using Key = std::tuple<std::string, long, long>;  // path, raster scale x 1000
  struct Entry {
    Key key;
    cairo_surface_t* surface;
    std::size_t bytes;
    std::uint64_t frame;      // the last frame that drew it
    std::uint64_t lookAhead;  // the look ahead that made it, or 0
  };
  static Key keyOf(const SvgAsset& asset, Point rasterScale);
  static std::size_t bytesFor(SvgAsset& asset, Point rasterScale);  // 0: it cannot be drawn
  // Rasterises and keeps a picture: most recent first, or last when only expected.
  cairo_surface_t* add(Key key, SvgAsset& asset, Point rasterScale, std::size_t bytes, bool expected);
  // Drops rasters of earlier frames until `incoming` more bytes fit (dropUntilRoom).
  void makeRoom(std::size_t incoming);
  // The same for a raster made ahead, sparing this look ahead's; false (dropping nothing)
  // when that cannot make enough room.
  bool makeRoomAhead(std::size_t incoming);
  // Drops what `mayGo` allows, least recent first and the large before the small.
  void dropUntilRoom(std::size_t incoming, const std::function<bool(const Entry&)>& mayGo);
  void drop(std::list<Entry>::iterator entry);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
  std::uint64_t lookAhead_ = 1;
  std::list<Entry> entries_;  // most recently used first
  std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace platform
