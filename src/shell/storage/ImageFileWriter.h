// Writes a bitmap as PNG into the app storage directory, whatever extension the name carries.
#pragma once

#include <string>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class ImageFileWriter {
  public:
    ImageFileWriter() = delete;

    // The name is used as given. The file is replaced atomically; a failed write leaves the old file (or
    // none), is traced and calls callbackError.
    static void writeFile(const std::string& fileName, const Bitmap& bitmap,
                          StorageCallback callbackSuccess = {}, StorageCallback callbackError = {});
};

}  // namespace tarsel
