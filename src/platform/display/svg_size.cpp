/*
 * Finds the start tag of an SVG document's root by plain text search, without a full XML parse,
 * and reads the size and two drawing hints from its attributes. readSvgSize takes the tag from
 * rootTag, looks up the attributes in it and has their numbers parsed by leadingNumber. The tag
 * and the attribute values are views into the caller's document, while the returned size holds
 * plain values.
 */
#include "platform/display/svg_size.h"

#include <cctype>
#include <locale>
#include <sstream>
#include <string>

namespace platform {

namespace {

// A decimal number at the start of `text`, whatever the process locale; `used` is how many
// characters it took.
std::optional<double> leadingNumber(std::string_view text, size_t& used) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  if (!(in >> value)) return std::nullopt;
  // A read that reaches the end of the text sets eof, after which tellg gives -1, so the full
  // length is used instead; for "0 480" it stops early and `used` is 1.
  used = in.eof() ? text.size() : static_cast<size_t>(in.tellg());
  return value;
}

// The root element's start tag, comments, declarations and processing instructions skipped.
std::optional<std::string_view> rootTag(std::string_view doc) {
  size_t at = 0;
  while ((at = doc.find('<', at)) != std::string_view::npos) {
    std::string_view rest = doc.substr(at);
    if (rest.starts_with("<!--")) {
      const size_t end = doc.find("-->", at);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 3;
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      const size_t end = doc.find('>', at);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 1;
    } else {
      const size_t end = doc.find('>', at);
      if (end == std::string_view::npos) return std::nullopt;
      std::string_view tag = doc.substr(at + 1, end - at - 1);
      // The character after the name must end it, so that a root such as "svgfoo" is turned down.
      const bool isSvg = tag.starts_with("svg") && (tag.size() == 3 || std::isspace(static_cast<unsigned char>(tag[3])) || tag[3] == '/');
      if (!isSvg) return std::nullopt;
      return tag;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // White space before the name keeps "width" from matching within "stroke-width"; the search
    // then goes on after that match.
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
      const size_t close = tag.find(tag[p], p + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return tag.substr(p + 1, close - p - 1);
    }
    at += name.size();
  }
  return std::nullopt;
}

// A length in pixels; nullopt for other units, percentages and nonsense.
std::optional<double> pixels(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.ends_with("px")) text.remove_suffix(2);
  size_t used = 0;
  const auto value = leadingNumber(text, used);
  // The number must take up the whole text: "50%" stops after 2 of 3 characters and is refused, as
  // are zero and negative lengths.
  if (!value || used != text.size() || !(*value > 0)) return std::nullopt;
  return value;
}

std::optional<SvgSize> viewBoxSize(std::string_view box) {
  std::string copy(box);
  // Commas count as blanks, so "0,0,480,800" and "0 0 480 800" both give 480 by 800; the first two
  // numbers must be there but are not used.
  for (char& c : copy)
    if (c == ',') c = ' ';
  double v[4];
  std::string_view rest = copy;
  for (double& x : v) {
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    size_t used = 0;
    const auto number = leadingNumber(rest, used);
    if (!number) return std::nullopt;
    x = *number;
    rest.remove_prefix(used);
  }
  if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
  return SvgSize{v[2], v[3]};
}

// data-raster-detail when it is a number in (0, 1]; anything else keeps full detail.
double rasterDetail(std::string_view tag) {
  const auto text = attribute(tag, "data-raster-detail");
  if (!text) return 1;
  size_t used = 0;
  const auto value = leadingNumber(*text, used);
  return value && used == text->size() && *value > 0 && *value <= 1 ? *value : 1;
}

}  // namespace

std::optional<SvgSize> readSvgSize(std::string_view document) {
  const auto tag = rootTag(document);
  if (!tag) return std::nullopt;
  const auto w = attribute(*tag, "width"), h = attribute(*tag, "height");
  const auto pw = w ? pixels(*w) : std::nullopt, ph = h ? pixels(*h) : std::nullopt;
  std::optional<SvgSize> size;
  // Both lengths or neither: width="100%" with height="50" falls back to the viewBox rather than
  // mixing the two sources.
  if (pw && ph) size = SvgSize{*pw, *ph};
  else if (const auto box = attribute(*tag, "viewBox")) size = viewBoxSize(*box);
  if (size) {
    size->detail = rasterDetail(*tag);
    // A missing attribute compares unequal to "true", which leaves the picture not opaque.
    size->opaque = attribute(*tag, "data-opaque") == "true";
  }
  return size;
}

}  // namespace platform
