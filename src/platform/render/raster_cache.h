#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/render/packed_rasters.h"
#include "platform/render/svg_asset.h"

namespace platform {

// Rasters of pictures kept within a byte budget: when a new one would pass it, those drawn
// least recently go first, the current frame's last (they have been drawn already, and a
// frame needing more than the budget still draws whole). What is dropped stays packed
// (PackedRasters) within a budget of its own, and is unpacked when it is drawn again.
class RasterCache {
 public:
  struct Budget {
    std::size_t rasters;  // pixels held ready to draw
    std::size_t packed;   // packed rasters
  };
  explicit RasterCache(Budget budget) : budget_(budget.rasters), packed_(budget.packed) {}
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // For a w x h device: one screen of pixels ready, which holds what lies beneath the clock
  // (a clock tick paints only there), and one and a half packed, which hold the pictures of
  // the next taps and of the rooms one and two walks away, a room packing to a thirtieth of
  // its pixels. A whole frame over more than is ready (a close-up with its pieces and the
  // bar comes to 1.9 screens) unpacks the rest, a millisecond a screen. Never more than
  // 20 MiB in all.
  static Budget budgetForScreen(int w, int h);
  // The scale a picture's raster is made at for a device scale: that times its detail.
  static Point rasterScale(SvgAsset& asset, double sx, double sy);

  // Rasters asked for from now on belong to a new frame.
  void beginFrame() {
    ++frame_;
    shownOut_.clear();
  }
  // The picture for a device scale (sx, sy), unpacked or rasterised now when not held, at
  // that scale times the picture's detail; null when it cannot be drawn. The surface stays
  // valid until the next call: paint it at once.
  cairo_surface_t* raster(SvgAsset& asset, double sx, double sy);
  bool holds(SvgAsset& asset, double sx, double sy) const;  // held ready, not packed
  bool holdsPacked(SvgAsset& asset, double sx, double sy) const;
  // A new look ahead, for what the last frame showed: what the screen shows (held ready,
  // or drawn by the last frame and dropped) is wanted most, and what only earlier looks
  // ahead wanted gives way to anything this one wants.
  void beginLookAhead();
  // Marks a picture packed already as wanted by this look ahead at `rank`, its place in
  // the list of upcoming pictures (nearest 0): it gives way only to nearer ones and to what
  // the screen shows. False when it is not packed.
  bool wantAhead(SvgAsset& asset, double sx, double sy, int rank);
  // Rasterises and packs a picture ahead of need at `rank`, making room among what is
  // wanted less. True when it did work; false when the picture is held already, or cannot
  // be drawn, or this look ahead has filled the packed budget.
  bool prefetch(SvgAsset& asset, double sx, double sy, int rank);
  // Whether what the screen showed has pushed out pictures this look ahead packed (a
  // close-up opened and shut before the next look ahead): a new look ahead over the same
  // list ranks what the screen shows now, and what it showed only for a moment gives way.
  bool lookAheadPushedOut() const { return packed_.pushedOut() != pushedOutSeen_; }
  // Packs one held raster that is not packed yet, so that dropping it later costs no
  // packing on a tap's time; false when there is none.
  bool packAhead();

  void setBudget(Budget budget);
  Budget budget() const { return {budget_, packed_.budget()}; }
  std::size_t bytes() const { return bytes_; }  // of the rasters held ready
  std::size_t count() const { return entries_.size(); }
  std::uint64_t made() const { return made_; }  // rasters made or unpacked so far
  const PackedRasters& packed() const { return packed_; }

 private:
  using Key = RasterKey;
  struct Entry {
    Key key;
    cairo_surface_t* surface;
    std::size_t bytes;
    std::uint64_t frame;     // the last frame that drew it
    bool packTried = false;  // packAhead has been at it
  };
  static Key keyOf(SvgAsset& asset, double sx, double sy);
  static std::size_t bytesFor(SvgAsset& asset, Point rasterScale);  // 0: it cannot be drawn
  // Drops rasters until `incoming` more bytes fit: those of earlier frames first, least
  // recent first and the large before the small, then what this frame has drawn.
  void makeRoom(std::size_t incoming);
  void drop(std::list<Entry>::iterator entry);  // packing it first if need be

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
  bool aheadFull_ = false;           // this look ahead found the packed budget full
  std::uint64_t pushedOutSeen_ = 0;  // the packed rasters' pushedOut() as last seen
  std::vector<Key> shownOut_;        // what this frame drew and then had to drop
  std::list<Entry> entries_;       // most recently used first
  std::map<Key, std::list<Entry>::iterator> index_;
  PackedRasters packed_;
};

}  // namespace platform
