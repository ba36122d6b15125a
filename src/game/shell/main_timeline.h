#pragma once
#include <memory>

#include "game/ads/advert_hooks.h"
#include "game/inventory/examination_panel.h"
#include "game/inventory/inventory_bar.h"
#include "game/inventory/multi_piece.h"
#include "game/navigation/hotspot_marks.h"
#include "game/navigation/navigation.h"
#include "game/shell/control_keys.h"
#include "game/shell/game_clock.h"
#include "game/shell/game_sound.h"
#include "game/shell/my_var.h"
#include "game/shell/play_context.h"
#include "game/shell/play_fields.h"
#include "game/shell/preferences.h"
#include "game/shell/save_notice.h"
#include "game/shell/saved_game.h"
#include "game/shell/services.h"
#include "platform/display/clip.h"
#include "platform/display/clip_ref.h"

namespace game {

class HotspotClip;

// The main timeline: ten screens, every screen-level control and the game state.
// Subsystems hang off it by name; rooms, close-ups and pages reach only its play context.
class MainTimeline : public platform::Clip {
 public:
  static constexpr int kLoader = 1, kMenu = 2, kInstructions = 3, kFirstRoom = 4, kLastRoom = 9, kEndPage = 10;

  MainTimeline(const platform::ClipClass& cls, platform::ClipFactory& factory, GameServices& services, AdvertHooks& hooks);

  GameServices& services;
  AdvertHooks& adverts;
  MyVar my;
  PlayFields f;
  Preferences prefs{services.dataDir};  // read at launch, before anything sounds
  platform::ClipRef<HotspotClip> MClip;  // the close-up hotspot opened last

  SavedGame save{*this};
  GameClock clock{*this};
  GameSound sound{*this};
  Navigation nav{*this};
  InventoryBar bar{*this};
  MultiPiece pieces{*this};
  ExaminationPanel panel{*this};
  HotspotMarks marks{*this};
  ControlKeys keys{*this};
  SaveNotice saveNotice{*this};
  PlayContext playContext{*this};  // all that room, close-up and page content reaches

  // The input lock: one switch, no nesting; the last call wins.
  void DisabledFunc();
  void EnabledFunc();
  bool inputEnabled() const;

  void coomonfunscalls();
  void resetvaribl();

  // Screens.
  void playNow1();
  void nxtpage();
  void loadbtn_fun();
  void playNow();

  // Lifecycle.
  void onResume();
  void handleActivate();
  void handleDeactivate();
  void handleKeys(platform::KeyEvent& event);

  // A play-through is under way with nothing in front of it: the app is in front, and no
  // advert card, no-network notice, walkthrough offer or hint card covers it. The clock, the
  // advert tick and music restarts each ask this before their own conditions.
  bool playInFront() const;

  platform::Runtime& runtime() { return services.runtime; }
  bool inRoom() const { return currentFrame() >= kFirstRoom && currentFrame() <= kLastRoom; }

 private:
  void firstFrame();
  void menuEntry();
  void instructionEntry();
  void endEntry();
  void showEscapeTimes();
  void restoreItemLooks();

 public:
  // makeButton on the named control of the main timeline.
  void wireButton(const std::string& name, platform::PointerEventType type, const std::string& key,
                  std::function<void()> action, bool handCursor = true);
  // Every rate button; hidden while no rating page is set, since it would open nothing.
  void wireRateButton(platform::DisplayObject& button);
  void rateButton(const std::string& name) { wireRateButton(object(name)); }
};

// Every clip reaches the main timeline as the root of its tree.
MainTimeline& mainTimelineOf(platform::Clip& clip);

}  // namespace game
