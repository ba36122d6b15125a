#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "game_fixture.h"

// A new game with items put straight into the bar, for driving examination pages.
class PageFixture : public GameFixture {
 protected:
  void carry(std::initializer_list<int> items) {
    for (int item : items) {
      session->runtime.run([&] { ads().bar.subtakeInv(item); });
      run("wait 900\n");
    }
  }
  bool carried(int item) { return std::find(ads().f.array.begin(), ads().f.array.end(), item) != ads().f.array.end(); }
  // Selects item N in the bar (its clip shows frame 2 afterwards).
  void select(int item) { run("tap pannals.content.md" + std::to_string(item) + "\n"); }
  std::string look(int item) { return "pannals.content.md" + std::to_string(item) + ".bb.frame"; }
  int pageFrame() { return ads().panel.clip()->clip("page").currentFrame(); }
};
