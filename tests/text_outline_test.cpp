/*
 * Checks the replacement of SVG text elements by paths that look the same. Each sample is rendered
 * with its text and with its outlines, and the two are compared by coverage. Further tests hold
 * the rest of the document to its exact text and require an error for input that cannot be
 * converted.
 */
#include "text_outline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "svg_render.h"

namespace {

using textoutline::outlineTexts;

const std::string kHead = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40">)svg";

// Counts for judging a mismatch relative to how much was drawn, since empty background would hide
// it.
struct Ink {
  long inked = 0;      // pixels either picture covers
  long different = 0;  // of those, the ones whose coverage differs by more than a quarter
};

// Compares the two pictures' coverage at three times their size, where a glyph a fraction
// of a unit out of place already shows.
Ink compareInk(const std::string& a, const std::string& b) {
  cairo_surface_t* ra = renderSvg(a, 360, 120);
  cairo_surface_t* rb = renderSvg(b, 360, 120);
  const unsigned char* pa = cairo_image_surface_get_data(ra);
  const unsigned char* pb = cairo_image_surface_get_data(rb);
  Ink ink;
  // Starts at byte 3 and steps by 4 to read only alpha, which is the last byte of an ARGB32 pixel
  // on a little-endian machine. Colour plays no part.
  for (int i = 3; i < cairo_image_surface_get_stride(ra) * 120; i += 4) {
    if (pa[i] == 0 && pb[i] == 0) continue;
    ++ink.inked;
    // Alpha runs to 255, so 200 against 130 counts as different and 200 against 140 does not.
    if (std::abs(pa[i] - pb[i]) > 64) ++ink.different;
  }
  cairo_surface_destroy(ra);
  cairo_surface_destroy(rb);
  return ink;
}

// The samples vary what shifts glyphs: anchor, weight, letter spacing, attributes inherited from a
// group, a transform, and runs of white space and line breaks to collapse.
TEST(TextOutline, OutlinesDrawWhereTheTextsDrew) {
  const char* texts[] = {
      R"svg(<text x="4" y="28" font-family="DejaVu Sans" font-size="20" fill="#123">Ward 7</text>)svg",
      R"svg(<text x="60" y="28" font-family="DejaVu Sans" font-size="20" font-weight="bold" text-anchor="middle" fill="#123">Effects</text>)svg",
      R"svg(<text x="116" y="30" font-family="DejaVu Sans Mono" font-size="16" text-anchor="end">2 &amp; 9</text>)svg",
      R"svg(<text x="60" y="30" font-family="DejaVu Sans" font-size="14" letter-spacing="6" text-anchor="middle">ACID</text>)svg",
      R"svg(<g font-family="DejaVu Sans" font-size="18" font-weight="bold" text-anchor="middle" fill="#4a3a1a"><text x="30" y="26">1</text><text x="90" y="26">4</text></g>)svg",
      R"svg(<text x="10" y="20" font-family="DejaVu Sans" font-size="17" fill="#fff" stroke="#3a4a48" stroke-width="0.7" transform="rotate(8 60 20)" fill-opacity="0.8">
          Tap  the   film
        </text>)svg",
  };
  for (const char* text : texts) {
    const std::string svg = kHead + text + "</svg>";
    const std::string outlined = outlineTexts(svg);
    EXPECT_EQ(outlined.find("<text"), std::string::npos) << text;
    const Ink ink = compareInk(svg, outlined);
    // Two blank pictures would agree perfectly, so enough ink is required first. The limit below
    // grows with it: 3000 inked pixels allow fewer than 35 to differ.
    EXPECT_GT(ink.inked, 500) << text;
    // Edge pixels round differently; a text out of place or spaced otherwise differs in
    // a large share of its ink.
    EXPECT_LT(ink.different, ink.inked / 100 + 5) << text << ": " << ink.different << " of " << ink.inked;
  }
}

TEST(TextOutline, KeepsTheRestOfThePictureAsItWas) {
  const std::string body =
      R"svg(<?xml version="1.0"?><!-- a <text> in a comment --><g fill='#abc'><rect width="9" height="9"/></g>)svg";
  EXPECT_EQ(outlineTexts(kHead + body + "</svg>"), kHead + body + "</svg>");
  const std::string outlined = outlineTexts(
      kHead + R"svg(<text x="4" y="20" font-size="12" fill="#123" opacity="0.5" transform="scale(2)">A</text></svg>)svg");
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix.
  // Position and font size are absorbed into the path, while fill, opacity and transform carry
  // over in their order.
  EXPECT_EQ(outlined.rfind(kHead + R"svg(<path fill="#123" opacity="0.5" transform="scale(2)" d="M)svg", 0), 0u)
      << outlined;
  // Nothing to draw, nothing left.
  EXPECT_EQ(outlineTexts(kHead + R"svg(<text x="4" y="20" font-size="12">  </text></svg>)svg"), kHead + "</svg>");
}

// An element inside the text, a missing end tag, an entity XML does not predefine and an unquoted
// attribute each have to throw, so that no picture comes out with its text lost or half converted.
TEST(TextOutline, RefusesTextsItCannotOutline) {
  const char* refused[] = {
      R"svg(<text x="4" y="20">A<tspan>B</tspan></text>)svg",
      R"svg(<text x="4" y="20">never closed)svg",
      R"svg(<text x="4" y="20">&nbsp;</text>)svg",
      R"svg(<text x="4" y=20>A</text>)svg",
  };
  for (const char* text : refused)
    EXPECT_THROW(outlineTexts(kHead + text + "</svg>"), textoutline::OutlineError) << text;
}

}  // namespace
