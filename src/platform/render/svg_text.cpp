#include "platform/render/svg_text.h"

#include <cctype>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Attribute {
  size_t begin, end;  // the whole `name="value"` within the tag
  std::string value;
};

// A whole attribute name only: "opacity" must not match "fill-opacity".
std::optional<Attribute> findAttribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return std::nullopt;
    return Attribute{at, close + 1, tag.substr(i + 1, close - i - 1)};
  }
  return std::nullopt;
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
  const auto found = findAttribute(tag, name);
  return found ? std::optional<std::string>(found->value) : std::nullopt;
}

bool isShape(const std::string& name) {
  for (const char* shape : {"rect", "circle", "ellipse", "polygon", "polyline", "path", "line"})
    if (name == shape) return true;
  return false;
}

// Containers whose children take their paint only from them and the document above.
bool isPlainContainer(const std::string& name) { return name == "svg" || name == "g" || name == "a"; }

// What an open element passes down that decides whether the rewrite is exact below it.
struct Scope {
  bool safe;     // no inherited fill/stroke opacity or style, not a definition
  bool strokes;  // children stroke unless they say otherwise
};

// `reused`: the document has <use> elements, which draw a shape with the paint of their
// own place.
std::string rewriteShape(const std::string& tag, const Scope& scope, bool reused) {
  const auto opacity = findAttribute(tag, "opacity");
  if (!opacity || !scope.safe) return tag;
  for (const char* other : {"style", "class", "fill-opacity", "stroke-opacity", "filter", "marker-start",
                            "marker-mid", "marker-end"})
    if (attribute(tag, other)) return tag;
  if (reused && attribute(tag, "id")) return tag;
  const std::string name = tag.substr(1, tag.find_first_of(" \t\r\n/>", 1) - 1);
  const auto fill = attribute(tag, "fill");
  const auto stroke = attribute(tag, "stroke");
  const bool paintsFill = name != "line" && fill.value_or("black") != "none";
  const bool paintsStroke = stroke ? *stroke != "none" : scope.strokes;
  if (paintsFill && paintsStroke) return tag;
  return tag.substr(0, opacity->begin) + "fill-opacity=\"" + opacity->value + "\" stroke-opacity=\"" +
         opacity->value + "\"" + tag.substr(opacity->end);
}

}  // namespace

std::string flattenShapeOpacity(const std::string& svg) {
  // Style sheets may paint any shape, and entities may stand for any markup.
  if (svg.find("<style") != std::string::npos || svg.find("<!ENTITY") != std::string::npos) return svg;
  const bool reused = svg.find("<use") != std::string::npos;
  std::string out;
  out.reserve(svg.size());
  std::vector<Scope> open{{true, false}};
  size_t pos = 0;
  while (pos < svg.size()) {
    const size_t lt = svg.find('<', pos);
    if (lt == std::string::npos) break;
    // Comments, CDATA, declarations and processing instructions pass through whole.
    const std::string skipTo = svg.compare(lt, 4, "<!--") == 0        ? "-->"
                               : svg.compare(lt, 9, "<![CDATA[") == 0 ? "]]>"
                               : svg.compare(lt, 2, "<!") == 0 || svg.compare(lt, 2, "<?") == 0 ? ">"
                                                                                                 : "";
    if (!skipTo.empty()) {
      const size_t stop = svg.find(skipTo, lt);
      if (stop == std::string::npos) return svg;  // malformed: leave it to the parser to report
      out.append(svg, pos, stop + skipTo.size() - pos);
      pos = stop + skipTo.size();
      continue;
    }
    const size_t gt = svg.find('>', lt);
    if (gt == std::string::npos) return svg;
    out.append(svg, pos, lt - pos);
    const std::string tag = svg.substr(lt, gt + 1 - lt);
    const bool closing = tag.size() > 1 && tag[1] == '/';
    const bool selfClosing = tag.size() > 2 && tag[tag.size() - 2] == '/';
    const size_t nameStart = closing ? 2 : 1;
    const std::string name = tag.substr(nameStart, tag.find_first_of(" \t\r\n/>", nameStart) - nameStart);
    if (closing) {
      if (open.size() > 1) open.pop_back();
      out += tag;
    } else if (isShape(name) && selfClosing) {
      out += rewriteShape(tag, open.back(), reused);
    } else {
      if (!selfClosing) {
        const Scope& parent = open.back();
        const auto stroke = attribute(tag, "stroke");
        const bool passesPaint = attribute(tag, "fill-opacity") || attribute(tag, "stroke-opacity") ||
                                 attribute(tag, "style") || attribute(tag, "class");
        open.push_back({parent.safe && isPlainContainer(name) && !passesPaint,
                        stroke ? *stroke != "none" : parent.strokes});
      }
      out += tag;
    }
    pos = gt + 1;
  }
  out.append(svg, pos, std::string::npos);
  return out;
}

}  // namespace platform
