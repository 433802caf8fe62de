// Reads a stored document: the app storage directory first, then the read-only data folder.
#pragma once

#include <string>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class XMLFileReader {
  public:
    XMLFileReader() = delete;

    // The name is used as given. nullptr when the file is in neither folder, cannot be read or is not
    // well-formed XML; a leading UTF-8 byte-order mark is skipped. callbackError is not called.
    static XmlDocPtr readFile(const std::string& fileName, StorageCallback callbackError = {});
};

}  // namespace tarsel
