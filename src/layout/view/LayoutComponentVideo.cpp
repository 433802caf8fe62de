/*
 * Builds the box first and then asks the article for its next video, so the box is shown even when
 * there is none. In that case showVideo is not reached, and neither a thumbnail load nor a tap
 * listener is started.
 */
#include "layout/view/LayoutComponentVideo.h"

namespace tarsel {

LayoutComponentVideo::LayoutComponentVideo(std::shared_ptr<IPageController> controller,
                                           std::shared_ptr<LayoutPlaceholder> placeHolder,
                                           std::shared_ptr<IPageModel> model)
    : LayoutComponentVideoBase(std::move(controller), std::move(placeHolder), std::move(model)) {}

void LayoutComponentVideo::init() {
    buildBox(BOX_COLOR);
    auto article = model();
    auto video = article ? std::dynamic_pointer_cast<VideoModel>(article->getNextVideo()) : nullptr;
    if (!video) return;
    showVideo(video, video->fileItem());
}

}  // namespace tarsel
