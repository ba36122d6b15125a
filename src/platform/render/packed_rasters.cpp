/*
 * Keeps rasters as LZ4-compressed copies within a byte budget, so that a picture can be unpacked
 * instead of drawn again. Bands compresses a raster strip by strip, keep copies the result to the
 * end of one shared block, and unpack rebuilds a surface from it. The entries_ list runs from the
 * most recent to the least, and index_ finds an entry in it by key. bytes_ counts what the entries
 * hold and end_ marks where the next one goes; dropping an entry leaves a gap between them that
 * only closeUp recovers.
 */
#include "platform/render/packed_rasters.h"

#include <cairo.h>
#include <lz4.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

PackedRasters::Bands::Bands(int format, int width, int height, std::size_t limit)
    : format_(format),
      width_(width),
      height_(height),
      stride_(cairo_format_stride_for_width(static_cast<cairo_format_t>(format), width)),
      limit_(limit) {}

// Strips must come from the top down, each of kRows rows except the last, because unpackInto works
// out their heights again from kRows. More than kRows would outgrow scratch_. Each is stored as a
// four-byte size and then its data, so one packed to 300 bytes takes 304.
void PackedRasters::Bands::add(const unsigned char* pixels, int rows) {
  rows = std::min(rows, height_ - rowsDone_);
  if (rowsDone_ < 0 || rows <= 0) return;
  const int size = stride_ * rows;
  const int bound = LZ4_compressBound(size);
  // Not a vector: zeroing the bound would touch every page of it, and only the start is written.
  if (!scratch_) scratch_.reset(new char[static_cast<std::size_t>(LZ4_compressBound(stride_ * kRows))]);
  const int packed = LZ4_compress_default(reinterpret_cast<const char*>(pixels), scratch_.get(), size, bound);
  const std::uint32_t packedSize = packed > 0 ? static_cast<std::uint32_t>(packed) : 0;
  // LZ4 returns 0 when it fails. Either way the raster is given up for good: -1 makes later calls
  // return at once, and the swap frees the memory, which clear() need not do.
  if (packedSize == 0 || bytes_.size() + sizeof packedSize + packedSize > limit_) {
    rowsDone_ = -1;
    std::string().swap(bytes_);
    return;
  }
  bytes_.append(reinterpret_cast<const char*>(&packedSize), sizeof packedSize);
  bytes_.append(scratch_.get(), packedSize);
  rowsDone_ += rows;
}

bool PackedRasters::keep(const RasterKey& key, cairo_surface_t* raster, int rank) {
  if (holds(key)) return mark(key, rank);
  // Cairo requires a flush before the pixels are read directly.
  cairo_surface_flush(raster);
  const unsigned char* pixels = cairo_image_surface_get_data(raster);
  if (!pixels || budget_ == 0) return false;
  // With the whole budget as the limit, compression stops as soon as the raster could not fit even
  // in an empty block.
  Bands bands(cairo_image_surface_get_format(raster), cairo_image_surface_get_width(raster),
              cairo_image_surface_get_height(raster), budget_);
  const int stride = cairo_image_surface_get_stride(raster);
  for (int y = 0; y < bands.height_; y += Bands::kRows)
    bands.add(pixels + static_cast<std::ptrdiff_t>(y) * stride, Bands::kRows);
  return keep(key, bands, rank);
}

bool PackedRasters::keep(const RasterKey& key, const Bands& bands, int rank) {
  if (holds(key)) return mark(key, rank);
  if (!bands.complete() || budget_ == 0) return false;
  const std::size_t size = bands.bytes_.size();
  if (!makeRoom(size, rank)) return false;
  if (!block_) block_.reset(new char[budget_]);
  // makeRoom counts bytes, not where they lie. With a budget of 100 and entries of 40, 30 and 20,
  // dropping the 30 leaves 60 held but end_ at 90; a new 25 fits only once the gap is closed and
  // end_ is 60.
  if (end_ + size > budget_) closeUp(block_.get());
  std::memcpy(block_.get() + end_, bands.bytes_.data(), size);
  entries_.push_front(Entry{key, bands.format_, bands.width_, bands.height_, end_, size, lookAhead_, rank});
  index_.emplace(key, entries_.begin());
  end_ += size;
  bytes_ += size;
  return true;
}

bool PackedRasters::mark(const RasterKey& key, int rank) {
  const auto it = index_.find(key);
  if (it == index_.end()) return false;
  Entry& e = *it->second;
  // A lower rank is more wanted, so marking can strengthen an entry's claim but not weaken it.
  e.rank = std::min(rank, wantOf(e));
  e.lookAhead = lookAhead_;
  return true;
}

