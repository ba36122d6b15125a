// Turns the <text> elements of an SVG picture into <path> outlines of their glyphs, laid
// out as the SVG renderer lays them out. The game then draws pictures without any font
// work at run time: no font set-up on a picture's first showing and no fonts held in
// memory for the pictures' sake.
#pragma once

#include <stdexcept>
#include <string>

namespace textoutline {

// A <text> element the outliner cannot handle: nested elements, or one never closed.
struct OutlineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The picture with every <text> replaced by a <path> that keeps its paint, opacity and
// transform; a picture without text comes back unchanged. Understands what the game's
// pictures use: x, y, font-family, font-size, font-weight, font-style, letter-spacing
// and text-anchor, on the text or inherited from enclosing groups.
std::string outlineTexts(const std::string& svg);

}  // namespace textoutline
