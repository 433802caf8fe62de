// The "TEXT" record of a placeholder: its text, HTML for body text.
#pragma once

#include <string>

#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataText : public PHDataBase {
  public:
    // "text", always read.
    void setDataXML(const pugi::xml_node& element) override;

    std::string text;
};

}  // namespace tarsel
