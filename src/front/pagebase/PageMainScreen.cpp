/*
 * Sets up the hub's main panel as a horizontal, page-snapping scroller with a white background.
 */
#include "front/pagebase/PageMainScreen.h"

#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"
#include "platform/ui/HorizontalLayout.h"

namespace tarsel {

void PageMainScreen::initialize() {
    // The base set-up runs first, so the layout and scroll settings below are applied on top of
    // it.
    ScreenPanelBase::initialize();
    auto layout = std::make_shared<HorizontalLayout>();
    // With no gap, children sit edge to edge.
    layout->setGap(0);
    layout->setPaddingTop(0);
    layout->setVerticalAlign(VerticalAlign::TOP);
    setLayout(layout);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setSnapToPages(true);
    setSnapScrollPositionsToPixels(true);
    auto background = std::make_shared<Image>(TextureUtil::colorableTexture());
    background->setColor(0xFFFFFF);
    setBackgroundSkin(background);
}

}  // namespace tarsel
