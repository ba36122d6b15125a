#pragma once
#include <array>
#include <string_view>

namespace platform {

struct TextFace {
  std::string_view family, weight;  // as the pictures' font-family and font-weight say
};

// The text faces the shipped pictures use.
inline constexpr std::array<TextFace, 4> kTextFaces = {{
    {"DejaVu Sans", "normal"},
    {"DejaVu Sans", "bold"},
    {"DejaVu Sans Mono", "normal"},
    {"DejaVu Sans Mono", "bold"},
}};

// The first text drawn in a face loads the face, which takes several milliseconds; doing
// it for every face while the loader shows keeps that off the first tap that needs one.
void warmTextFaces();

}  // namespace platform
