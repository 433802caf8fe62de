// A magazine cover tile: a grey placeholder with a frame and a drop shadow until the entry's thumbnail,
// registered as a level of detail of exactly the tile's size, or the "missing_thumbnail" picture arrives.
#pragma once

#include <memory>
#include <string>

#include "front/pagelist/renderer/ListItemRendererBase.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class Bitmap;
class Image;
class Quad;

class ThumbnailListItemRenderer : public ListItemRendererBase {
  public:
    static constexpr const char* MISSING_THUMBNAIL = "missing_thumbnail";

    ThumbnailListItemRenderer();

    // A content root's cover comes from its own magazine folder (set by the root list's screen): before
    // any magazine was opened there is no current folder, and afterwards it is another magazine's.
    void setUseOwnFolderForContentRoots(bool value) { _useOwnFolder = value; }

    const std::shared_ptr<Image>& imgThumb() const { return _imgThumb; }
    const std::shared_ptr<Quad>& border() const { return _border; }
    const Rectangle& scaleRect() const { return _scaleRect; }
    // The texture name the cover shows or waits for.
    const std::string& textureName() const { return _texName; }

  protected:
    void commitData() override;

  private:
    void load(const PageThumbnailModel& item);
    void onLoadCompleted(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap);
    void onLoadFailed();
    void showTexture(const std::string& name);

    std::shared_ptr<Image> _imgThumb;
    std::shared_ptr<Quad> _border;
    Rectangle _scaleRect;
    std::string _texName;
    bool _useOwnFolder = false;
    // Which commit a download belongs to: a late answer for an earlier entry is dropped.
    int _commit = 0;
};

}  // namespace tarsel
