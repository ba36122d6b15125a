#pragma once
#include <string>

namespace platform {
class Stage;
}

namespace app {

// Renders the stage (game and overlay) at 480 x 800 into a PNG file; false on failure.
bool writeScreenshot(const platform::Stage& stage, const std::string& file, double scale = 1.0);

}  // namespace app
