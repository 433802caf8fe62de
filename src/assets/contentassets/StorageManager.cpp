/*
 * Passes each storage call on to the implementation held in _man. While none is set, a file counts
 * as absent, a read gives null, and a save does nothing and calls neither callback.
 */
#include "assets/contentassets/StorageManager.h"

namespace tarsel {

StorageManager& StorageManager::getInstance() {
    // Built on the first call and shared by all callers after that.
    static StorageManager instance;
    return instance;
}

bool StorageManager::exists(const std::string& fileName) {
    // The null test comes first, so _man is not dereferenced when unset.
    return _man && _man->exists(fileName);
}

void StorageManager::saveImageFile(const std::string& fileName, const Bitmap& bitmap,
                                   StorageCallback callbackSuccess, StorageCallback callbackError) {
    if (_man) _man->saveImageFile(fileName, bitmap, std::move(callbackSuccess), std::move(callbackError));
}

void StorageManager::saveXmlFile(const std::string& fileName, const pugi::xml_node& xml,
                                 StorageCallback callbackSuccess, StorageCallback callbackError) {
    if (_man) _man->saveXmlFile(fileName, xml, std::move(callbackSuccess), std::move(callbackError));
}

XmlDocPtr StorageManager::readXmlFile(const std::string& fileName, StorageCallback callbackError) {
    return _man ? _man->readXmlFile(fileName, std::move(callbackError)) : nullptr;
}

}  // namespace tarsel
