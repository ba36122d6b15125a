/*
 * Holds one constant row per item and hands the rows out whole through allItems or singly through
 * itemInfo. Rows whose look depends on progress carry a function that computes the frame from the
 * flags in MyVar when asked; it answers 0 while the first look still applies. A compile-time check
 * ties a row's place to its item number, and that is what lets itemInfo index the table directly
 * instead of searching it.
 */
#include "game/inventory/items.h"

#include "game/shell/my_var.h"

namespace game {

namespace {

using namespace item;

// The look of an examined item once its page has been worked on.
constexpr int lookOnce(bool done) { return done ? 2 : 0; }

// The new flask fills acid by acid, each door opened after its pour.
int newFlaskLook(const MyVar& m) {
  // No later flag counts without the first pour: the result stays 0 and the clip keeps its first
  // look.
  if (!m.AcidHitArr.isTrue(1)) return 0;
  // The tests run from the latest stage back to the earliest, because the flags of earlier stages
  // are still set. With acids 1 and 2 and door 8 set, door 10, acid 3 and door 9 fail and acid 2
  // gives 4; asked in the opposite order, door 8 would win with 3. Pours give 2, 4 and 6, opened
  // doors 3, 5 and 7. The flask's page sets the same frames as the work is done, so the two must
  // be changed together.
  return m.OpenArr.isTrue(10)     ? 7
         : m.AcidHitArr.isTrue(3) ? 6
         : m.OpenArr.isTrue(9)    ? 5
         : m.AcidHitArr.isTrue(2) ? 4
         : m.OpenArr.isTrue(8)    ? 3
                                  : 2;
}

// "mv<N>" are the close-ups of each room; "page N" the examination panel's pages.
constexpr ItemInfo kItems[] = {
    {Spoon, "spoon", "f2 room", "mv19 crate"},
    {Cap, "cap", "f5 room", "page 6 (holds a piece of tube)", 6, 2,
     [](const MyVar& m) { return lookOnce(m.OpenArr.isTrue(3)); }},
    // Its tag counts the two uses away from the ward; the third is the bed in "main".
    {Stand, "stand", "f5 room", "mv32 tall cabinet, mv16 stand place, mv4 stand place", 0, 3,
     [](const MyVar& m) { return 1 + (m.StandHitArr.isTrue(1) ? 1 : 0) + (m.StandHitArr.isTrue(2) ? 1 : 0); }},
    {Steel, "steel", "f5 room", "page 2"},
    {Cutter, "cutter", "f5 room", "page 9"},
    {Teeth1, "teeth 1", "main room", "page 12 (position 3)"},
    {Tincture, "tincture", "main room", "mv13 lamp"},
    {Wheel, "wheel", "mv32 tall cabinet", "mv9 gas valve"},
    {Injection, "injection", "mv16 stand place", "mv23 sealed jar"},
    {Tube, "tube (counted pieces)", "mv16 stand place, mv20 basket, page 6", "mv7 tube rack", 0, 2},
    {Key1, "key 1", "mv23 sealed jar", "mv14 staff door"},
    {Book, "book", "f4 room", "page 14; the name lock mv24 takes it", 14, 2,
     [](const MyVar& m) { return lookOnce(m.OpenArr.isTrue(1)); }},
    {Wheeler, "wheeler", "mv9 gas valve", "f4 tape bay"},
    {Tape, "tape", "f4 tape bay", "mv30 taped note"},
    {GlucoseBottle, "glucose bottle", "f5 room", "page 2", 2, 2,
     [](const MyVar& m) { return lookOnce(m.steel1_hitted); }},
    {KeyRod, "key rod", "mv10 key box", "page 9", 9, 2,
     [](const MyVar& m) { return lookOnce(m.CutterHitArr.isTrue(1)); }},
    {Key2, "key 2", "page 9", "mv21 tool cabinet"},
    {Hammer, "hammer (three uses)", "mv21 tool cabinet", "mv11 break glass, mv35 cupboard, mv27 duct box"},
    {HookPiece1, "hook piece 1", "mv11 break glass", "page 3"},
    {Flask2, "flask 2", "mv3 flask apparatus", "mv7 tube rack"},
    {Knife, "knife (two uses)", "mv18 kidney dish", "page 8, mv34 bottle warmer"},
    {Flask1, "flask 1", "f3 room", "mv3 flask apparatus"},
    {HookPiece2, "hook piece 2", "f4 room", "page 3", 3, 2,
     [](const MyVar& m) { return lookOnce(m.HookpieceHitTakeArr.isTrue(1)); }},
    {HookStick, "hook stick", "page 3", "mv27 duct box"},
    {Card, "card", "mv35 cupboard", "page 11", 11, 2, [](const MyVar& m) { return lookOnce(m.OpenArr.isTrue(4)); }},
    {BpMachine, "BP machine", "mv35 cupboard", "page 8; leaves with the last door of page 10", 8, 3,
     [](const MyVar& m) { return lookOnce(m.KnifeHitArr.isTrue(1)); }},
    {Film, "X-ray film", "page 11", "mv12 X-ray viewer"},
    {Weight, "weight", "f1 room", "mv15 balance"},
    {Wire, "wire", "mv27 duct box", "mv34 bottle warmer"},
    {Cloth, "cloth", "f4 room", "page 7"},
    {Teeth2, "teeth 2", "mv33 trolley", "page 12 (position 2)"},
    {Injection2, "injection 2", "mv33 trolley", "page 12 (position 1)"},
    {GlucoseBottle2, "glucose bottle 2", "page 2", "mv4 stand place"},
    // Once a piece lies in the holder, the holder opens page 12 instead.
    {SlidePiece, "slide piece (counted pieces)", "mv24 slide case", "page 12", 12, 2},
    {SlideHolder, "slide holder", "page 12, with the first piece placed", "page 12", 12},
    {Slide1, "prepared slide 1", "page 12", "mv25 slide viewer"},
    {Slide2, "prepared slide 2", "page 12", "mv25 slide viewer"},
    {Slide3, "prepared slide 3", "page 12", "mv25 slide viewer"},
    {Tablet1, "tablet 1", "mv5 locker", "mv7 tablet wells"},
    {Tablet2, "tablet 2", "mv5 locker", "mv7 tablet wells"},
    {Tablet3, "tablet 3", "mv5 locker", "mv7 tablet wells"},
    {Stethoscope, "stethoscope", "mv17 medicine cabinet", "page 4", 4},
    {SteelRod, "steel rod", "page 4", "mv1 cabinet"},
    {Battery, "battery", "mv1 cabinet", "mv13 lamp"},
    {Acid1, "acid 1", "mv29 board cabinet", "page 10 (second)"},
    {Acid2, "acid 2", "mv29 board cabinet", "page 10 (first)"},
    {Acid3, "acid 3", "mv29 board cabinet", "page 10 (third)"},
    {NewFlask, "new flask", "mv7 tube rack", "page 10", 10, 7, newFlaskLook},
    {Flask3, "flask 3", "page 10", "mv6 steriliser"},
    {Cutter2, "cutter 2", "mv6 steriliser", "mv19 crate"},
    {Brush, "brush", "mv6 steriliser", "mv26 cubby"},
    {LensBox, "lens box", "mv19 crate", "page 5", 5},
    {Lens, "lens (counted pieces)", "page 5", "mv8 twin-lens lamp", 0, 2},
    {Plaster, "plaster", "mv8 twin-lens lamp", "page 15"},
    {Pump1, "pump 1", "mv26 cubby", "page 15", 15, 2, [](const MyVar& m) { return lookOnce(m.plaster1_hitted); }},
    {Pump2, "pump 2", "page 15", "mv22 pressure unit"},
    {GreenBottle1, "green bottle 1", "mv28 pump lock", "mv34 bottle warmer"},
    {ZoomLens, "zoom lens", "mv28 pump lock", "mv2 X-ray viewer (lent, handed back on leaving)"},
    {GreenBottle2, "green bottle 2", "mv34 bottle warmer", "page 7", 7, 3,
     [](const MyVar& m) { return m.cloth1_hitted ? (m.LighterHitArr.isTrue(1) ? 3 : 2) : 0; }},
    {Lighter1, "lighter 1", "mv31 X-ray lock", "page 13", 13, 2,
     [](const MyVar& m) { return lookOnce(m.OpenArr.isTrue(11)); }},
    {Lighter2, "lighter 2", "page 13", "page 7"},
    {GreenBottle3, "green bottle 3", "page 7", "f1 exit door"},
    {GasFiller, "gas filler", "f3 room", "f1 exit door"},
};
// Compares each row's id with its index plus one, so a swapped, repeated or skipped number makes
// it false. At n = 3, for example, it reads kItems[2], which has to be the stand.
constexpr bool inNumberOrder() {
  for (int n = 1; n <= kCount; ++n)
    if (kItems[n - 1].id != n) return false;
  return true;
}
// The size is tested first. If the table is too short, && stops there and inNumberOrder never
// indexes past its end; if it is too long, the extra rows, which that loop would not reach, still
// fail the build. A new row therefore goes at the end, together with a raised kCount.
static_assert(std::size(kItems) == kCount && inNumberOrder(), "one row per item, in number order");

}  // namespace

// The span views the static table, so nothing is copied and it stays valid for the whole run. Item
// N is at index N - 1.
std::span<const ItemInfo> allItems() { return kItems; }

// The range is tested before the index is formed: 0 and 64 give nullptr, 63 gives the last row. A
// caller with an arbitrary number has to check for null, while one passing an enumerator such as
// item::Stand may dereference the result at once.
const ItemInfo* itemInfo(int id) { return id >= 1 && id <= kCount ? &kItems[id - 1] : nullptr; }

}  // namespace game
