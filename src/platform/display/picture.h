#pragma once
#include <memory>

#include "platform/display/display_object.h"
#include "platform/render/svg_asset.h"

namespace platform {

// A drawn picture placed by a timeline layer. Its rectangle is its tap area.
class Picture : public DisplayObject {
 public:
  explicit Picture(std::shared_ptr<SvgAsset> asset) : DisplayObject(Kind::Picture), asset_(std::move(asset)) {}
  SvgAsset& asset() const { return *asset_; }
  const std::shared_ptr<SvgAsset>& assetHandle() const { return asset_; }
  Rect ownBounds() const override { return {0, 0, asset_->width(), asset_->height()}; }

 private:
  std::shared_ptr<SvgAsset> asset_;
};

}  // namespace platform
