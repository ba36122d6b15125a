/*
 * Describes the simpler examination pages as rows of data and registers the page classes with the
 * clip factory. Two tables hold the rows; registerPageClasses gives each row a maker that builds a
 * UseThenTakePage or an OpenThenTakePage around it, then calls the functions that register the
 * pages with steps of their own. A page keeps a reference to its row, so the tables must outlive
 * the pages.
 */
#include "game/inventory/pages/page_classes.h"

#include <vector>

#include "game/inventory/pages/page_kinds.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

// The key2 row reads: item 5 used on item 16 fades the overlay in for 400 ms and out for 500 ms,
// then item 17 is offered and KeyTakeArr records its taking at 2.
const std::vector<UseThenTakeSpec>& useThenTakePages() {
  static const std::vector<UseThenTakeSpec> pages = {
      {"FFFSymbol1copy_71", 15, 4, &MyVar::steel1_hitted, 500, 0, "gulcosebottle2", 33,
       {&MyVar::GulcosebottleTakeArr, 2}},
      {"FFFSymbol3copy_75", 23, 19, {&MyVar::HookpieceHitTakeArr, 1}, 500, 0, "hookstick", 24, &MyVar::hookstickNum},
      {"FFFSymbol12copy_99", 16, 5, {&MyVar::CutterHitArr, 1}, 400, 500, "key2", 17, {&MyVar::KeyTakeArr, 2}},
      {"FFFSymbol18copy_125", 55, 54, &MyVar::plaster1_hitted, 500, 0, "pump2", 56, {&MyVar::PumpTakeArr, 2}},
  };
  return pages;
}

const std::vector<OpenThenTakeSpec>& openThenTakePages() {
  static const std::vector<OpenThenTakeSpec> pages = {
      // The cap holds a piece of the tube: it joins the tube's count.
      {"FFFSymbol7copy_85", 2, "open3door", {&MyVar::OpenArr, 3}, true, "tube2", 10, {&MyVar::TubeTakeArr, 2},
       [](PlayContext& play) { play.pieces.pickUpPiece(Counted::Tube); }, {}},
      {"Symbol39copy_108", 25, "open4door", {&MyVar::OpenArr, 4}, false, "xray1", 27, &MyVar::xray1Num, {}, {}},
      {"FFFSymbol16copy_119", 60, "open11door", {&MyVar::OpenArr, 11}, true, "lighter2", 61,
       {&MyVar::LighterTakeArr, 2}, {}, {}},
      // The book stays in the bar: the name lock takes it when it opens.
      {"FFFSymbol17copy_123", 12, "open1door", {&MyVar::OpenArr, 1}, false, nullptr, 0, &MyVar::NameClue1, {},
       [](PlayContext& play) { play.my.NameClue1 = true; }},
  };
  return pages;
}

}  // namespace

void registerPageClasses(platform::ClipFactory& factory) {
  for (const auto& spec : useThenTakePages())
    factory.registerClass(spec.pageClass, [&spec](const platform::ClipClass& c, platform::ClipFactory& f) {
      // The captured reference outlives the loop because spec is an element of a static vector
      // that is not changed once built.
      return std::make_unique<UseThenTakePage>(c, f, spec);
    });
  for (const auto& spec : openThenTakePages())
    factory.registerClass(spec.pageClass, [&spec](const platform::ClipClass& c, platform::ClipFactory& f) {
      return std::make_unique<OpenThenTakePage>(c, f, spec);
    });
  registerPagesTwoToEight(factory);
  registerPagesNineToFifteen(factory);
}

}  // namespace game
