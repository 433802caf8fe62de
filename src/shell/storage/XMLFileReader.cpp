#include "shell/storage/XMLFileReader.h"

#include "base/item/ItemXml.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"

namespace tarsel {

XmlDocPtr XMLFileReader::readFile(const std::string& fileName, StorageCallback) {
    if (!Files::safeJoin(Files::storageDir(), fileName)) {
        trace("XMLFileReader - refused file name");
        return nullptr;
    }
    auto bytes = Files::readStorage(fileName);
    if (!bytes) bytes = Files::readData(fileName);
    if (!bytes) return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = ItemXml::load(*doc, *bytes);
    // Text without any element is a document without a root, not a failure.
    if (!result && result.status != pugi::status_no_document_element) return nullptr;
    return doc;
}

}  // namespace tarsel
