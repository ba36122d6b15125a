// Pages 10 and 12: pages whose steps are their own.
#include "game/inventory/pages/new_flask_page.h"
#include "game/inventory/pages/slide_holder_page.h"
#include "game/inventory/pages/page_classes.h"

namespace game {

void registerPagesNineToFifteen(platform::ClipFactory& factory) {
  factory.registerType<NewFlaskPage>("FFFSymbol13copy_102");
  factory.registerType<SlideHolderPage>("Symbol117copy_111");
  // The increment runs while each lambda is created, so every builder keeps its own fixed number:
  // the three classes become positions 1, 2 and 3, and reordering the list would swap their
  // treatments and slides.
  int position = 0;
  for (const char* cls : {"jhjkhcopy_117", "Symbol119copy_113", "Symbol120copy_115"})
    factory.registerClass(cls, [p = ++position](const platform::ClipClass& c, platform::ClipFactory& f) {
      return std::make_unique<SlidePosition>(c, f, p);
    });
}

}  // namespace game
