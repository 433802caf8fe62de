// Writes a document as UTF-8 XML text, without byte-order mark or declaration, into the app storage
// directory.
#pragma once

#include <string>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class XMLFileWriter {
  public:
    XMLFileWriter() = delete;

    // The name is used as given. Atomic like ImageFileWriter; a failure is traced and calls callbackError.
    static void writeFile(const std::string& fileName, const pugi::xml_node& xml,
                          StorageCallback callbackSuccess = {}, StorageCallback callbackError = {});
};

}  // namespace tarsel
