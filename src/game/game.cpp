/*
 * Connects clip class names to the C++ types that give them behaviour, then creates the main
 * timeline from them and makes it the stage root. Fixed names are registered first; hotspot
 * classes are then discovered by walking the library's layers from the main timeline into each
 * room container. The constructor runs registration before creation, since the timeline's own type
 * comes from the factory too.
 */
#include "game/game.h"

#include "game/ads/advert_clips.h"
#include "game/ads/privacy_button.h"
#include "game/inventory/inventory_bar.h"
#include "game/inventory/inventory_bar_clip.h"
#include "game/navigation/hotspot_clip.h"
#include "game/navigation/hotspot_mark.h"
#include "game/navigation/hotspot_marks.h"
#include "game/inventory/pages/page_classes.h"
#include "game/navigation/room_table.h"
#include "game/rooms/room_classes.h"
#include "game/shell/loader_clip.h"
#include "game/shell/save_notice.h"
#include "game/shell/shell_clips.h"
#include "game/shell/sound_options_panel.h"

namespace game {

void registerGameClasses(platform::ClipFactory& factory, GameServices& services, AdvertHooks& hooks) {
  // The creator keeps references to services and hooks, so both must outlive every use of the
  // factory.
  factory.registerClass(Game::kMainTimeline, [&services, &hooks](const platform::ClipClass& c, platform::ClipFactory& f) {
    return std::make_unique<MainTimeline>(c, f, services, hooks);
  });
  factory.registerType<LoaderClip>(LoaderClip::kClassName);
  factory.registerType<FocusFreeButton>(FocusFreeButton::kClassName);
  factory.registerType<PassThroughOverlay>(PassThroughOverlay::kClassName);
  factory.registerType<PassThroughOverlay>(HotspotMarks::kLayerClass);
  factory.registerType<HotspotMark>(HotspotMark::kClassName);
  factory.registerType<SoundOptionsPanel>(SoundOptionsPanel::kClassName);
  factory.registerType<InventoryBarClip>(InventoryBarClip::kClassName);
  factory.registerType<PrivacyButton>(PrivacyButton::kClassName);
  factory.registerType<SaveNoticeClip>(SaveNoticeClip::kClassName);
  registerAdvertClasses(factory);
  // Item clips are named from 1, matching the numbers the inventory bar uses.
  for (int n = 1; n <= InventoryBar::kItems; ++n) factory.registerType<ItemClip>("Item" + std::to_string(n));
  registerRoomClasses(factory);
  registerPageClasses(factory);
  // Hotspots are found where the rooms place them: every mv<N> child of a room container.
  const platform::ClipLibrary& library = factory.library();
  const platform::ClipClass* main = library.find(Game::kMainTimeline);
  // Without a main timeline in the library there are no rooms to search; the registrations above
  // still stand.
  if (!main) return;
  for (const auto& layer : main->layers) {
    bool isRoom = false;
    for (const auto& room : kRooms) isRoom = isRoom || layer.name == room.container;
    const platform::ClipClass* container = isRoom ? library.find(layer.className) : nullptr;
    if (!container) continue;
    // Classes that already have a creator are passed over, so this search must stay after the
    // registrations above: a clip with its own type keeps it.
    for (const auto& child : container->layers)
      if (child.kind == platform::LayerDef::Kind::Child && child.name.rfind("mv", 0) == 0 &&
          !factory.hasCreator(child.className))
        factory.registerType<HotspotClip>(child.className);
  }
}

Game::Game(GameServices& services, AdvertHooks& hooks) {
  platform::Runtime& runtime = services.runtime;
  registerGameClasses(runtime.factory(), services, hooks);
  runtime.stage().setRoot(runtime.factory().create(kMainTimeline));
  // The reference cast throws std::bad_cast if the root is not a MainTimeline, so ads_ is never
  // left null by a finished constructor.
  ads_ = &dynamic_cast<MainTimeline&>(runtime.stage().root());
  runtime.settle();
}

}  // namespace game
