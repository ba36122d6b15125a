/*
 * Decides at launch whether to ask for a rating, shows the card and records the answer. The counts
 * live in the file, not in the object: appLaunched() and choose() each read them, change them and
 * write them back. create() has to come before appLaunched(), since without a configuration
 * nothing is due. An answer hides the card, updates the file, opens the rating page if chosen, and
 * is reported last, from the clock.
 */
#include "platform/adverts/house_rating.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/adverts/house_overlay.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Wall time, because the value is stored and compared in later runs; a steady clock has no fixed
// starting point to compare against.
std::int64_t wallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

HouseRatingPrompt::HouseRatingPrompt(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log,
                                     Browser& browser, std::filesystem::path file, std::string rateAddress,
                                     SecondsNow secondsNow)
    : runtime_(runtime),
      switches_(switches),
      log_(log),
      browser_(browser),
      file_(std::move(file)),
      rateAddress_(std::move(rateAddress)),
      secondsNow_(secondsNow ? std::move(secondsNow) : SecondsNow(wallSeconds)) {}

void HouseRatingPrompt::create(const RatingPromptConfig& config) { config_ = config; }

void HouseRatingPrompt::offer() {
  // A card already on screen is left as it is, so it is neither counted nor reported as shown
  // twice.
  if (showing() || !config_) return;
  const RatingPromptConfig& config = *config_;
  Clip& card = houseCard(runtime_, "rating");
  card.text("title_txt").text = config.title;
  card.text("msg_txt").text = config.message;
  const std::pair<const char*, std::pair<std::string, Outcome>> buttons[] = {
      {"rate_btn", {config.rateText, Outcome::RateChosen}},
      {"later_btn", {config.laterText, Outcome::LaterChosen}},
      {"never_btn", {config.neverText, Outcome::NeverChosen}},
  };
  for (const auto& [name, what] : buttons) {
    Clip& button = card.clip(name);
    button.text("label_txt").text = what.first;
    wireHouseControl(button, "choose", [this, outcome = what.second] { choose(outcome); });
  }
  card.visible = true;
  log_.ratingShowing = true;
  ++log_.ratingPromptsShown;
  // Reported directly, since appLaunched() has already put this whole call on the clock.
  report(Outcome::Shown);
}

HouseRatingPrompt::Counts HouseRatingPrompt::read() const {
  // These zeros and false flags are also the answer for a missing or malformed file, and
  // appLaunched() takes them as a first launch.
  Counts c;
  const std::optional<std::string> text = readTextFile(file_);
  if (!text) return c;
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  // Gives a value only for a whole number of zero or more. Text that did not parse is not an
  // object, so it yields nothing here and the test below stops before it indexes j.
  auto number = [&](const char* key) -> std::optional<std::int64_t> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer() || j[key].get<std::int64_t>() < 0)
      return std::nullopt;
    return j[key].get<std::int64_t>();
  };
  const auto first = number("firstLaunch"), launches = number("launches");
  if (!first || !launches || !j.contains("rated") || !j["rated"].is_boolean() || !j.contains("never") ||
      !j["never"].is_boolean()) {
    logWarning("rating prompt: " + file_.string() + " is not ours; counting launches afresh");
    return c;
  }
  c.firstLaunch = *first;
  // The cap of 1048576 keeps the cast within int and leaves room for the increment in
  // appLaunched().
  c.launches = static_cast<int>(std::min<std::int64_t>(*launches, 1 << 20));
  c.rated = j["rated"].get<bool>();
  c.never = j["never"].get<bool>();
  return c;
}

void HouseRatingPrompt::write(const Counts& c) const {
  const nlohmann::json j = {
      {"firstLaunch", c.firstLaunch}, {"launches", c.launches}, {"rated", c.rated}, {"never", c.never}};
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // The new text goes to a second file that then takes the old one's place, so a write that fails
  // halfway leaves the earlier counts intact.
  const std::filesystem::path temp = file_.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump() << "\n";
    // A file that could not be opened fails here as well, because the stream is already in a
    // failed state.
    if (!out.flush()) {
      logWarning("rating prompt: cannot write " + temp.string());
      return;
    }
  }
  // The stream was closed at the end of the block above, so the text is complete before the
  // rename.
  std::filesystem::rename(temp, file_, ec);
  if (ec) logWarning("rating prompt: cannot replace " + file_.string() + ": " + ec.message());
}

bool HouseRatingPrompt::due(const Counts& c) const {
  if (!config_ || c.rated || c.never) return false;
  // Whole days only: 259199 seconds, one short of three days, still gives 2.
  const std::int64_t days = (secondsNow_() - c.firstLaunch) / kSecondsPerDay;
  return days >= config_->daysUntilPrompt && c.launches >= config_->launchesUntilPrompt &&
         config_->eventsUntilPrompt <= 0;
}

void HouseRatingPrompt::appLaunched() {
  Counts c = read();
  // Zero marks a player with no launch recorded, so the first date is set once and then kept until
  // "later" is chosen.
  if (c.firstLaunch == 0) c.firstLaunch = secondsNow_();
  ++c.launches;
  write(c);
  // Launches are counted even with the service switched off; only the offer depends on the switch.
  if (supported() && due(c)) later(runtime_, 0, [this] { offer(); });
}

bool HouseRatingPrompt::showing() const {
  // Looks at the stage directly, because houseCard() would create the overlay just to answer the
  // question.
  Clip* overlay = runtime_.stage().overlay();
  return overlay && overlay->object("rating").visible;
}

void HouseRatingPrompt::choose(Outcome outcome) {
  // The first answer hides the card, so a second click is dropped here and cannot change the
  // record.
  if (!showing()) return;
  houseCard(runtime_, "rating").visible = false;
  log_.ratingShowing = false;
  Counts c = read();
  if (outcome == Outcome::RateChosen) c.rated = true;
  if (outcome == Outcome::NeverChosen) c.never = true;
  if (outcome == Outcome::LaterChosen) {
    // Both conditions start over: with 5 launches required, the card stays away until the fifth
    // launch from now, and the days must pass again too.
    c.firstLaunch = secondsNow_();
    c.launches = 0;
  }
  write(c);
  if (outcome == Outcome::RateChosen) showRatingsPageNow();
  later(runtime_, 0, [this, outcome] { report(outcome); });
}

void HouseRatingPrompt::showRatingsPageNow() { browser_.open(rateAddress_); }

}  // namespace platform
