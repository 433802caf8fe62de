// Turns a template placeholder into the view that shows it, by its type code: the static set serves the
// article's stored page sections, the flowing set the flowing build. The factory only constructs; the
// caller starts the view (init), attaches and places it. Every view it makes is also a display object.
#pragma once

#include <memory>

#include "layout/model/LayoutGroupModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "viewer/screen/LayoutGroupExt.h"

namespace tarsel {

class LayoutComponentFactory {
  public:
    LayoutComponentFactory() = delete;

    // None for a type without a view in that set (or without a placeholder).
    static std::shared_ptr<ILayoutComponent> createComponentStatic(
        const std::shared_ptr<IPageController>& controller,
        const std::shared_ptr<LayoutPlaceholder>& placeHolder, const std::shared_ptr<IPageModel>& model);
    static std::shared_ptr<ILayoutComponent> createComponent(
        const std::shared_ptr<IPageController>& controller,
        const std::shared_ptr<LayoutPlaceholder>& placeHolder, const std::shared_ptr<IPageModel>& model);

    // A layout group of `width` laid out as the group model says (horizontal, vertical or none).
    static std::shared_ptr<LayoutGroupExt> createGroup2(double width, double percentWidth,
                                                        const LayoutGroupModel& group);
};

}  // namespace tarsel
