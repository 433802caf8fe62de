// The video view of a stored page section: the placeholder's own "VIDEO" record shown as its thumbnail
// with a play icon over it; a tap on either opens the player in the article pop-up. Without a record the
// view stays a grey box that does not react to taps.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/view/LayoutComponentVideoBase.h"

namespace tarsel {

class LayoutComponentVideoStatic : public LayoutComponentVideoBase {
  public:
    static constexpr uint32_t BOX_COLOR = 0xDDDDDD;
    static constexpr const char* PLAY_ICON = "YoutubePlay1";
    // Design pixels, times appScale.
    static constexpr double PLAY_ICON_SIZE = 128;

    LayoutComponentVideoStatic(std::shared_ptr<IPageController> controller,
                               std::shared_ptr<LayoutPlaceholder> placeHolder,
                               std::shared_ptr<IPageModel> model);

    void init() override;
    void cleanUp() override;

    // Null until the thumbnail has arrived.
    const std::shared_ptr<ClickImage>& imgPlay() const { return _imgPlay; }

  protected:
    void onThumbnailShown() override;

  private:
    std::shared_ptr<ClickImage> _imgPlay;
    Subscription _imgPlaySub;
};

}  // namespace tarsel
