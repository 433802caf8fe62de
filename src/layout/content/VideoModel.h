// A content video: read from a "VIDEO" element of an article region, or made by VideoAdapter from a
// template placeholder's record. Nothing writes it back to a document.
#pragma once

#include <memory>
#include <string>

#include "base/item/FileItem.h"
#include "base/item/ItemRoot.h"
#include "layout/content/IVideoModel.h"

namespace tarsel {

class VideoModel : public ItemRoot, public IVideoModel {
  public:
    // A new video gets a fresh GUID.
    explicit VideoModel(bool isNew = true);

    // The item base first, then "itemId", "thumbFileName" (as written), "videoRefId", "title" and "url",
    // all always. A null node does nothing.
    void setDataXML(const pugi::xml_node& element) override;
    // Gives none: videos are never written.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;

    // The thumbnail; never null.
    std::shared_ptr<FileItem> fileItem() const { return _fileItem; }
    // What the play command carries.
    const std::string& videoRefId() const { return _videoRefId; }
    void setVideoRefId(const std::string& value) { _videoRefId = value; }
    const std::string& title() const { return _title; }
    void setTitle(const std::string& value) { _title = value; }
    const std::string& url() const { return _url; }
    void setUrl(const std::string& value) { _url = value; }

  private:
    std::shared_ptr<FileItem> _fileItem;
    std::string _videoRefId;
    std::string _title;
    std::string _url;
};

}  // namespace tarsel
