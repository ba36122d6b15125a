// The hint card and how the walkthrough offer hands over to it.
#include "game/ads/hints/hint_card.h"

#include "game/ads/adverts_and_prompts.h"
#include "game/shell/main_timeline.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"

namespace game {

HintCard::HintCard(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    platform::makeButton(*this, platform::PointerEventType::Click, "close", [this] {
      MainTimeline& ads = mainTimelineOf(*this);
      if (AdvertsAndPrompts* adverts = advertsOf(ads)) adverts->closeHint(ads);
    });
  });
}

void AdvertsAndPrompts::giveHint(MainTimeline& ads) {
  auto* card = dynamic_cast<HintCard*>(platform::findByPath(ads, "hintCard"));
  if (!card || !ads.my.Hint_clicked) return;
  // Hint_clicked stays set: the card holds the clock, the advert tick and the music.
  ads.object("watch_vid").visible = false;
  shownHint_ = hints_.ask(ads.my);
  card->gotoAndStop(shownHint_->level > 0 ? shownHint_->level : HintCard::kNoStepFrame);
  card->text("hint_txt").text = shownHint_->text;
  card->visible = true;
}

void AdvertsAndPrompts::hideHintCard(MainTimeline& ads) {
  shownHint_.reset();
  if (auto* card = platform::findByPath(ads, "hintCard")) card->visible = false;
}

// Closing the card settles the offer as declining it does. Whatever else settles the offer
// (a video asked for before the hint, a room entry) takes the card with it.
void AdvertsAndPrompts::closeHint(MainTimeline& ads) {
  if (!shownHint_) return;
  closeOffer(ads);
  ads.sound.soundFun_new();
}

nlohmann::json shownHintJson(MainTimeline& ads) {
  const AdvertsAndPrompts* adverts = advertsOf(ads);
  if (!adverts || !adverts->shownHint()) return nullptr;
  const GivenHint& hint = *adverts->shownHint();
  const bool told = hint.level > 0;
  return {{"step", told ? nlohmann::json(hint.step) : nlohmann::json()},
          {"level", told ? nlohmann::json(hint.level) : nlohmann::json()},
          {"text", hint.text}};
}

}  // namespace game
