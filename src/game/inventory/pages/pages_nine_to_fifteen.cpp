// Pages 10 and 12: pages whose steps are their own.
#include "game/inventory/pages/page_classes.h"

namespace game {

void registerPagesNineToFifteen(platform::ClipFactory&) {}

}  // namespace game
