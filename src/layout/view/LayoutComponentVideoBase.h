// What the two video views share: a box of the placeholder's size (a tinted rectangle until the
// thumbnail arrives), the thumbnail download, and the tap that opens the video's player panel in the
// article pop-up. The thumbnail texture is registered only when no entry of its name exists yet (a level
// of detail of this box, filled and cut around the centre); otherwise the entry's texture is stretched to
// the box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "base/render/ClickImage.h"
#include "base/render/SpriteBase.h"
#include "layout/content/VideoModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/view/VideoPlayerPanel.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class Bitmap;

class LayoutComponentVideoBase : public SpriteBase, public ILayoutComponent {
  public:
    // Removes the thumbnail's tap handler and disposes it, then the base clean-up. The player panel is
    // kept: the pop-up may still hold it.
    void cleanUp() override;

    const std::shared_ptr<ClickImage>& imgCom() const { return _imgCom; }
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    const std::shared_ptr<VideoModel>& videoModel() const { return _videoModel; }
    // The box in stage pixels; the texture's level of detail is keyed by its size.
    const Rectangle& scaleRect() const { return _scaleRect; }
    const std::shared_ptr<VideoPlayerPanel>& playerPanel() const { return _playerPanel; }

  protected:
    LayoutComponentVideoBase(std::shared_ptr<IPageController> controller,
                             std::shared_ptr<LayoutPlaceholder> placeHolder,
                             std::shared_ptr<IPageModel> model);

    // The box, placeholder width x height times appScale, in `tint`.
    void buildBox(uint32_t tint);
    // Asks for the thumbnail, makes the box tappable and the player panel.
    void showVideo(std::shared_ptr<VideoModel> video, std::shared_ptr<FileItem> thumbnail);
    // The thumbnail is shown and the article not told yet.
    virtual void onThumbnailShown() {}
    // Makes `img` open the player when tapped; the handler is removed in cleanUp.
    Subscription listenForTap(const std::shared_ptr<ClickImage>& img);
    // Hands the pop-up request and the player panel (made now if missing) to the article controller.
    void onTap();

    const std::shared_ptr<LayoutPlaceholder>& placeHolder() const { return _placeHolder; }
    std::shared_ptr<IPageModel> model() const { return _model.lock(); }

  private:
    void onThumbnailLoaded(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap);
    void onThumbnailFailed();

    std::weak_ptr<IPageController> _controller;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::weak_ptr<IPageModel> _model;
    std::shared_ptr<ClickImage> _imgCom;
    Subscription _imgComSub;
    std::shared_ptr<FileItem> _fileItem;
    std::shared_ptr<VideoModel> _videoModel;
    Rectangle _scaleRect;
    std::shared_ptr<VideoPlayerPanel> _playerPanel;
};

}  // namespace tarsel
