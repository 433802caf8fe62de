// The panel of an info box in the article pop-up: a box in the info box's background colour with the
// title as a heading and the HTML text under it, on a native text field without a mask. It is as high as
// its text unless the box has a fixed size; its size, which the pop-up frames, is that of its layout
// group (the text control reaches 5 pixels past it on either side by design).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/render/SpriteBase.h"
#include "layout/content/InfoBoxModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "layout/text/ScrollTextExt.h"
#include "platform/display/Image.h"
#include "platform/native/StyleSheet.h"
#include "platform/ui/LayoutGroup.h"

namespace tarsel {

class InfoBoxPanel : public SpriteBase, public IComponentPopUpPanel {
  public:
    InfoBoxPanel(std::shared_ptr<InfoBoxModel> model, std::shared_ptr<LayoutPlaceholder> placeHolder);

    // The text the control shows: the title as a heading, a line break, and the text with a line break
    // after every closing paragraph tag.
    static std::string panelText(const std::string& title, const std::string& text);
    // The style sheet of the text, font sizes scaled by `scale` and cut to whole pixels.
    static StyleSheet panelStyleSheet(uint32_t fontColor, double scale);

    void onOpenCompleted() override {}
    void onCloseCompleted() override {}
    void onClose() override {}
    // The frame takes the box's colour.
    uint32_t borderColor() const override { return _model ? _model->backgroundColor() : 0xFFFFFF; }
    // Kept, never called: the box closes through the pop-up's close button or the viewer's lightbox.
    void setCloseCallback(std::function<void()> callback) override { _closeCallback = std::move(callback); }

    // The layout group's area once set up.
    Rectangle getBounds(DisplayObject* targetSpace) override;

    const std::shared_ptr<InfoBoxModel>& model() const { return _model; }
    const std::shared_ptr<LayoutGroup>& layoutGroup() const { return _layoutGroup; }
    const std::shared_ptr<Image>& backImg() const { return _backImg; }
    const std::shared_ptr<ScrollTextExt>& text() const { return _text; }

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<InfoBoxModel> _model;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::shared_ptr<Image> _backImg;
    std::shared_ptr<LayoutGroup> _layoutGroup;
    std::shared_ptr<ScrollTextExt> _text;
    std::function<void()> _closeCallback;
};

}  // namespace tarsel
