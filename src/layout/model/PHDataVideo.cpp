/*
 * Fills the video record from four attributes, a missing one giving "". The thumbnail name is
 * written into the existing file item, so holders of that item see the change.
 */
#include "layout/model/PHDataVideo.h"

#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataVideo::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    fileItem->fileName = LayoutXml::always(element, "thumbFileName");
    videoRefId = LayoutXml::always(element, "videoRefId");
    title = LayoutXml::always(element, "title");
    url = LayoutXml::always(element, "url");
}

}  // namespace tarsel
