// The storage back end over the app storage directory and the read-only data folder ("app:/assets/data/").
// Every name is lower-cased first (ASCII only: the names are GUIDs and file names of the service), and every
// name goes through Files::safeJoin: one that would leave its folder counts as missing, or as a failed write.
#pragma once

#include "shell/storage/IStorageManager.h"
#include "shell/storage/StorageManagerBase.h"

namespace tarsel {

class AppMobileStorageManager : public StorageManagerBase, public IStorageManager {
  public:
    // The one lower-casing of stored names.
    static std::string lowerCaseName(const std::string& name);

    bool exists(const std::string& fileName) override;
    void saveImageFile(const std::string& fileName, const Bitmap& bitmap,
                       StorageCallback callbackSuccess = {}, StorageCallback callbackError = {}) override;
    void saveXmlFile(const std::string& fileName, const pugi::xml_node& xml,
                     StorageCallback callbackSuccess = {}, StorageCallback callbackError = {}) override;
    XmlDocPtr readXmlFile(const std::string& fileName, StorageCallback callbackError = {}) override;
};

}  // namespace tarsel
