// What the two image views share: the tinted box that later shows the picture, the download of the file
// through the content-assets queue and its level of detail of exactly the box's size, the zoom button that
// opens the picture enlarged in the article pop-up, and the link command. Made with std::make_shared;
// downloads and taps reach the view through weak pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "base/render/ClickImage.h"
#include "base/render/SpriteBase.h"
#include "layout/content/ImageModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class Bitmap;
class ImageInfoPanel;

class LayoutComponentImageBase : public SpriteBase, public ILayoutComponent {
  public:
    static constexpr const char* ZOOM_TEXTURE = "IconAddPageElement";
    static constexpr const char* WEB_TEXTURE = "icon_www_mul";

    LayoutComponentImageBase(const std::shared_ptr<IPageController>& controller,
                             std::shared_ptr<LayoutPlaceholder> placeHolder,
                             const std::shared_ptr<IPageModel>& model);

    const std::shared_ptr<LayoutPlaceholder>& placeHolder() const { return _placeHolder; }
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    const std::shared_ptr<ClickImage>& imgCom() const { return _imgCom; }
    const std::shared_ptr<ImageModel>& imgModel() const { return _imgModel; }
    const Rectangle& scaleRect() const { return _scaleRect; }
    const std::shared_ptr<ImageInfoPanel>& infoPanel() const { return _infoPanel; }
    const std::shared_ptr<ClickImage>& imgZoom() const { return _imgZoom; }
    // The base name of the file: the key of its texture entry.
    const std::string& texName() const { return _texName; }

    void cleanUp() override;

  protected:
    // The box of the placeholder's size in stage pixels, in that tint.
    void makeBox(uint32_t tint);
    // The image the zoom panel shows.
    void setImageModel(std::shared_ptr<ImageModel> image) { _imgModel = std::move(image); }
    // Asks the one-at-a-time queue for the file; the answer comes to onFileLoaded. `viewName` starts the
    // view's log lines.
    void requestFile(std::shared_ptr<FileItem> file, bool fillRect, const std::string& viewName);
    // The picture has replaced the box and the article has been told.
    virtual void onPictureShown() = 0;
    // The zoom button in the bottom right corner, 10 s in.
    void addZoomButton(std::shared_ptr<PopUpCommandArgs> request);
    // The picture opens `url` in the external browser when tapped.
    void makePictureALink(const std::string& url);
    void openLink(const std::string& url);
    std::shared_ptr<ClickImage> makeButton(const char* texture, double x, double y);

    std::weak_ptr<IPageController> _controller;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::weak_ptr<IPageModel> _model;

  private:
    void onFileLoaded(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap);
    void onLoadFailed();
    void onZoomTriggered();

    std::shared_ptr<FileItem> _fileItem;
    std::shared_ptr<ClickImage> _imgCom;
    std::shared_ptr<ImageModel> _imgModel;
    Rectangle _scaleRect;
    std::shared_ptr<ImageInfoPanel> _infoPanel;
    std::shared_ptr<ClickImage> _imgZoom;
    std::shared_ptr<PopUpCommandArgs> _zoomRequest;
    std::string _texName;
    std::string _viewName;
    bool _fillRect = true;
    Subscription _imgComSub;
    Subscription _imgZoomSub;
};

}  // namespace tarsel
