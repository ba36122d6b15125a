#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/svg_asset.h"

namespace platform {

class DisplayObject;

// Pictures the next step of play may show, most likely first: those hidden under an open
// close-up (see coveredChildren) and those of a clip's likelyFrames, then those the timelines of the visible clips place on
// their other frames (nearer frames first, a later frame before an earlier one at the
// same distance), with what the children placed there show on their first frame, four
// levels down: a room's hotspots and the items lying in them are that deep.
std::vector<std::shared_ptr<SvgAsset>> upcomingPictures(DisplayObject& root);
// A digest of what that list rests on: which objects are shown and on which frames their
// timelines stand. A clock tick leaves it as it was, and the list need not be made again.
std::uint64_t upcomingDigest(DisplayObject& root);

}  // namespace platform
