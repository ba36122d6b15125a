// Pages 4, 5, 7 and 8: pages whose steps are their own.
#include "game/inventory/pages/page_classes.h"

namespace game {

void registerPagesTwoToEight(platform::ClipFactory&) {}

}  // namespace game
