#include <string>

#include "game/shell/control_keys.h"
#include "game_fixture.h"

namespace {

// A key in a room set up by a script: where its control shows, the key does what a tap on
// it does; where it does not, nothing in the game changes.
struct KeyCase {
  const char* name;
  int items;          // how many of kItems are taken into the bar first, the last newest
  const char* setup;  // driver lines after the first room is entered
  const char* key;
  const char* after;  // driver lines checking the key's effect; empty: nothing may change
};

// Items that select in the bar rather than opening the examination panel.
const int kItems[] = {3, 4, 5, 6, 7, 8, 9, 10};

const KeyCase kCases[] = {
    {"RightWalks", 0, "", "Right", "expect frame f1\n"},
    {"RightHiddenInACloseUp", 0, "tap Clip1.mv1\n", "Right", ""},
    {"LeftWalks", 0, "tap Right_btn\n", "Left", "expect frame main\n"},
    {"LeftAbsentInMain", 0, "", "Left", ""},
    {"DownClosesTheCloseUp", 0, "tap Clip1.mv1\n", "Down", "expect MyVar.TopCount 0\nexpect Down_btn.visible false\n"},
    {"DownHiddenInTheRoom", 0, "", "Down", ""},
    {"PageDownScrollsOn", 0, "", "PageDown", "wait 2100\nexpect pannals.content.x -342\n"},
    {"PageDownLockedWhileScrolling", 0, "key PageDown\nwait 500\n", "PageDown", ""},
    {"PageUpScrollsBack", 0, "key PageDown\nwait 2100\n", "PageUp", "wait 2100\nexpect pannals.content.x 0\n"},
    {"PageUpCoveredBySoundOptions", 0, "key PageDown\nwait 2100\ntap mute_btn\nwait 300\n", "PageUp", ""},
    {"OneSelectsTheNewest", 8, "", "1", "expect pannals.content.md10.frame 2\n"},
    {"SixSelectsTheSixthShown", 8, "", "6", "expect pannals.content.md5.frame 2\n"},
    {"OneAfterAScrollSelectsTheSeventh", 8, "key PageDown\nwait 2100\n", "1", "expect pannals.content.md4.frame 2\n"},
    {"ThreeOnAnEmptySlot", 2, "", "3", ""},
    {"TwoDeselectsLikeASecondTap", 2, "key 2\n", "2", "expect pannals.content.md3.frame 1\nexpect pannals.content.nn1.frame 1\n"},
    {"DigitCoveredByTheOffer", 2, "tap walk_btn\n", "1", ""},
    {"HOpensTheOffer", 0, "", "H", "expect watch_vid.visible true\nexpect MyVar.Hint_clicked true\n"},
    {"HCoveredBySoundOptions", 0, "tap mute_btn\nwait 300\n", "H", ""},
    {"MSwitchesBothOff", 0, "", "M", "expect Ads.bg_mut true\nexpect Ads.ef_mut true\n"},
    {"MSwitchesBothOnAgain", 0, "key M\n", "M", "expect Ads.bg_mut false\nexpect Ads.ef_mut false\n"},
    {"MTurnsTheOneLeftOnOff", 0, "tap mute_btn\nwait 300\ntap mute_bg.e_snd\n", "M",
     "expect Ads.bg_mut true\nexpect Ads.ef_mut true\nexpect mute_bg.bg_snd.frame 2\nexpect mute_bg.e_snd.frame 2\n"},
    {"MCoveredByTheOffer", 0, "tap walk_btn\n", "M", ""},
    {"MLockedWhileTheOptionsSlideIn", 0, "tap mute_btn\n", "M", ""},
};

class ControlKeysTest : public GameFixture, public ::testing::WithParamInterface<KeyCase> {
 protected:
  std::string stateNow() {
    out.str("");
    run("state\n");
    return out.str();
  }
};

TEST_P(ControlKeysTest, ActsAsATapOnItsControlOnlyWhileOneWouldReachIt) {
  const KeyCase& c = GetParam();
  newGame();
  for (int i = 0; i < c.items; ++i) {
    session->runtime.run([&] { ads().bar.subtakeInv(kItems[i]); });
    run("wait 900\n");
  }
  run(c.setup);
  const std::string before = stateNow();
  run(std::string("key ") + c.key + "\n");
  if (*c.after) {
    run(c.after);
  } else {
    EXPECT_EQ(stateNow(), before) << "the key changed the game with its control out of reach";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeysTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Keys on the menu, where no room control shows, change nothing.
class ControlKeysOnTheMenuTest : public GameFixture {};

TEST_F(ControlKeysOnTheMenuTest, ChangeNothing) {
  toMenu();
  out.str("");
  run("state\n");
  const std::string before = out.str();
  for (const game::ControlKeys::Key& key : game::ControlKeys::keys()) run(std::string("key ") + key.name + "\n");
  out.str("");
  run("state\nexpect frame playpage\n");
  EXPECT_EQ(out.str(), before);
}

}  // namespace
