#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

using RasterKey = std::tuple<std::string, long, long>;  // picture path, raster scale x 1000

// Rasters kept compressed within a byte budget. The pictures are flat shapes and gradients
// that run top to bottom, so a room's raster packs to a thirtieth of its pixels or less,
// and unpacking a whole screen takes about a millisecond where rasterising it again takes
// five or more.
//
// What goes first to make room is what is wanted least: anything the current look ahead
// has not asked for, the least recently used first; then the look ahead's own from the
// furthest in its order; what the screen shows last of all. Packed in the look ahead's
// order, its nearest pictures are its oldest: by age alone they would be the first to go.
//
// The packed bytes lie side by side in one block of the budget's size, closed up when a
// new one does not fit after the last: kept as separate allocations of a few kilobytes,
// coming and going, they had held twice their size in the heap.
class PackedRasters {
 public:
  // A raster packed band by band, so that one can be drawn a band at a time into a strip
  // of a few rows: what is drawn ahead of need then never holds a whole screen of pixels.
  class Bands {
   public:
    // Gives up, keeping nothing, once the packed bytes pass `limit`: they could not be kept.
    Bands(int format, int width, int height, std::size_t limit);
    static constexpr int kRows = 64;
    // Packs the next band: `rows` rows (kRows but for the last band) starting at `pixels`.
    void add(const unsigned char* pixels, int rows);
    bool complete() const { return rowsDone_ == height_; }

   private:
    friend class PackedRasters;
    int format_, width_, height_, stride_;
    std::size_t limit_;
    int rowsDone_ = 0;  // -1 once given up
    std::unique_ptr<char[]> scratch_;  // one band's worst case; only what it packs to is touched
    std::string bytes_;                // each band's packed size (4 bytes), then its packed pixels
  };

  // A raster's place in the current look ahead's wants: what the screen shows, then the
  // upcoming pictures by their place in its list, nearest 0.
  static constexpr int kShown = -1;

  explicit PackedRasters(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // Wants from now on are a new look ahead's; those of earlier ones count for nothing.
  void beginLookAhead() { ++lookAhead_; }
  bool holds(const RasterKey& key) const { return index_.count(key) != 0; }
  // Packs a copy of `raster` as the most recent, wanted at `rank`, dropping what is wanted
  // no more to make room: false, keeping nothing, when that cannot make it.
  bool keep(const RasterKey& key, cairo_surface_t* raster, int rank = kShown);
  // The same for a raster packed already; false too when not all of its bands were added.
  bool keep(const RasterKey& key, const Bands& bands, int rank = kShown);
  // Marks a held raster wanted at `rank` by the current look ahead (the nearer, when it was
  // marked already); false when none is held.
  bool mark(const RasterKey& key, int rank);
  // A new raster unpacked from the one held, owned by the caller; null when none is held.
  cairo_surface_t* unpack(const RasterKey& key);
  // How many of the look ahead's upcoming pictures have been dropped for what the screen
  // showed: they may be worth drawing ahead again.
  std::uint64_t pushedOut() const { return pushedOut_; }

  void setBudget(std::size_t bytes);
  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    RasterKey key;
    int format, width, height;
    std::size_t offset, size;  // where its bytes lie in the block
    std::uint64_t lookAhead;   // the look ahead that last wanted it
    int rank;                  // its place in that look ahead's wants
  };
  static constexpr int kUnwanted = std::numeric_limits<int>::max();
  int wantOf(const Entry& e) const { return e.lookAhead == lookAhead_ ? e.rank : kUnwanted; }
  // Drops what is wanted no more than `rank` until `incoming` more bytes fit, the least
  // wanted first and of those the least recent; false (dropping nothing) when that cannot
  // make the room.
  bool makeRoom(std::size_t incoming, int rank);
  void drop(std::list<Entry>::iterator entry);
  bool unpackInto(const Entry& e, cairo_surface_t* raster) const;  // false when its bytes do not unpack
  // Moves the packed bytes into `block` (of the budget's size) one after another.
  void closeUp(char* block);

  std::size_t budget_;
  std::size_t bytes_ = 0;  // packed bytes held
  std::size_t end_ = 0;    // where the block's free tail starts
  std::unique_ptr<char[]> block_;  // made on the first keep
  std::uint64_t lookAhead_ = 1;
  std::uint64_t pushedOut_ = 0;
  std::list<Entry> entries_;       // most recently used first
  std::map<RasterKey, std::list<Entry>::iterator> index_;
};

}  // namespace platform
