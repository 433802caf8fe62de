// Item documents from the server: items, the magazine index and lists, articles, page templates and master
// pages, each reader given the same document. Items and themes, which have writers, must read back what
// they wrote and write it again unchanged.
#include "FuzzCheck.h"
#include "base/item/ItemRoot.h"
#include "base/item/ItemXml.h"
#include "base/theme/MasterPageDataManager.h"
#include "base/theme/ThemeBase.h"
#include "base/theme/ThemeManager.h"
#include "front/pagelist/PageListModel.h"
#include "layout/model/PageTemplate.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/model/PageModel.h"

using namespace tarsel;

namespace {

// Written under a wrapper element, which is where the readers look for what the writers append.
template <class Model>
std::string written(const Model& model, pugi::xml_document& doc) {
    auto wrapper = doc.append_child("W");
    model.dataXML(wrapper);
    return ItemXml::toString(wrapper);
}

// Items append their element and properties to the wrapper, which is what their reader reads; a theme
// appends its own element, which is what its reader reads.
enum class ReadBack { WRAPPER, WRITTEN_ELEMENT };

template <class Model>
void writeReadWrite(const pugi::xml_node& element, ReadBack readBack) {
    Model first;
    first.setDataXML(element);
    pugi::xml_document one, two;
    const std::string text = written(first, one);
    Model second;
    const auto wrapper = one.document_element();
    second.setDataXML(readBack == ReadBack::WRAPPER ? wrapper : wrapper.first_child());
    const std::string again = written(second, two);
    if (again != text) fprintf(stderr, "%s\n---\n%s\n", text.c_str(), again.c_str());
    FUZZ_CHECK(again == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    const pugi::xml_node element =
        ItemXml::parse(doc, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!element) return 0;

    writeReadWrite<ItemRoot>(element, ReadBack::WRAPPER);
    writeReadWrite<ThemeBase>(element, ReadBack::WRITTEN_ELEMENT);
    PageContainerModel().setDataXML(element);
    PageListModel().setDataXML(element);
    PageModel(true).setDataXML(element);
    PageModel(false).setDataXML(element);
    PageTemplate().setDataXML(element);

    auto& masterPage = MasterPageDataManager::getInstance();
    masterPage.setDataXML(MasterPageDataManager::masterPageOf(doc.document_element()));
    masterPage.initTheme();
    masterPage.updateData();
    masterPage.reset();
    ThemeManager::getInstance().reset();
    return 0;
}
