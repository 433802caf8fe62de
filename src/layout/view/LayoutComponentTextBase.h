// What every text view of a page shares: a ScrollTextExt on its own native mask, asked of the article
// model when the view is made (so every text view has one, also one that ends up empty), and the three
// objects it is made with. The controller is the article's and outlives its views: it is held weakly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/text/ScrollTextExt.h"
#include "platform/native/StyleSheet.h"

namespace tarsel {

class LayoutComponentTextBase : public ScrollTextExt, public ILayoutComponent {
  public:
    static constexpr const char* LINK_COLOR = "#07c";

    LayoutComponentTextBase(const std::shared_ptr<IPageController>& controller,
                            std::shared_ptr<LayoutPlaceholder> placeHolder,
                            std::shared_ptr<IPageModel> model);

    std::shared_ptr<IPageController> controller() const { return _controller.lock(); }
    // Never null: a view made without one reads a default placeholder.
    const std::shared_ptr<LayoutPlaceholder>& placeHolder() const { return _placeHolder; }
    // Null only when the view was made without a model (it then has no mask either).
    const std::shared_ptr<IPageModel>& model() const { return _model; }

    // The page text sheet: "p" in the family, size (CSS text, "18px") and colour text given, in normal
    // weight; links coloured LINK_COLOR.
    static StyleSheet paragraphStyleSheet(const std::string& fontFamily, const std::string& fontSize,
                                          const std::string& color);
    // "#" and the six lower-case digits of the colour's low 24 bits.
    static std::string colorText(uint32_t color);

  protected:
    // The content clip; turning it off takes effect now, not at the next validation.
    void applyClipContent(bool clip);
    // The set-up of an image's caption and credits: one paragraph of `text` on the page text sheet in the
    // placeholder's size (or `defaultFontSize`) times the stage scale, with its fraction.
    void initLinkedImageText(double defaultFontSize, const std::string& text);
    // Registers this view with its model's observers. Needs the view owned by a shared_ptr, so it runs
    // from init (the constructor cannot hand out a shared_ptr to itself).
    void registerAsObserver();

  private:
    std::weak_ptr<IPageController> _controller;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::shared_ptr<IPageModel> _model;
    bool _observing = false;
};

}  // namespace tarsel
