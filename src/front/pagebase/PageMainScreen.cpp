#include "front/pagebase/PageMainScreen.h"

#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"

namespace tarsel {

void PageMainScreen::initialize() {
    ScreenPanelBase::initialize();
    auto background = std::make_shared<Image>(TextureUtil::colorableTexture());
    background->setColor(0xFFFFFF);
    addChildAt(background, 0);
}

}  // namespace tarsel
