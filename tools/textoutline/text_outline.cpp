/*
 * Copies an SVG string from left to right, putting a path of glyph outlines in place of each text
 * element. One scan jumps from '<' to '<': comments, declarations and other tags are appended
 * exactly as written, while opening and closing tags push and pop a stack of inherited font
 * settings. For a text, its content is decoded, Pango lays it out with the settings on top of the
 * stack plus its own, and the resulting cairo path is written as compact path data. Input the scan
 * cannot follow ends in an OutlineError. The Pango context is the one piece of state kept between
 * calls.
 */
#include "text_outline.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace textoutline {

namespace {

struct Attribute {
  std::string name;
  std::string value;  // as written, entities and all
  char quote = '"';
};

// One opening tag as parsed by readTag. The end offset lets the caller copy the tag's source text
// untouched instead of rebuilding it from the attributes.
struct Tag {
  std::string name;
  std::vector<Attribute> attributes;
  bool selfClosing = false;
  size_t end = 0;  // just past the '>'
};

// What a text takes from itself and from the groups around it.
struct TextStyle {
  std::string family = "sans-serif";
  double size = 16;
  std::string weight = "normal";
  std::string style = "normal";
  double letterSpacing = 0;
  std::string anchor = "start";
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Expects at to be the index of the '<'. Attribute values are skipped over whole, so a '>' inside
// quotes does not end the tag.
Tag readTag(const std::string& svg, size_t at) {
  Tag tag;
  size_t i = at + 1;
  while (i < svg.size() && !isSpace(svg[i]) && svg[i] != '>' && svg[i] != '/') tag.name += svg[i++];
  for (;;) {
    while (i < svg.size() && isSpace(svg[i])) ++i;
    if (i >= svg.size()) throw OutlineError("a <" + tag.name + "> tag is never closed");
    if (svg[i] == '>') break;
    if (svg[i] == '/') {
      // Only noted here; the loop goes on until it meets the '>' that really ends the tag.
      tag.selfClosing = true;
      ++i;
      continue;
    }
    const size_t equals = svg.find('=', i);
    if (equals == std::string::npos || equals + 1 >= svg.size())
      throw OutlineError("a <" + tag.name + "> tag has an attribute without a value");
    const char quote = svg[equals + 1];
    // Searches for the same quote character that opened the value, so the other kind may appear
    // inside it, as in font-family="'Some Font', serif".
    const size_t close = svg.find(quote, equals + 2);
    if ((quote != '"' && quote != '\'') || close == std::string::npos)
      throw OutlineError("a <" + tag.name + "> tag has an unquoted or unclosed attribute");
    std::string name = svg.substr(i, equals - i);
    while (!name.empty() && isSpace(name.back())) name.pop_back();
    tag.attributes.push_back({name, svg.substr(equals + 2, close - equals - 2), quote});
    i = close + 1;
  }
  tag.end = i + 1;
  return tag;
}

// Each branch puts the top bits in a lead byte and six bits in each byte after it: 0xE9 becomes C3
// A9, and 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The characters a text shows: entities decoded and white space collapsed the way SVG
// does without xml:space.
std::string textContent(const std::string& raw) {
  std::string decoded;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      decoded += raw[i];
      continue;
    }
    const size_t semicolon = raw.find(';', i);
    if (semicolon == std::string::npos) throw OutlineError("a text has an unfinished entity");
    const std::string name = raw.substr(i + 1, semicolon - i - 1);
    if (name == "amp") decoded += '&';
    else if (name == "lt") decoded += '<';
    else if (name == "gt") decoded += '>';
    else if (name == "quot") decoded += '"';
    else if (name == "apos") decoded += '\'';
    else if (name.size() > 1 && name[0] == '#')
      appendUtf8(decoded, name[1] == 'x' ? std::strtoul(name.c_str() + 2, nullptr, 16)
                                         : std::strtoul(name.c_str() + 1, nullptr, 10));
    else throw OutlineError("a text has an unknown entity &" + name + ";");
    // The loop's own increment then steps past the semicolon. Decoded text is never scanned again,
    // so "&amp;lt;" comes out as the four characters "&lt;".
    i = semicolon;
  }
  std::string collapsed;
  for (char c : decoded) {
    // Line breaks vanish rather than turning into spaces, so "a", a line break and "b" give "ab";
    // indentation before the "b" would leave a single space.
    if (c == '\n' || c == '\r') continue;
    if (c == '\t') c = ' ';
    if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += c;
  }
  // Runs are already down to one space by now, so removing one character is enough to trim the
  // end.
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Parsing stops at the first character that is not part of the number, so "12px" gives 12; a value
// with no leading number gives 0.
double number(const std::string& value) { return std::strtod(value.c_str(), nullptr); }

// Takes the enclosing style by value and overwrites only what the tag sets, so the caller's stack
// entry stays as it was for sibling elements.
TextStyle inherit(TextStyle style, const Tag& tag) {
  for (const Attribute& a : tag.attributes) {
    if (a.name == "font-family") style.family = a.value;
    else if (a.name == "font-size") style.size = number(a.value);
    else if (a.name == "font-weight") style.weight = a.value;
    else if (a.name == "font-style") style.style = a.value;
    else if (a.name == "letter-spacing") style.letterSpacing = number(a.value);
    else if (a.name == "text-anchor") style.anchor = a.value;
  }
  return style;
}

// What a path takes over from its text; the rest only lays the text out.
bool laysOutOnly(const std::string& name) {
  return name == "x" || name == "y" || name == "text-anchor" || name == "letter-spacing" ||
         name.rfind("font-", 0) == 0;
}

PangoWeight weightOf(const std::string& weight) {
  if (weight == "bold" || weight == "bolder") return PANGO_WEIGHT_BOLD;
  if (weight == "normal" || weight == "lighter") return PANGO_WEIGHT_NORMAL;
  // Pango's weights use the same scale as the SVG numbers, so "600" passes straight through. Words
  // not handled above parse as 0 and fall back to normal.
  const int numeric = std::atoi(weight.c_str());
  return numeric > 0 ? static_cast<PangoWeight>(numeric) : PANGO_WEIGHT_NORMAL;
}

// Unhinted layout with unrounded positions, as the SVG renderer lays texts out, so the
// outlines stand where its glyphs would.
PangoContext* layoutContext() {
  // Built on the first call and kept for the life of the process, so later texts reuse the same
  // font map and options. Callers must not unreference it.
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

// Coordinates in hundredths of a unit, so that steps between rounded points add up exactly.
long hundredths(double v) { return std::lround(v * 100); }

// A number of hundredths as SVG path data writes it, shortest first: "-1.5", ".25", "3".
void appendNumber(std::string& out, long v) {
  // The sign is written apart from the digits because the whole part may be left out: -25 must
  // become "-.25", and its whole part alone would be 0 with no sign.
  if (v < 0) out += '-';
  const long magnitude = std::labs(v);
  if (magnitude >= 100 || magnitude == 0) out += std::to_string(magnitude / 100);
  const long fraction = magnitude % 100;
  if (fraction == 0) return;
  out += '.';
  // The tens digit is written even when it is zero, and the last digit only when it is not: 5
  // gives ".05", 150 gives "1.5".
  out += static_cast<char>('0' + fraction / 10);
  if (fraction % 10) out += static_cast<char>('0' + fraction % 10);
}

void appendPoint(std::string& out, long x, long y) {
  appendNumber(out, x);
  if (y >= 0) out += ' ';  // a minus sign separates by itself
  appendNumber(out, y);
}

// Moves absolute, lines and curves relative to where they start: glyph outlines are many
// short steps, and short numbers make a picture quicker to read and parse. Cairo follows
// every close with a move, so a close leaves no current point to track.
std::string pathData(cairo_path_t* path) {
  // Each element's header length counts the header itself plus its points, so the loop advances by
  // it: 2 for a move or line, 4 for a curve, 1 for a close.
  std::string d;
  long cx = 0, cy = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* p = &path->data[i];
    switch (p->header.type) {
      case CAIRO_PATH_MOVE_TO: {
        // A move followed by another move, or by nothing, draws nothing. Dropping it means a text
        // with no visible glyphs yields an empty string, which outlineTexts relies on to leave the
        // element out.
        const bool bare = i + p->header.length >= path->num_data ||
                          path->data[i + p->header.length].header.type == CAIRO_PATH_MOVE_TO;
        if (bare) break;
        cx = hundredths(p[1].point.x);
        cy = hundredths(p[1].point.y);
        d += 'M';
        appendPoint(d, cx, cy);
        break;
      }
      case CAIRO_PATH_LINE_TO:
      case CAIRO_PATH_CURVE_TO: {
        d += p->header.type == CAIRO_PATH_LINE_TO ? 'l' : 'c';
        long endX = cx, endY = cy;
        for (int k = 1; k < p->header.length; ++k) {
          if (k > 1) d += ' ';
          // Points are rounded first and subtracted afterwards, so errors do not pile up: 0.333,
          // 0.666 and 1 round to 33, 67 and 100, giving steps of 33, 34 and 33.
          endX = hundredths(p[k].point.x);
          endY = hundredths(p[k].point.y);
          appendPoint(d, endX - cx, endY - cy);
        }
        // Moved on only after the whole element, because all three points of a relative curve are
        // measured from the curve's start, not from each other.
        cx = endX;
        cy = endY;
        break;
      }
      case CAIRO_PATH_CLOSE_PATH:
        d += 'Z';
        break;
    }
  }
  return d;
}

// Returns path data for one line of decoded text, with x and y giving the SVG anchor point on the
// baseline. The result is empty when nothing would be drawn.
std::string outline(const std::string& text, const TextStyle& style, double x, double y) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.family.c_str());
  pango_font_description_set_weight(font, weightOf(style.weight));
  pango_font_description_set_style(font, style.style == "italic"    ? PANGO_STYLE_ITALIC
                                         : style.style == "oblique" ? PANGO_STYLE_OBLIQUE
                                                                    : PANGO_STYLE_NORMAL);
  // Absolute size is in device units rather than points, so no screen resolution enters into it
  // and a font-size of 16 stays 16 SVG units.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  PangoLayout* layout = pango_layout_new(layoutContext());
  pango_layout_set_font_description(layout, font);
  // The layout keeps its own copy of the description, so this one can be freed already; the
  // attribute list below is likewise released once the layout holds its own reference.
  pango_font_description_free(font);
  // Set even when zero, as the SVG renderer does: it also keeps ligatures such as "ff" apart.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes,
                         pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_text(layout, text.c_str(), -1);

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double advance = static_cast<double>(logical.width) / PANGO_SCALE;
  // Cairo draws from the left edge, so the anchor becomes a shift to the left: with x at 100 and
  // an advance of 40, "middle" starts at 80 and "end" at 60.
  const double shift = style.anchor == "middle" ? advance / 2 : style.anchor == "end" ? advance : 0;
  const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;

  // Unbounded: glyphs outside a bounded surface would be left out of the path.
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(surface);
  // Pango puts the layout's top left corner at the current point, while SVG's y names the
  // baseline, hence the baseline's distance from the top is taken off.
  cairo_move_to(cr, x - shift, y - baseline);
  pango_cairo_layout_path(cr, layout);
  cairo_path_t* path = cairo_copy_path(cr);
  std::string d = pathData(path);
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(layout);
  return d;
}

}  // namespace

