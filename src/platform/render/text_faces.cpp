/*
 * Draws a throwaway picture with one short text for each face in kTextFaces, so that librsvg and
 * the font libraries beneath it load those fonts. Nothing is returned and a failure is only
 * logged, as the program can go on without the head start.
 */
#include "platform/render/text_faces.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

#include "platform/core/log.h"

namespace platform {

void warmTextFaces() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)";
  // The texts lie on top of one another, since nobody looks at the result.
  for (const TextFace& face : kTextFaces)
    svg += "<text x=\"0\" y=\"12\" font-size=\"12\" font-family=\"" + std::string(face.family) + "\" font-weight=\"" +
           std::string(face.weight) + "\">Ag0</text>";
  svg += "</svg>";
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &error);
  if (!handle) {
    logWarning(std::string("cannot load the text faces ahead: ") + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    return;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 16, 16};
  // Text is laid out when the document is rendered, so parsing alone would not load the faces.
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    logWarning(std::string("cannot load the text faces ahead: ") + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
}

}  // namespace platform
