#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/inventory/items.h"
#include "platform/time/virtual_clock.h"

namespace game {

// The play-through fields of the main timeline. Start values are those of app start;
// resetvaribl (play again) restores the ones it owns. Which of them the saved record
// carries, and what a load accepts for each, is listed once in saved_game_fields.cpp.
struct PlayFields {
  bool once = false;           // the start routine has run in this play-through
  bool gametimeStart = false;  // a play-through is under way
  bool gameStatus = false;     // the exit has been used
  bool gametimePause = false;  // the sound options panel is open
  bool timedeactive = false;   // the app is in the background
  double timeCnt = 0;          // seconds left on the advert countdown
  int timerunss = 0;           // seconds counted by the clock
  std::string min = "0", sec = "0";
  int score = 0;
  std::vector<int> array;  // inventory order: item numbers, newest first
  int total = item::kCount;  // number of item clips
  bool bg_mut = false, ef_mut = false, mutStart = false;
  bool adStatus = false, hasWifi = false, hasMobile = false;
  // Advert cards in front of the game, each set and cleared by its own service's events and
  // kept apart from `timedeactive`, so the end of one never releases the other. Not saved.
  bool interstitialUp = false, videoUp = false;

  // Carried in the saved record only.
  nlohmann::json backArray = nlohmann::json::array(), puzzlearry = nlohmann::json::array(),
                 arr = nlohmann::json::array(), dummyarry = nlohmann::json::array();
  nlohmann::json clueArr = nlohmann::json::array({""});
  int ksk = 0, objectTaken = 0, gesec = 0, sub = 0, mm = 0;
  int ans = 0;  // number of the item pressed last
  std::optional<std::string> pFrame;

  platform::TimerId gid, tInt;  // the clock tick and the advert tick
};

}  // namespace game
