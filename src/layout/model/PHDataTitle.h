// The "TITLE" record of a placeholder: its text.
#pragma once

#include <string>

#include "layout/model/PHDataBase.h"

namespace tarsel {

class PHDataTitle : public PHDataBase {
  public:
    // "text", always read.
    void setDataXML(const pugi::xml_node& element) override;

    std::string text;
};

}  // namespace tarsel
