/*
 * Checks the rewrite that moves a shape's opacity onto its fill and stroke. The first two tests
 * compare text: what the rewrite must produce, and what it must hand back untouched because the
 * picture could change. The third renders a mixed picture before and after and compares the
 * pixels, so the rule is also tested by its effect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/svg_text.h"
#include "svg_render.h"

namespace {

using platform::flattenShapeOpacity;

// The root tag is left open, and each test adds its content and the closing tag. At 40 by 40
// units, rendering to 40 by 40 pixels maps one unit to one pixel.
const std::string kHead = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)svg";

// With only a fill or only a stroke painted, nothing overlaps within the shape, so fading the
// paint equals fading the shape. Both attributes are written where opacity stood, whichever paint
// is in use, and single quotes come out double.
TEST(SvgTextTest, SingleShapesTakeTheirOpacityAsFillAndStrokeOpacity) {
  struct Case {
    const char* shape;
    const char* expected;
  } cases[] = {
      {R"svg(<rect width="9" height="9" fill="#123" opacity="0.5"/>)svg",
       R"svg(<rect width="9" height="9" fill="#123" fill-opacity="0.5" stroke-opacity="0.5"/>)svg"},
      {R"svg(<line x2="9" stroke="#123" opacity='0.3'/>)svg",
       R"svg(<line x2="9" stroke="#123" fill-opacity="0.3" stroke-opacity="0.3"/>)svg"},
      {R"svg(<circle r="4" fill="none" stroke="#123" opacity="0.4"/>)svg",
       R"svg(<circle r="4" fill="none" stroke="#123" fill-opacity="0.4" stroke-opacity="0.4"/>)svg"},
      {R"svg(<path d="M0 0h9v9z" fill="url(#g)" stroke="none" opacity="0.2"/>)svg",
       R"svg(<path d="M0 0h9v9z" fill="url(#g)" stroke="none" fill-opacity="0.2" stroke-opacity="0.2"/>)svg"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(flattenShapeOpacity(kHead + c.shape + "</svg>"), kHead + c.expected + "</svg>") << c.shape;
}

// Each body must come back byte for byte. At opacity 0.5, a stroke over its own fill covers half
// as one layer, but three quarters if the two are faded separately. Under a group's fill-opacity
// of 0.5 the shape should end at 0.25, yet a fill-opacity of 0.5 written on it would override the
// group's and give 0.5.
TEST(SvgTextTest, LeavesAloneWhatTheRewriteWouldChange) {
  const char* unchanged[] = {
      // fill and stroke both painted: the fill would show through the stroke
      R"svg(<rect width="9" height="9" fill="#123" stroke="#456" opacity="0.5"/>)svg",
      R"svg(<g stroke="#456"><rect width="9" height="9" fill="#123" opacity="0.5"/></g>)svg",
      // opacity the group passes down would be replaced instead of multiplied
      R"svg(<g fill-opacity="0.5"><rect width="9" height="9" fill="#123" opacity="0.5"/></g>)svg",
      R"svg(<rect width="9" height="9" fill="#123" fill-opacity="0.8" opacity="0.5"/>)svg",
      R"svg(<rect width="9" height="9" style="fill:#123" opacity="0.5"/>)svg",
      // drawn where it is used, with paint from there
      R"svg(<defs><rect id="r" width="9" height="9" fill="#123" opacity="0.5"/></defs>)svg",
      // drawn again by <use> with the paint of that place
      R"svg(<rect id="r" width="9" height="9" fill="#123" opacity="0.5"/><use href="#r" stroke="#456"/>)svg",
      // a style sheet may paint anything
      R"svg(<style>rect { stroke: red }</style><rect width="9" height="9" fill="#123" opacity="0.5"/>)svg",
      // not markup, and not the shape's own opacity
      R"svg(<!-- <rect fill="#123" opacity="0.5"/> --><stop offset="0" stop-opacity="0.5"/>)svg",
      R"svg(<g opacity="0.5"><rect width="9" height="9" fill="#123"/><rect width="9" height="9" fill="#456"/></g>)svg",
  };
  for (const char* body : unchanged) {
    const std::string svg = kHead + body + "</svg>";
    EXPECT_EQ(flattenShapeOpacity(svg), svg) << body;
  }
}

TEST(SvgTextTest, TheRewrittenPictureDrawsTheSamePixels) {
  const std::string svg = kHead +
                          R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/>)svg"
                          R"svg(<stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient></defs>)svg"
                          R"svg(<rect width="40" height="40" fill="url(#g)" opacity="0.7"/>)svg"
                          R"svg(<circle cx="20" cy="20" r="12" fill="#0a0" opacity="0.45"/>)svg"
                          R"svg(<line x1="0" y1="0" x2="40" y2="40" stroke="#fff" stroke-width="3" opacity="0.6"/>)svg"
                          R"svg(<g opacity="0.8"><polygon points="0,40 20,10 40,40" fill="#333" opacity="0.5"/></g>)svg"
                          R"svg(<rect x="5" y="5" width="20" height="20" fill="#ff0" stroke="#000" stroke-width="4" opacity="0.5"/>)svg"
                          "</svg>";
  const std::string flat = flattenShapeOpacity(svg);
  // If nothing were rewritten, the two pictures would be equal and the comparison below would
  // prove nothing.
  ASSERT_NE(flat, svg);
  cairo_surface_t* a = renderSvg(svg, 40, 40);
  cairo_surface_t* b = renderSvg(flat, 40, 40);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  int worst = 0;
  // Goes over every byte, so colour and alpha are both compared. The surfaces have the same size
  // and format, which makes the stride of one valid for the other.
  for (int i = 0; i < cairo_image_surface_get_stride(a) * 40; ++i) worst = std::max(worst, std::abs(pa[i] - pb[i]));
  // A scratch layer rounds to 8 bits once more per translucent shape; a wrong rewrite is off
  // by tens of levels.
  EXPECT_LE(worst, 3);
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
}

}  // namespace
