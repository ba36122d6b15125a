// `shot` in the browser: the stage drawn on a canvas of its own, saved as a PNG in the
// page's file system, where the test hook reads it.
#include "app/screenshot.h"
#include "platform/core/log.h"
#include "platform/web/canvas_renderer.h"

extern "C" int qb_shot_save(const char* file);

namespace app {

bool writeScreenshot(const platform::Stage& stage, const std::string& file, double scale) {
  if (!platform::renderShot(stage, scale)) {
    platform::logWarning("shot: some pictures are not ready yet");
    return false;
  }
  return qb_shot_save(file.c_str()) != 0;
}

}  // namespace app
