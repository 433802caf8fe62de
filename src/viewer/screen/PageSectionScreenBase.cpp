/*
 * Turns an article's stored sections into pages and places the views on them. updateLayout walks
 * the sections in order and gives their groups to the inherited recursive build, whose containers
 * are filled through createLayoutComponent. Sizes worked out on the way are written back into the
 * placeholder models before the views are made from them.
 */
#include "viewer/screen/PageSectionScreenBase.h"

#include "base/utils/platform/StageReference.h"
#include "layout/model/LayoutConstants.h"
#include "layout/view/LayoutComponentInfoBox.h"
#include "platform/core/Trace.h"
#include "viewer/screen/LayoutComponentFactory.h"

namespace tarsel {

void PageSectionScreenBase::updateLayout() {
    const auto& article = model();
    const double s = StageReference::appScale, m = StageReference::appScaleMobile();
    const int32_t ch = StageReference::containerHeight();
    for (int32_t idx = 0; article && idx < article->numPageSections(); ++idx) {
        auto section = article->getPageSection(idx);
        if (!section) continue;
        // Counted once per section, however many groups it has: three groups add 1, an empty
        // section adds nothing.
        if (section->numGroups() > 0) addPagingPage();
        std::shared_ptr<Sprite> firstPage;
        for (int32_t g = 0; g < section->numGroups(); ++g) {
            auto group = section->getGroup(g);
            if (!group) continue;
            auto page = createLayoutGroupRecursive(*this, group->width, group->percentWidth(), *group);
            if (!firstPage) firstPage = page;
        }
        if (!section->infoBox) continue;
        if (!firstPage) {
            // No page to carry the button: the section's info box is not shown.
            trace("PageSectionScreenBase - info box of a section without a page skipped");
            continue;
        }
        auto& box = section->infoBox;
        box->width = int32_t(INFO_BUTTON_SIZE * s);
        box->height = int32_t(INFO_BUTTON_SIZE * s);
        auto button = std::make_shared<LayoutComponentInfoBox>(controller(), box, nullptr);
        button->init();
        // Added after the section's groups are built, so the button lies above the first page's
        // content.
        firstPage->addChild(button);
        button->setX(124 * m);
        button->setY(ch - LayoutComponentInfoBox::BUTTON_SIZE * m - 20 * s);
    }
    // Also reached without an article or sections, so an empty screen still counts as set up.
    setSetupCompleted();
}

std::shared_ptr<ILayoutComponent> PageSectionScreenBase::createLayoutComponent(
    const std::shared_ptr<LayoutPlaceholder>& ph, Sprite& lsSpr) {
    using LC = LayoutConstants;
    if (!ph) return nullptr;
    // A zero size means the full container; it must be filled in before the factory reads the
    // placeholder.
    if (LC::isImageType(ph->type)) {
        if (ph->width == 0) ph->width = StageReference::containerWidth();
        if (ph->height == 0) ph->height = StageReference::containerHeight();
    }
    auto view = LayoutComponentFactory::createComponentStatic(controller(), ph, model());
    auto display = std::dynamic_pointer_cast<DisplayObject>(view);
    if (!view || !display) return nullptr;
    view->init();
    lsSpr.addChild(display);
    const double s = StageReference::appScale, v = StageReference::appScaleV();
    if (ph->type == LC::LAYOUT_PLACEHOLDER_TYPE_INFO_BOX) {
        display->setX(124 * s);
        display->setY(StageReference::containerHeight() - 84 * s);
    } else {
        // The two axes scale separately: posX 100 with offsetX 10 at s = 0.5 gives 55, while y
        // follows v.
        display->setX((ph->posX + ph->offsetX) * s);
        display->setY((ph->posY + ph->offsetY) * v);
    }
    return view;
}

}  // namespace tarsel
