/*
 * Builds the tinted box first, then hands the placeholder's video record and thumbnail file to the
 * base class when there is a record. The base class reports back through onThumbnailShown, which
 * lays the play icon over the picture. The icon has a tap subscription of its own beside the one
 * the base class holds for the thumbnail, so both images are released separately.
 */
#include "layout/view/LayoutComponentVideoStatic.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/VideoAdapter.h"
#include "layout/model/PHDataVideo.h"
#include "layout/view/PlaceholderBox.h"

namespace tarsel {

LayoutComponentVideoStatic::LayoutComponentVideoStatic(std::shared_ptr<IPageController> controller,
                                                       std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                       std::shared_ptr<IPageModel> model)
    : LayoutComponentVideoBase(std::move(controller), std::move(placeHolder), std::move(model)) {}

void LayoutComponentVideoStatic::init() {
    buildBox(BOX_COLOR);
    auto record = placeHolder() ? std::dynamic_pointer_cast<PHDataVideo>(placeHolder()->data) : nullptr;
    if (!record) return;
    showVideo(VideoAdapter::Convert(*record), record->fileItem);
}

void LayoutComponentVideoStatic::onThumbnailShown() {
    // A repeated call keeps the first icon; a second one would overwrite its subscription and
    // leave it on screen.
    if (_imgPlay) return;
    const double s = StageReference::appScale;
    const double size = PLAY_ICON_SIZE * s;
    _imgPlay = std::make_shared<ClickImage>(ContentAssetsManager::getInstance().getTexture(PLAY_ICON));
    _imgPlay->setWidth(size);
    _imgPlay->setHeight(size);
    // Centred in the box: 400 pixels wide at appScale 1 gives x = (400 - 128) / 2 = 136.
    _imgPlay->setX((scaleRect().width - size) / 2);
    _imgPlay->setY((scaleRect().height - size) / 2);
    addChild(_imgPlay);
    _imgPlaySub = listenForTap(_imgPlay);
}

void LayoutComponentVideoStatic::cleanUp() {
    PlaceholderBox::release(_imgPlay, _imgPlaySub);
    LayoutComponentVideoBase::cleanUp();
}

}  // namespace tarsel
