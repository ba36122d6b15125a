#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

using RasterKey = std::tuple<std::string, long, long>;  // picture path, raster scale x 1000

// Rasters kept compressed within a byte budget, the least recently used going first. The
// pictures are flat shapes and gradients that run top to bottom, so a room's raster packs
// to a thirtieth of its pixels or less, and unpacking a whole screen takes about a
// millisecond where rasterising it again takes five or more.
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

  explicit PackedRasters(std::size_t budgetBytes) : budget_(budgetBytes) {}

  bool holds(const RasterKey& key) const { return index_.count(key) != 0; }
  // Packs a copy of `raster` as the most recent, dropping the least recent to stay within
  // the budget. Those marked with a nonzero `spare` (the look ahead packing now) are not
  // dropped for another of theirs: false, keeping nothing, when that leaves no room.
  bool keep(const RasterKey& key, cairo_surface_t* raster, std::uint64_t spare = 0);
  // The same for a raster packed already; false too when not all of its bands were added.
  bool keep(const RasterKey& key, const Bands& bands, std::uint64_t spare = 0);
  // Marks a held raster as wanted by look ahead `spare`; false when none is held.
  bool mark(const RasterKey& key, std::uint64_t spare);
  // A new raster unpacked from the one held, owned by the caller; null when none is held.
  cairo_surface_t* unpack(const RasterKey& key);

  void setBudget(std::size_t bytes);
  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    RasterKey key;
    int format, width, height;
    std::size_t offset, size;  // where its bytes lie in the block
    std::uint64_t spare;
  };
  // Drops the least recent until `incoming` more bytes fit, sparing those marked `spare`
  // when it is nonzero; false (dropping nothing) when that cannot make the room.
  bool makeRoom(std::size_t incoming, std::uint64_t spare);
  void drop(std::list<Entry>::iterator entry);
  bool unpackInto(const Entry& e, cairo_surface_t* raster) const;  // false when its bytes do not unpack
  // Moves the packed bytes into `block` (of the budget's size) one after another.
  void closeUp(char* block);

  std::size_t budget_;
  std::size_t bytes_ = 0;  // packed bytes held
  std::size_t end_ = 0;    // where the block's free tail starts
  std::unique_ptr<char[]> block_;  // made on the first keep
  std::list<Entry> entries_;       // most recently used first
  std::map<RasterKey, std::list<Entry>::iterator> index_;
};

}  // namespace platform
