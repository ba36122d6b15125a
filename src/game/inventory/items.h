#pragma once
#include <span>

namespace game {

struct MyVar;

// The items by name. The numbers are those of the saved record, the bar clips md<N> and
// their art, so they never change; a new item takes the next free number.
namespace item {
enum Id : int {
  Spoon = 1,
  Cap = 2,
  Stand = 3,
  Steel = 4,
  Cutter = 5,
  Teeth1 = 6,
  Tincture = 7,
  Wheel = 8,
  Injection = 9,
  Tube = 10,
  Key1 = 11,
  Book = 12,
  Wheeler = 13,
  Tape = 14,
  GlucoseBottle = 15,
  KeyRod = 16,
  Key2 = 17,
  Hammer = 18,
  HookPiece1 = 19,
  Flask2 = 20,
  Knife = 21,
  Flask1 = 22,
  HookPiece2 = 23,
  HookStick = 24,
  Card = 25,
  BpMachine = 26,
  Film = 27,
  Weight = 28,
  Wire = 29,
  Cloth = 30,
  Teeth2 = 31,
  Injection2 = 32,
  GlucoseBottle2 = 33,
  SlidePiece = 34,
  SlideHolder = 35,
  Slide1 = 36,
  Slide2 = 37,
  Slide3 = 38,
  Tablet1 = 39,
  Tablet2 = 40,
  Tablet3 = 41,
  Stethoscope = 42,
  SteelRod = 43,
  Battery = 44,
  Acid1 = 45,
  Acid2 = 46,
  Acid3 = 47,
  NewFlask = 48,
  Flask3 = 49,
  Cutter2 = 50,
  Brush = 51,
  LensBox = 52,
  Lens = 53,
  Plaster = 54,
  Pump1 = 55,
  Pump2 = 56,
  GreenBottle1 = 57,
  ZoomLens = 58,
  GreenBottle2 = 59,
  Lighter1 = 60,
  Lighter2 = 61,
  GreenBottle3 = 62,
  GasFiller = 63,
};
constexpr int kCount = 63;
}  // namespace item

// One item: where it comes from and what takes it (for readers and tests), the examination
// page it opens from the bar, and the looks of its bar clip (md<N>, child `bb`).
struct ItemInfo {
  item::Id id;
  const char* name;
  const char* foundIn;
  const char* usedIn;
  int page = 0;   // 2..15, or 0 when it is not examined
  int looks = 1;  // frames of its look
  // The look the record asks for when a game is continued, or 0 to keep the first.
  int (*restoredLook)(const MyVar&) = nullptr;
};

std::span<const ItemInfo> allItems();
const ItemInfo* itemInfo(int id);  // nullptr for a number that is no item
// The prepared slide of slide holder position 1..3.
inline item::Id preparedSlideItem(int position) { return static_cast<item::Id>(item::Slide1 + position - 1); }

}  // namespace game
