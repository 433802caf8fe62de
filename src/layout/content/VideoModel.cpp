/*
 * Reads a video's id, texts and thumbnail name from XML.
 */
#include "layout/content/VideoModel.h"

#include "layout/model/LayoutXml.h"

namespace tarsel {

// The file item exists from construction on, so both setDataXML and the adapter can write its name
// without a null check.
VideoModel::VideoModel(bool isNew) : ItemRoot(isNew), _fileItem(std::make_shared<FileItem>()) {}

void VideoModel::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    ItemRoot::setDataXML(element);
    using X = LayoutXml;
    itemId = X::always(element, "itemId");
    _fileItem->fileName = X::always(element, "thumbFileName");
    _videoRefId = X::always(element, "videoRefId");
    _title = X::always(element, "title");
    _url = X::always(element, "url");
}

pugi::xml_node VideoModel::dataXML(pugi::xml_node) const {
    return {};
}

}  // namespace tarsel