std::string outlineTexts(const std::string& svg) {
  std::string out;
  out.reserve(svg.size());
  // The bottom entry holds the defaults and stands for no element. It is never popped, so
  // styles.back() is valid throughout, even after a surplus closing tag.
  std::vector<TextStyle> styles{TextStyle{}};
  size_t at = 0;
  for (size_t open; (open = svg.find('<', at)) != std::string::npos;) {
    out.append(svg, at, open - at);
    if (svg.compare(open, 4, "<!--") == 0 || svg.compare(open, 2, "<?") == 0 || svg.compare(open, 2, "<!") == 0) {
      // Comments need their own terminator, since a '>' or a whole tag may stand inside one;
      // everything up to it is copied without being read as markup.
      const bool comment = svg.compare(open, 4, "<!--") == 0;
      const size_t close = svg.find(comment ? "-->" : ">", open);
      if (close == std::string::npos) throw OutlineError("a comment or declaration is never closed");
      at = close + (comment ? 3 : 1);
      out.append(svg, open, at - open);
      continue;
    }
    if (svg.compare(open, 2, "</") == 0) {
      const size_t close = svg.find('>', open);
      if (close == std::string::npos) throw OutlineError("a closing tag is never finished");
      if (styles.size() > 1) styles.pop_back();
      at = close + 1;
      out.append(svg, open, at - open);
      continue;
    }
    const Tag tag = readTag(svg, open);
    if (tag.name != "text" || tag.selfClosing) {
      out.append(svg, open, tag.end - open);
      // Pushed for every element that stays open, not just groups, because every closing tag
      // copied above pops one entry.
      if (!tag.selfClosing) styles.push_back(inherit(styles.back(), tag));
      at = tag.end;
      continue;
    }
    const size_t close = svg.find("</text>", tag.end);
    if (close == std::string::npos) throw OutlineError("a <text> is never closed");
    const std::string raw = svg.substr(tag.end, close - tag.end);
    if (raw.find('<') != std::string::npos) throw OutlineError("a <text> holds elements; only plain text is outlined");
    // Steps over "</text>", seven characters, so the closing tag never reaches the branch that
    // pops; the text's style was not pushed either, which keeps the stack balanced.
    at = close + 7;

    double x = 0, y = 0;
    for (const Attribute& a : tag.attributes) {
      if (a.name == "x") x = number(a.value);
      if (a.name == "y") y = number(a.value);
    }
    // The text's own attributes are laid over the inherited ones here. The x and y go into the
    // outline's coordinates, which is why the path does not carry them.
    const std::string d = outline(textContent(raw), inherit(styles.back(), tag), x, y);
    // Nothing has been written for this element yet, so a text without visible glyphs disappears
    // from the output altogether.
    if (d.empty()) continue;
    out += "<path";
    // Values go back with their original quotes and entities still encoded, so they need no
    // escaping.
    for (const Attribute& a : tag.attributes)
      if (!laysOutOnly(a.name)) out += " " + a.name + "=" + a.quote + a.value + a.quote;
    out += " d=\"" + d + "\"/>";
  }
  // Copies what follows the last tag; for a picture without any tags that is the whole input.
  out.append(svg, at, std::string::npos);
  return out;
}

}  // namespace textoutline
