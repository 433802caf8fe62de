// The content record a template placeholder carries: one of its "TEXT", "TITLE", "IMAGE" or "VIDEO"
// children, or the page's "INFOBOX". Views find the kind by the record's class.
#pragma once

#include <pugixml.hpp>

namespace tarsel {

class PHDataBase {
  public:
    PHDataBase() = default;
    virtual ~PHDataBase() = default;
    PHDataBase(const PHDataBase&) = delete;
    PHDataBase& operator=(const PHDataBase&) = delete;

    // Reads the record from its element; a null node leaves it as it is. The base reads nothing.
    virtual void setDataXML(const pugi::xml_node& element);
};

}  // namespace tarsel
