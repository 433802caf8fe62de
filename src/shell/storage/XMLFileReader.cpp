#include "shell/storage/XMLFileReader.h"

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
    std::string_view text = *bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Text without any element is a document without a root, not a failure.
    if (!result && result.status != pugi::status_no_document_element) return nullptr;
    return doc;
}

}  // namespace tarsel
