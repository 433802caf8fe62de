#include "viewer/screen/LayoutComponentFactory.h"

#include "base/utils/platform/StageReference.h"
#include "layout/model/LayoutConstants.h"
#include "layout/view/LayoutComponentCanvas.h"
#include "layout/view/LayoutComponentImage.h"
#include "layout/view/LayoutComponentImageCaption.h"
#include "layout/view/LayoutComponentImageCredits.h"
#include "layout/view/LayoutComponentImageStatic.h"
#include "layout/view/LayoutComponentInfoBox.h"
#include "layout/view/LayoutComponentSubTitle.h"
#include "layout/view/LayoutComponentTextBox.h"
#include "layout/view/LayoutComponentTextBoxStatic.h"
#include "layout/view/LayoutComponentTitle.h"
#include "layout/view/LayoutComponentVideo.h"
#include "layout/view/LayoutComponentVideoStatic.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutData.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {

namespace {

using LC = LayoutConstants;

template <class View>
std::shared_ptr<ILayoutComponent> make(const std::shared_ptr<IPageController>& controller,
                                       const std::shared_ptr<LayoutPlaceholder>& placeHolder,
                                       const std::shared_ptr<IPageModel>& model) {
    return std::make_shared<View>(controller, placeHolder, model);
}

HorizontalAlign horizontalAlignOf(const std::string& word) {
    if (word == LC::HORIZONTAL_ALIGN_LEFT) return HorizontalAlign::LEFT;
    if (word == LC::HORIZONTAL_ALIGN_RIGHT) return HorizontalAlign::RIGHT;
    return HorizontalAlign::CENTER;
}

VerticalAlign verticalAlignOf(const std::string& word) {
    if (word == LC::VERTICAL_ALIGN_MIDDLE) return VerticalAlign::MIDDLE;
    if (word == LC::VERTICAL_ALIGN_BOTTOM) return VerticalAlign::BOTTOM;
    if (word == LC::VERTICAL_ALIGN_JUSTIFY) return VerticalAlign::JUSTIFY;
    return VerticalAlign::TOP;
}

}  // namespace

std::shared_ptr<ILayoutComponent> LayoutComponentFactory::createComponentStatic(
    const std::shared_ptr<IPageController>& controller, const std::shared_ptr<LayoutPlaceholder>& placeHolder,
    const std::shared_ptr<IPageModel>& model) {
    if (!placeHolder) return nullptr;
    switch (placeHolder->type) {
        case LC::LAYOUT_PLACEHOLDER_TYPE_TEXT:
            return make<LayoutComponentTextBoxStatic>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_PORTRAIT:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_LANDSCAPE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_SQUARE:
            return make<LayoutComponentImageStatic>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_TITLE:
            return make<LayoutComponentTitle>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_SUBTITLE:
            return make<LayoutComponentSubTitle>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO:
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_LANDSCAPE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_SQUARE:
            return make<LayoutComponentVideoStatic>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_CANVAS:
            return make<LayoutComponentCanvas>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECAPTION:
            return make<LayoutComponentImageCaption>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECREDITS:
            return make<LayoutComponentImageCredits>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_INFO_BOX:
            return make<LayoutComponentInfoBox>(controller, placeHolder, model);
        default:
            return nullptr;
    }
}

std::shared_ptr<ILayoutComponent> LayoutComponentFactory::createComponent(
    const std::shared_ptr<IPageController>& controller, const std::shared_ptr<LayoutPlaceholder>& placeHolder,
    const std::shared_ptr<IPageModel>& model) {
    if (!placeHolder) return nullptr;
    switch (placeHolder->type) {
        case LC::LAYOUT_PLACEHOLDER_TYPE_TEXT:
            return make<LayoutComponentTextBox>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_PORTRAIT:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_LANDSCAPE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_SQUARE:
            return make<LayoutComponentImage>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_TITLE:
            return make<LayoutComponentTitle>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_SUBTITLE:
            return make<LayoutComponentSubTitle>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO:
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_LANDSCAPE:
        case LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_SQUARE:
            return make<LayoutComponentVideo>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_CANVAS:
            return make<LayoutComponentCanvas>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECAPTION:
            return make<LayoutComponentImageCaption>(controller, placeHolder, model);
        case LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECREDITS:
            return make<LayoutComponentImageCredits>(controller, placeHolder, model);
        default:
            return nullptr;
    }
}

std::shared_ptr<LayoutGroupExt> LayoutComponentFactory::createGroup2(double width, double percentWidth,
                                                                     const LayoutGroupModel& group) {
    auto out = std::make_shared<LayoutGroupExt>();
    out->setWidth(width);
    if (group.percentWidth() > 0) out->setWidth(StageReference::containerWidth());
    if (group.percentHeight() > 0) out->setHeight(StageReference::containerHeight());

    if (group.layoutType() == LC::LAYOUT_TYPE_HORIZONTAL) {
        auto layout = std::make_shared<HorizontalLayout>();
        layout->setHorizontalAlign(horizontalAlignOf(group.horizontalAlign));
        layout->setVerticalAlign(verticalAlignOf(group.verticalAlign));
        layout->setGap(0);
        layout->setPaddingLeft(0);
        layout->setPaddingRight(0);
        if (group.gap > 0) layout->setGap(group.gap);
        if (group.paddingTop > 0) layout->setPaddingTop(group.paddingTop);
        if (group.paddingBottom > 0) layout->setPaddingBottom(group.paddingBottom);
        if (group.paddingLeft > 0) layout->setPaddingLeft(group.paddingLeft);
        if (group.paddingRight > 0) layout->setPaddingRight(group.paddingRight);
        out->setLayout(layout);
    } else if (group.layoutType() == LC::LAYOUT_TYPE_VERTICAL) {
        auto layout = std::make_shared<VerticalLayout>();
        layout->setGap(group.gap > 0 ? group.gap : LayoutGroupExt::COLUMN_GAP * StageReference::appScale);
        if (group.paddingTop > 0) layout->setPaddingTop(group.paddingTop);
        if (group.paddingBottom > 0) layout->setPaddingBottom(group.paddingBottom);
        if (group.paddingLeft > 0) layout->setPaddingLeft(group.paddingLeft);
        if (group.paddingRight > 0) layout->setPaddingRight(group.paddingRight);
        layout->setHorizontalAlign(horizontalAlignOf(group.horizontalAlign));
        layout->setVerticalAlign(verticalAlignOf(group.verticalAlign));
        out->setLayout(layout);
        out->setLayoutData(
            std::make_shared<PercentLayoutData>(percentWidth, PercentLayoutData().percentHeight));
        out->addChild(LayoutGroupExt::hairline(out->explicitWidth()));
    }
    return out;
}

}  // namespace tarsel
