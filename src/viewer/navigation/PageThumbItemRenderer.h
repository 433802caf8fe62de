// One thumbnail of the article selector: a placeholder tinted by its position in the strip, framed in
// white, until the entry's "_page." picture has loaded. A touch that begins on it and ends without the
// strip having scrolled chooses it: the renderer marks itself selected, which makes the list select its
// entry and dispatch "change", and clears the mark again so the next touch can choose it once more.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/LayoutGroupListItemRenderer.h"
#include "viewer/model/PageThumbnailModel.h"

namespace tarsel {

class Bitmap;
class Image;
class TouchEvent;

class PageThumbItemRenderer : public LayoutGroupListItemRenderer {
  public:
    static constexpr uint32_t PLACEHOLDER_COLOR = 0xFF00F0;
    static constexpr uint32_t PLACEHOLDER_STEP = 0x1100;

    PageThumbItemRenderer();

    // The entry, or nullptr when the data is none.
    std::shared_ptr<PageThumbnailModel> entry() const;
    // The thumbnail file name the selector asks for: the entry's own when it already names a "page"
    // picture, else its base name + "_page." + its extension. An empty name stays empty.
    static std::string thumbnailFileName(const std::string& fileName);

    const std::shared_ptr<Image>& thumbnail() const { return _thumbnail; }
    const std::shared_ptr<Image>& frame() const { return _frame; }
    const std::string& textureName() const { return _texName; }
    int touchPointID() const { return _touchPointID; }
    bool hasScrolled() const { return _hasScrolled; }

  protected:
    void commitData() override;
    void onOwnerScrollStart() override;

  private:
    void load(const std::shared_ptr<PageThumbnailModel>& item);
    void onLoadCompleted(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap);
    void onLoadFailed();
    void onTouch(TouchEvent& event);

    std::shared_ptr<Image> _thumbnail;
    std::shared_ptr<Image> _frame;
    std::string _texName;
    // The entry whose picture was asked for: each entry is loaded once.
    std::weak_ptr<PageThumbnailModel> _loaded;
    bool _hasPicture = false;
    // Which load an answer belongs to: a late answer for an earlier entry is dropped.
    int _loadId = 0;
    int _touchPointID = -1;
    bool _hasScrolled = false;
};

}  // namespace tarsel
