// Pages 4, 5, 7 and 8: pages whose steps are their own.
#include "game/inventory/pages/pages_two_to_eight.h"

#include "game/inventory/pages/page_classes.h"

namespace game {

void registerPagesTwoToEight(platform::ClipFactory& factory) {
  factory.registerType<StethoscopePage>(StethoscopePage::kClassName);
  factory.registerType<LensBoxPage>(LensBoxPage::kClassName);
  factory.registerType<GreenBottlePage>(GreenBottlePage::kClassName);
  factory.registerType<BpMachinePage>(BpMachinePage::kClassName);
}

}  // namespace game
