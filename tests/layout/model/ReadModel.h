// Template and content models read from XML text, as the article screen reads them from its documents.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/item/ItemXml.h"
#include "layout/model/LayoutPlaceholder.h"

namespace tarsel::test {

template <class T>
std::shared_ptr<T> readModel(const std::string& xml) {
    pugi::xml_document doc;
    auto element = ItemXml::parse(doc, xml);
    EXPECT_TRUE(element) << xml;
    auto model = std::make_shared<T>();
    model->setDataXML(element);
    return model;
}

// A "PH" element.
inline std::shared_ptr<LayoutPlaceholder> readPlaceholder(const std::string& xml) {
    return readModel<LayoutPlaceholder>(xml);
}

}  // namespace tarsel::test
