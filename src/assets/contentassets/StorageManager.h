// The content-assets manager's way to device storage: forwards to the back end that start-up hands it, and
// before that answers false, absent or nothing.
#pragma once

#include <memory>
#include <string>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class StorageManager {
  public:
    static StorageManager& getInstance();

    // A later call replaces the back end; nullptr takes it away.
    void init(std::shared_ptr<IStorageManager> storageInterface) { _man = std::move(storageInterface); }
    bool exists(const std::string& fileName);
    void saveImageFile(const std::string& fileName, const Bitmap& bitmap,
                       StorageCallback callbackSuccess = {}, StorageCallback callbackError = {});
    void saveXmlFile(const std::string& fileName, const pugi::xml_node& xml,
                     StorageCallback callbackSuccess = {}, StorageCallback callbackError = {});
    XmlDocPtr readXmlFile(const std::string& fileName, StorageCallback callbackError = {});

  private:
    StorageManager() = default;
    std::shared_ptr<IStorageManager> _man;
};

}  // namespace tarsel
