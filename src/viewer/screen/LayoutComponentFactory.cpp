/*
 * Holds one table that pairs a placeholder's type code with the functions building its stored-page
 * view and its flowing view; the two component functions look up the row and call the entry of
 * their own set. A missing placeholder, an unknown type and an empty entry all end in a null
 * result, so callers must test it. Group creation is separate: it translates a group model into a
 * platform layout, with its own fallbacks for alignment, gap and padding.
 */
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

using Maker = std::shared_ptr<ILayoutComponent> (*)(const std::shared_ptr<IPageController>&,
                                                    const std::shared_ptr<LayoutPlaceholder>&,
                                                    const std::shared_ptr<IPageModel>&);

// Instantiated per view class, this yields a plain function with the Maker signature, so a table
// row can name a class without creating an object. View must convert to ILayoutComponent and
// accept these three arguments in this order, or its row does not compile.
template <class View>
std::shared_ptr<ILayoutComponent> make(const std::shared_ptr<IPageController>& controller,
                                       const std::shared_ptr<LayoutPlaceholder>& placeHolder,
                                       const std::shared_ptr<IPageModel>& model) {
    return std::make_shared<View>(controller, placeHolder, model);
}

// The view of each placeholder type on a stored page (static) and on a flowing page; the two differ in
// text, images and videos, and only stored pages carry info boxes.
struct ComponentKind {
    int type;
    // Null in either column marks a type without a view in that set; the component functions test
    // for it before calling.
    Maker staticView;
    Maker flowingView;
};

// A new placeholder type needs a row here, otherwise both component functions return null for it.
// The image shapes share one pair of views and the video shapes another; the placeholder handed to
// the view still carries the exact type.
const ComponentKind COMPONENT_KINDS[] = {
    {LC::LAYOUT_PLACEHOLDER_TYPE_TEXT, make<LayoutComponentTextBoxStatic>, make<LayoutComponentTextBox>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE, make<LayoutComponentImageStatic>, make<LayoutComponentImage>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_PORTRAIT, make<LayoutComponentImageStatic>,
     make<LayoutComponentImage>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_LANDSCAPE, make<LayoutComponentImageStatic>,
     make<LayoutComponentImage>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGE_SQUARE, make<LayoutComponentImageStatic>, make<LayoutComponentImage>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_TITLE, make<LayoutComponentTitle>, make<LayoutComponentTitle>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_SUBTITLE, make<LayoutComponentSubTitle>, make<LayoutComponentSubTitle>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO, make<LayoutComponentVideoStatic>, make<LayoutComponentVideo>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_LANDSCAPE, make<LayoutComponentVideoStatic>,
     make<LayoutComponentVideo>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_VIDEO_SQUARE, make<LayoutComponentVideoStatic>, make<LayoutComponentVideo>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_CANVAS, make<LayoutComponentCanvas>, make<LayoutComponentCanvas>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECAPTION, make<LayoutComponentImageCaption>,
     make<LayoutComponentImageCaption>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_IMAGECREDITS, make<LayoutComponentImageCredits>,
     make<LayoutComponentImageCredits>},
    {LC::LAYOUT_PLACEHOLDER_TYPE_INFO_BOX, make<LayoutComponentInfoBox>, nullptr},
};

// The first matching row wins, so a second row with the same type would never be reached. The
// result points into the static table and must not be freed.
const ComponentKind* kindOf(int type) {
    for (const auto& kind : COMPONENT_KINDS)
        if (kind.type == type) return &kind;
    return nullptr;
}

// The match is exact, and a word that is neither left nor right means centre.
HorizontalAlign horizontalAlignOf(const std::string& word) {
    if (word == LC::HORIZONTAL_ALIGN_LEFT) return HorizontalAlign::LEFT;
    if (word == LC::HORIZONTAL_ALIGN_RIGHT) return HorizontalAlign::RIGHT;
    return HorizontalAlign::CENTER;
}

// Unlike the horizontal case, the fallback here is an edge: an unknown word puts the content at
// the top.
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
    // The null test comes first because the type is read through the placeholder. Controller and
    // model are passed on unchecked.
    const ComponentKind* kind = placeHolder ? kindOf(placeHolder->type) : nullptr;
    return kind && kind->staticView ? kind->staticView(controller, placeHolder, model) : nullptr;
}

std::shared_ptr<ILayoutComponent> LayoutComponentFactory::createComponent(
    const std::shared_ptr<IPageController>& controller, const std::shared_ptr<LayoutPlaceholder>& placeHolder,
    const std::shared_ptr<IPageModel>& model) {
    // An info box shows the difference between the sets: its row is found, but the flowing entry
    // is null, so the result is null and PageScreenBase::createLayoutComponent leaves the box out.
    const ComponentKind* kind = placeHolder ? kindOf(placeHolder->type) : nullptr;
    return kind && kind->flowingView ? kind->flowingView(controller, placeHolder, model) : nullptr;
}

std::shared_ptr<LayoutGroupExt> LayoutComponentFactory::createGroup2(double width, double percentWidth,
                                                                     const LayoutGroupModel& group) {
    auto out = std::make_shared<LayoutGroupExt>();
    out->setWidth(width);
    // A positive percentage replaces the given width by the full container width; the percentage
    // itself is not multiplied in. With a width of 300, a container of 1024 and 50 percent, the
    // group becomes 1024 wide. This must precede the hairline below, which reads the explicit
    // width.
    if (group.percentWidth() > 0) out->setWidth(StageReference::containerWidth());
    if (group.percentHeight() > 0) out->setHeight(StageReference::containerHeight());

    if (group.layoutType() == LC::LAYOUT_TYPE_HORIZONTAL) {
        auto layout = std::make_shared<HorizontalLayout>();
        layout->setHorizontalAlign(horizontalAlignOf(group.horizontalAlign));
        layout->setVerticalAlign(verticalAlignOf(group.verticalAlign));
        // Gap and side paddings are zeroed first, so a model value of zero or less gives 0. Top
        // and bottom are not reset and then keep the layout's own defaults.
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
        // The model's gap is used as it is, while the fallback is scaled: with an app scale of 2 a
        // group without a gap gets 50 * 2 = 100.
        layout->setGap(group.gap > 0 ? group.gap : LayoutGroupExt::COLUMN_GAP * StageReference::appScale);
        if (group.paddingTop > 0) layout->setPaddingTop(group.paddingTop);
        if (group.paddingBottom > 0) layout->setPaddingBottom(group.paddingBottom);
        if (group.paddingLeft > 0) layout->setPaddingLeft(group.paddingLeft);
        if (group.paddingRight > 0) layout->setPaddingRight(group.paddingRight);
        layout->setHorizontalAlign(horizontalAlignOf(group.horizontalAlign));
        layout->setVerticalAlign(verticalAlignOf(group.verticalAlign));
        out->setLayout(layout);
        // The percentage width comes from the caller; the height is read from a
        // default-constructed object, which leaves it at that type's default.
        out->setLayoutData(
            std::make_shared<PercentLayoutData>(percentWidth, PercentLayoutData().percentHeight));
        // The hairline becomes child 0, so blocks added later start at index 1.
        out->addChild(LayoutGroupExt::hairline(out->explicitWidth()));
    }
    return out;
}

}  // namespace tarsel
