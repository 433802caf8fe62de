// A content image: read from an "IMAGE" element of an article region, or made by ImageAdapter from a
// template placeholder's record. Nothing writes it back to a document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "base/item/ItemRoot.h"
#include "layout/content/IImageModel.h"
#include "layout/model/ImageAttributes.h"

namespace tarsel {

class ImageModel : public ItemRoot, public IImageModel {
  public:
    // A new image gets a fresh GUID.
    explicit ImageModel(bool isNew = true);

    // The article image's level-of-detail name: a name holding "_lod" in any case stays as written,
    // any other becomes base name + "_lod1." + extension, on every device.
    static std::string levelOfDetailName(const std::string& fileName);

    // The item base first, then every attribute always ("itemId" too, so an absent one gives ""), but
    // "fillRect" only when present. A null node does nothing.
    void setDataXML(const pugi::xml_node& element) override;
    // Gives none: images are never written.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;

    const std::string& credits() const override { return _image.credits; }
    void setCredits(const std::string& value) override { _image.credits = value; }
    const std::string& caption() const override { return _image.caption; }
    void setCaption(const std::string& value) override { _image.caption = value; }
    int32_t width() const override { return _image.width; }
    void setWidth(int32_t value) override { _image.width = value; }
    int32_t height() const override { return _image.height; }
    void setHeight(int32_t value) override { _image.height = value; }
    int32_t orientation() const override { return _image.orientation; }
    void setOrientation(int32_t value) override { _image.orientation = value; }
    bool isPortratFormat() const override { return _image.isPortratFormat(); }
    bool isLandscapeFormat() const override { return _image.isLandscapeFormat(); }
    bool isSquareFormat() const override { return _image.isSquareFormat(); }
    std::shared_ptr<FileItem> fileItem() const override { return _fileItem; }

    // A non-empty address makes the image a link.
    const std::string& linkUrl() const { return _image.linkUrl; }
    void setLinkUrl(const std::string& value) { _image.linkUrl = value; }
    // Handed to the download and scaling of the picture.
    bool fillRect() const { return _image.fillRect; }
    void setFillRect(bool value) { _image.fillRect = value; }
    // Set by the flowing image view from its placeholder.
    bool canZoom() const { return _canZoom; }
    void setCanZoom(bool value) { _canZoom = value; }

  private:
    std::shared_ptr<FileItem> _fileItem;
    ImageAttributes _image;
    bool _canZoom = false;
};

}  // namespace tarsel
