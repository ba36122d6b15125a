/*
 * Keeps the launch counts on disk and uses them to decide when to show the rating card. create
 * must come before appLaunched for a prompt to appear, because due and offer give up without a
 * configuration. appLaunched reads, raises and stores the counts, then puts offer on the clock if
 * the prompt is due. A button leads to choose, which hides the card, stores the answer and reports
 * it.
 */
#include "platform/adverts/house_rating.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/adverts/house_overlay.h"
#include "platform/core/log.h"
#include "platform/storage/record_reader.h"

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// The last second of the year 9999: no clock this game meets reads later.
constexpr std::int64_t kLatestLaunch = 253402300799;
constexpr int kMostLaunches = 1 << 20;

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
      record_(file.parent_path(), file.stem().string(), "rating counts"),
      rateAddress_(std::move(rateAddress)),
      secondsNow_(secondsNow ? std::move(secondsNow) : SecondsNow(wallSeconds)) {}

void HouseRatingPrompt::create(const RatingPromptConfig& config) { config_ = config; }

void HouseRatingPrompt::offer() {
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
    // The outcome is copied into the action, which outlives the local buttons array.
    wireHouseControl(button, "choose", [this, outcome = what.second] { choose(outcome); });
  }
  card.visible = true;
  log_.ratingShowing = true;
  ++log_.ratingPromptsShown;
  report(Outcome::Shown);
}

HouseRatingPrompt::Counts HouseRatingPrompt::read() const {
  Counts c;
  // An empty record is a plain fresh start, so it gives zero counts without a warning.
  if (record_.size() == 0) return c;
  RecordReader in(record_);
  const nlohmann::json* first = in.take("firstLaunch", [](const nlohmann::json& j) {
    return j.is_number_integer() && j.get<std::int64_t>() >= 0 && j.get<std::int64_t>() <= kLatestLaunch;
  });
  // Values go into locals first, so one bad field leaves the returned counts at zero instead of
  // half filled.
  int launches = 0;
  bool rated = false, never = false;
  const bool whole = first && in.readInt("launches", launches, 0, kMostLaunches) && in.readBool("rated", rated) &&
                     in.readBool("never", never);
  in.report("rating counts");
  if (!whole) {
    logWarning("rating prompt: " + record_.file().string() + " is not ours; counting launches afresh");
    return c;
  }
  c.firstLaunch = first->get<std::int64_t>();
  c.launches = launches;
  c.rated = rated;
  c.never = never;
  return c;
}

void HouseRatingPrompt::write(const Counts& c) {
  record_.set("firstLaunch", c.firstLaunch);
  // Held at the limit read accepts; one more would make the next start reject the whole record.
  record_.set("launches", std::min(c.launches, kMostLaunches));
  record_.set("rated", c.rated);
  record_.set("never", c.never);
  record_.flush();  // a failed write is logged by the record; the prompt still answers
}

bool HouseRatingPrompt::due(const Counts& c) const {
  if (!config_ || c.rated || c.never) return false;
  // Whole days only: 172799 seconds, one short of two days, divide to 1.
  const std::int64_t days = (secondsNow_() - c.firstLaunch) / kSecondsPerDay;
  return days >= config_->daysUntilPrompt && c.launches >= config_->launchesUntilPrompt &&
         config_->eventsUntilPrompt <= 0;
}

void HouseRatingPrompt::appLaunched() {
  Counts c = read();
  if (c.firstLaunch == 0) c.firstLaunch = secondsNow_();
  ++c.launches;
  // Stored before supported is asked, so launches count even with the adverts off. With the
  // default settings of 3 launches and 0 days, the third start raises 2 to 3 and the prompt is
  // due.
  write(c);
  if (supported() && due(c)) later(runtime_, 0, [this] { offer(); });
}

bool HouseRatingPrompt::showing() const {
  Clip* overlay = runtime_.stage().overlay();
  // The card's visible flag is the state itself. The overlay is not made just to be asked, and
  // having none means not showing.
  return overlay && overlay->object("rating").visible;
}

void HouseRatingPrompt::choose(Outcome outcome) {
  if (!showing()) return;
  houseCard(runtime_, "rating").visible = false;
  log_.ratingShowing = false;
  Counts c = read();
  if (outcome == Outcome::RateChosen) c.rated = true;
  if (outcome == Outcome::NeverChosen) c.never = true;
  if (outcome == Outcome::LaterChosen) {
    // Both counts restart: with a setting of 3 launches the prompt waits for at least three more
    // starts.
    c.firstLaunch = secondsNow_();
    c.launches = 0;
  }
  // The answer goes to the record before the page opens, so it does not depend on whether the
  // browser accepts the address.
  write(c);
  if (outcome == Outcome::RateChosen) showRatingsPageNow();
  later(runtime_, 0, [this, outcome] { report(outcome); });
}

void HouseRatingPrompt::showRatingsPageNow() { browser_.open(rateAddress_); }

}  // namespace platform
