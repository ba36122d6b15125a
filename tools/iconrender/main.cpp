// Renders the game's icon SVG into square PNGs of the sizes a desktop's icon theme asks for.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: iconrender ICON.svg OUT.png SIZE\n");
    return 2;
  }
  // atoi gives 0 for text that is not a number, which the range check then rejects; "64px" passes
  // as 64.
  const int size = std::atoi(argv[3]);
  if (size < 1 || size > 4096) {
    std::fprintf(stderr, "iconrender: size %s is not 1 to 4096\n", argv[3]);
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) {
    std::fprintf(stderr, "iconrender: %s: %s\n", argv[1], error ? error->message : "cannot be read");
    if (error) g_error_free(error);
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // The picture is scaled to fit this square with its proportions kept, so one that is not square
  // leaves transparent margins.
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_destroy(cr);
  // A failed drawing short-circuits the write, so no PNG is produced from it.
  const bool written = drawn && cairo_surface_write_to_png(surface, argv[2]) == CAIRO_STATUS_SUCCESS;
  if (!drawn)
    std::fprintf(stderr, "iconrender: %s: %s\n", argv[1], error ? error->message : "cannot be drawn");
  else if (!written)
    std::fprintf(stderr, "iconrender: cannot write %s\n", argv[2]);
  // Still null unless the drawing set it, since a failed load has already returned.
  if (error) g_error_free(error);
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  // 1 means a load, drawing or write failed; 2 is kept for bad arguments.
  return written ? 0 : 1;
}
