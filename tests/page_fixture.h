#pragma once
#include <string>

#include "room_fixture.h"

// The examination pages of items put straight into the bar.
class PageFixture : public BarFixture {
 protected:
  std::string look(int item) { return md(item) + ".bb.frame"; }
  int pageFrame() { return ads().panel.clip()->clip("page").currentFrame(); }
};