cairo_surface_t* PackedRasters::unpack(const RasterKey& key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing makes the entry the most recent and keeps the iterator in index_ valid. The packed
  // copy stays, and the caller owns the returned surface.
  entries_.splice(entries_.begin(), entries_, it->second);
  const Entry& e = *it->second;
  cairo_surface_t* raster = cairo_image_surface_create(static_cast<cairo_format_t>(e.format), e.width, e.height);
  if (!unpackInto(e, raster)) {
    cairo_surface_destroy(raster);  // cannot happen to bytes packed here; the picture is then drawn again
    drop(it->second);
    return nullptr;
  }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(raster);
  return raster;
}

bool PackedRasters::unpackInto(const Entry& e, cairo_surface_t* raster) const {
  unsigned char* pixels = cairo_image_surface_get_data(raster);
  if (!pixels) return false;
  const int stride = cairo_image_surface_get_stride(raster);
  const char* from = block_.get() + e.offset;
  const char* const end = from + e.size;
  for (int y = 0; y < e.height; y += Bands::kRows) {
    std::uint32_t packed = 0;
    if (end - from < static_cast<std::ptrdiff_t>(sizeof packed)) return false;
    std::memcpy(&packed, from, sizeof packed);
    from += sizeof packed;
    const int size = stride * std::min(Bands::kRows, e.height - y);
    // The stored size is checked against what remains before LZ4 reads, and each strip must unpack
    // to exactly its full size.
    if (packed > static_cast<std::size_t>(end - from) ||
        LZ4_decompress_safe(from, reinterpret_cast<char*>(pixels + static_cast<std::ptrdiff_t>(y) * stride),
                            static_cast<int>(packed), size) != size)
      return false;
    from += packed;
  }
  return from == end;
}

void PackedRasters::setBudget(std::size_t bytes) {
  if (bytes == budget_) return;
  budget_ = std::min(budget_, bytes);  // what stays must fit the smaller block
  // The lowest possible rank lets every entry go if need be. When the budget grows, budget_ is
  // still the old one here and nothing is dropped.
  makeRoom(0, std::numeric_limits<int>::min());
  budget_ = bytes;
  if (!block_) return;
  std::unique_ptr<char[]> block(bytes ? new char[bytes] : nullptr);
  // Copies out of the old block, so block_ may be replaced only afterwards.
  closeUp(block.get());  // with no block nothing is left to move
  block_ = std::move(block);
}

bool PackedRasters::makeRoom(std::size_t incoming, int rank) {
  if (bytes_ + incoming <= budget_) return true;
  // Least wanted first; among the equally wanted, the least recent (nearer the back).
  std::vector<std::pair<int, std::list<Entry>::iterator>> mayGo;
  std::size_t freeable = 0;
  // Walked from the back so that the stable sort below keeps the least recent first among equals.
  // Entries wanted exactly as much as the newcomer may go too.
  for (auto it = entries_.end(); it != entries_.begin();) {
    --it;
    if (const int want = wantOf(*it); want >= rank) {
      mayGo.emplace_back(want, it);
      freeable += it->size;
    }
  }
  // Refuses before dropping anything: with a budget of 100, 90 held and 10 freeable, an incoming
  // 30 makes 120 against 110, and all entries stay.
  if (bytes_ + incoming > budget_ + freeable) return false;
  std::stable_sort(mayGo.begin(), mayGo.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [want, it] : mayGo) {
    if (bytes_ + incoming <= budget_) break;
    if (rank == kShown && want >= 0 && want != kUnwanted) ++pushedOut_;
    drop(it);
  }
  return true;
}

void PackedRasters::drop(std::list<Entry>::iterator entry) {
  bytes_ -= entry->size;
  // The key lives in the entry, so the index is cleared first.
  index_.erase(entry->key);
  entries_.erase(entry);
}

void PackedRasters::closeUp(char* block) {
  std::vector<Entry*> inOrder;
  inOrder.reserve(entries_.size());
  for (Entry& e : entries_) inOrder.push_back(&e);
  // In offset order each entry moves down or stays, so within the same block it cannot overwrite
  // one still to be moved. Sorting pointers leaves the recency order of entries_ alone.
  std::sort(inOrder.begin(), inOrder.end(), [](const Entry* a, const Entry* b) { return a->offset < b->offset; });
  std::size_t to = 0;
  for (Entry* e : inOrder) {
    // Source and target may overlap when the block is closed up in place, hence memmove.
    std::memmove(block + to, block_.get() + e->offset, e->size);
    e->offset = to;
    to += e->size;
  }
  end_ = to;
}

}  // namespace platform
