#include <gtest/gtest.h>

#include <algorithm>

#include "game/inventory/items.h"
#include "game/shell/my_var.h"
#include "game_fixture.h"
#include "platform/display/clip_library.h"

namespace {

const platform::LayerDef* child(const platform::ClipClass& parent, const std::string& name) {
  for (const auto& layer : parent.layers)
    if (layer.kind == platform::LayerDef::Kind::Child && layer.name == name) return &layer;
  return nullptr;
}

bool showsBadge(const platform::ClipClass& item) {
  return std::any_of(item.layers.begin(), item.layers.end(),
                     [](const platform::LayerDef& layer) { return layer.picture == "items/examine_badge.svg"; });
}

}  // namespace

// The table and the bar's art describe the same items: each has its clip md<N> with as
// many looks as the table says, and the examine badge exactly when it opens a page.
TEST(ItemTable, AgreesWithTheBarClips) {
  platform::ClipLibrary library(QB_ASSETS_DIR);
  const platform::LayerDef* bar = child(library.get("Ads"), "pannals");
  ASSERT_NE(bar, nullptr);
  const platform::LayerDef* strip = child(library.get(bar->className), "content");
  ASSERT_NE(strip, nullptr);
  const platform::ClipClass& content = library.get(strip->className);
  ASSERT_EQ(game::allItems().size(), static_cast<size_t>(game::item::kCount));
  for (const game::ItemInfo& info : game::allItems()) {
    SCOPED_TRACE(std::string(info.name) + " (md" + std::to_string(info.id) + ")");
    const platform::LayerDef* placed = child(content, "md" + std::to_string(info.id));
    ASSERT_NE(placed, nullptr);
    const platform::ClipClass& item = library.get(placed->className);
    const platform::LayerDef* look = child(item, "bb");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(library.get(look->className).frames, info.looks);
    EXPECT_EQ(showsBadge(item), info.page != 0);
    EXPECT_TRUE(info.page == 0 || (info.page >= 2 && info.page <= 15)) << info.page;
  }
}

// A look restored on continue is one the item has, whatever the record holds.
TEST(ItemTable, RestoredLooksStayWithinTheItemsLooks) {
  game::MyVar fresh, worked;
  for (int k = 1; k <= 11; ++k) worked.OpenArr.set(k, true);
  for (int k = 1; k <= 3; ++k) {
    worked.AcidHitArr.set(k, true);
    worked.StandHitArr.set(k, true);
  }
  worked.KnifeHitArr.set(1, true);
  worked.CutterHitArr.set(1, true);
  worked.HookpieceHitTakeArr.set(1, true);
  worked.LighterHitArr.set(1, true);
  worked.steel1_hitted = worked.cloth1_hitted = worked.plaster1_hitted = true;
  for (const game::ItemInfo& info : game::allItems()) {
    if (!info.restoredLook) continue;
    SCOPED_TRACE(info.name);
    for (const game::MyVar* m : {&fresh, &worked}) {
      const int look = info.restoredLook(*m);
      EXPECT_GE(look, 0);
      EXPECT_LE(look, info.looks);
    }
    EXPECT_GT(info.restoredLook(worked), 1);
  }
}

class ItemPagesTest : public GameFixture {};

// Tapped in the bar, every examined item opens its own page, and no other item opens one.
TEST_F(ItemPagesTest, EachItemOpensItsPageFromTheBar) {
  newGame();
  for (const game::ItemInfo& info : game::allItems()) {
    SCOPED_TRACE(info.name);
    const std::string md = "pannals.content.md" + std::to_string(info.id);
    session->runtime.run([&] { ads().bar.subtakeInv(info.id); });
    run("wait 900\ntap " + md + "\n");
    if (info.page == 0) {
      run("expect panel.frame 1\nexpect " + md + ".frame 2\ntap " + md + "\n");
    } else {
      run("expect panel.frame " + std::to_string(info.page) + "\ntap panel.btn\nexpect panel.frame 1\n");
    }
    session->runtime.run([&] { ads().pieces.withdraw(info.id); });
  }
}
