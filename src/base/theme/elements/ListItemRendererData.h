// The style of one row of the content list: its element values (the row height and the title's x come
// from here), icon, separator, right-hand icon, image, title background, subtitle font and own file.
// Element "LISTITEMRENDERERDATA". Every part present is read whatever its flag; the writer leaves out an
// optional part whose flag is false.
#pragma once

#include <memory>
#include <optional>

#include "base/theme/elements/FontSubTitleData.h"
#include "base/theme/elements/IconData.h"
#include "base/theme/elements/IconRightData.h"
#include "base/theme/elements/ImageData.h"
#include "base/theme/elements/SeperatorData.h"
#include "base/theme/elements/TitleBackgroundData.h"

namespace tarsel {

class ListItemRendererData : public ElementData {
  public:
    // `name` is the id as decimal text. The colour is not set, so there is no layer texture until one
    // is read or set.
    explicit ListItemRendererData(int32_t id);

    // A non-empty name also turns useBackgroundColorAsLayerColor off.
    void setLayerTextureName(const std::string& value) override;

    // Built on the first request and then kept for good, even when the parts change later (asked before
    // reading, it stays empty). Nothing here downloads from it; a caller that needs the row's current
    // files should gather them from the parts itself.
    const FileItems& fileItemList();
    const std::shared_ptr<FileItem>& fileItem() const { return _fileItem; }
    void setFileItem(std::shared_ptr<FileItem> item) { _fileItem = std::move(item); }

    // The parts are always present; null parts are not taken.
    IconData& iconData() { return *_iconData; }
    void setIconData(std::shared_ptr<IconData> data);
    SeperatorData& seperatorData() { return _seperatorData; }
    void setSeperatorData(const SeperatorData& data) { _seperatorData = data; }
    IconRightData& iconRightData() { return *_iconRightData; }
    void setIconRightData(std::shared_ptr<IconRightData> data);
    ImageData& imageData() { return *_imageData; }
    void setImageData(std::shared_ptr<ImageData> data);
    TitleBackgroundData& titleBackgroundData() { return *_titleBackgroundData; }
    void setTitleBackgroundData(std::shared_ptr<TitleBackgroundData> data);
    FontSubTitleData& fontSubTitleData() { return _fontSubTitleData; }
    void setFontSubTitleData(const FontSubTitleData& data) { _fontSubTitleData = data; }

    bool useSeperator = false;
    bool useIconRight = false;
    bool useImage = false;
    bool useTitleBackground = false;
    bool isInActive = false;

    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    void setDataXML(const pugi::xml_node& element) override;
    // The subtitle font is not compared; the title backgrounds compare as element values.
    bool testCaseCompare(const ElementData& element) const override;
    // The element values, the flags and the parts' values; the other row's file values (not its id)
    // when it has a file item.
    void init(const ElementData& element) override;

  protected:
    // The icon's names, then the title background's when it is used.
    void addPartTextureNames(TextureNames& list, bool all) override;

  private:
    std::optional<FileItems> _fileItemList;
    std::shared_ptr<FileItem> _fileItem;
    std::shared_ptr<IconData> _iconData;
    SeperatorData _seperatorData;
    std::shared_ptr<IconRightData> _iconRightData;
    std::shared_ptr<ImageData> _imageData;
    std::shared_ptr<TitleBackgroundData> _titleBackgroundData;
    FontSubTitleData _fontSubTitleData;
};

}  // namespace tarsel
