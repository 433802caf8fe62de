// The panel the article pop-up shows for a zoom: the image nearly as wide (or, upright, as high) as the
// container, in the placeholder's proportions, on a white ground; a tap on the picture closes the pop-up.
// Built on its first showing and kept by its view for later zooms. Its level of detail has the panel's
// size, at the lowest priority.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/render/ClickImage.h"
#include "base/render/SpriteBase.h"
#include "layout/content/ImageModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace tarsel {

class Bitmap;

class ImageInfoPanel : public SpriteBase, public IComponentPopUpPanel {
  public:
    ImageInfoPanel(std::shared_ptr<ImageModel> model, std::shared_ptr<LayoutPlaceholder> placeHolder);

    void onOpenCompleted() override {}
    void onCloseCompleted() override {}
    void onClose() override {}
    uint32_t borderColor() const override { return _borderColor; }
    void setCloseCallback(std::function<void()> callback) override { _closeCallback = std::move(callback); }

    int32_t imgWidth() const { return _imgWidth; }
    int32_t imgHeight() const { return _imgHeight; }
    const std::string& texName() const { return _texName; }
    const Rectangle& scaleRect() const { return _scaleRect; }
    const std::shared_ptr<ClickImage>& imgInfo() const { return _imgInfo; }
    const std::shared_ptr<Image>& backImg() const { return _backImg; }
    const std::shared_ptr<LayoutGroup>& layoutGroup() const { return _layoutGroup; }

    void cleanUp() override;

  protected:
    void onSetup() override;

  private:
    void makePicture();
    // Fits the picture inside the panel, keeping its proportions, centred across.
    void fitPicture();
    void onFileLoaded(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap);
    void onLoadFailed();
    void onPictureTriggered();

    std::shared_ptr<ImageModel> _model;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    Rectangle _scaleRect;
    int32_t _imgWidth = 0;
    int32_t _imgHeight = 0;
    std::string _texName;
    std::shared_ptr<Image> _backImg;
    std::shared_ptr<ClickImage> _imgInfo;
    std::shared_ptr<LayoutGroup> _layoutGroup;
    std::function<void()> _closeCallback;
    uint32_t _borderColor = 0xFFFFFF;
    Subscription _imgInfoSub;
};

}  // namespace tarsel
