#pragma once
#include <string>

struct SDL_Window;

namespace app {

// Gives the window its own icon, rasterised from the SVG `iconFile`, for task bars that
// show the window's rather than the menu entry's. Without a readable file it has none.
void setWindowIcon(SDL_Window* window, const std::string& iconFile);

}  // namespace app
