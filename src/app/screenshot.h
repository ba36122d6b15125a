#pragma once
#include <string>

namespace platform {
class DisplayObject;
}

namespace app {

// Renders the display tree at stage size (480 x 800) into a PNG file; false on failure.
bool writeScreenshot(platform::DisplayObject& root, const std::string& file, double scale = 1.0);

}  // namespace app
