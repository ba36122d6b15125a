#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/inventory/item_clip.h"
#include "platform/display/clip_ref.h"
#include "platform/time/virtual_clock.h"

namespace game {

class MainTimeline;

// The inventory bar: taking, selecting, deselecting and consuming items, and the strip
// that scrolls when more are carried than fit.
class InventoryBar {
 public:
  static constexpr int kItems = 63;
  static constexpr int kSlots = 48;
  static constexpr double kScrollStep = 342;
  static constexpr double kScrollLimit = -2392;  // mov_up1 scrolls while x is at least this
  static constexpr double kParkX = 1500, kParkY = 1000;
  static constexpr platform::Millis kScrollMs = 2000, kSpinMs = 800;

  explicit InventoryBar(MainTimeline& ads) : ads_(ads) {}

  void subtakeInv(int oId);
  void zoomfun1(ItemClip& item);
  void funloop();
  void funloop1();
  void pannalscontentclicks(ItemClip& item);
  void RemFun();
  void coomonremo();
  void inventrys();
  void allremovedfuns();
  void tweenGoFun(std::function<void()> whenBack = {});
  void mov_up1Pressed();
  void mov_dwnPressed();
  void layOut();  // the start routine's layout: positions only
  void clear();   // empties the order list and drops takes still waiting for the strip
  void park(ItemClip& item);

  // The order list as it will stand once a take that waits for the strip has landed.
  std::vector<int> orderListWithPending() const;
  platform::ClipRef<ItemClip> anothermov;  // the item clip pressed last
  // Set by the examination panel: returns true when it took over the tap on `item`.
  std::function<bool(ItemClip& item)> examination;

  platform::Clip* bar();
  platform::Clip* strip();
  ItemClip* item(int number);
  platform::Clip* slot(int position);
  bool stripMoving();
  // A take is under way: waiting for the strip or spinning its item in.
  bool takeInProgress();

 private:
  void insertFront(int oId);
  void placeItems(bool resetSlots);
  void scrollBy(double dx);
  MainTimeline& ads_;
  std::vector<int> pending_;  // taken while the strip scrolls back; inserted when it is back
};

}  // namespace game
