/*
 * Turns the root element into text in memory, hands it to Files::writeStorage in one call and then
 * runs the error or the success callback, whichever fits the result.
 */
#include "shell/storage/XMLFileWriter.h"

#include <sstream>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"

namespace tarsel {

void XMLFileWriter::writeFile(const std::string& fileName, const pugi::xml_node& xml,
                              StorageCallback callbackSuccess, StorageCallback callbackError) {
    std::ostringstream out;
    // A whole document is written through its root, so that no declaration is added.
    pugi::xml_node node = xml;
    if (node.type() == pugi::node_document)
        node = node.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    // With no element to print, the text stays empty; it is still written and reported by the same
    // rules.
    if (node) node.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    if (!Files::writeStorage(fileName, out.str())) {
        trace("XMLFileWriter - write failed: " + fileName);
        invokeIf(callbackError);
        return;
    }
    invokeIf(callbackSuccess);
}

}  // namespace tarsel
