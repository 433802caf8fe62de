// The device-storage back end of the content-assets manager: files under lower-cased names in the app
// storage directory, with the read-only data folder as the fallback of every lookup. Synchronous; errors
// are never raised to the caller.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>

namespace tarsel {

class Bitmap;

// A parsed document; nullptr stands for "absent". A document may have no root element (blank text).
using XmlDocPtr = std::shared_ptr<pugi::xml_document>;
using StorageCallback = std::function<void()>;

class IStorageManager {
  public:
    virtual ~IStorageManager() = default;

    virtual bool exists(const std::string& fileName) = 0;
    virtual void saveImageFile(const std::string& fileName, const Bitmap& bitmap,
                               StorageCallback callbackSuccess = {}, StorageCallback callbackError = {}) = 0;
    virtual void saveXmlFile(const std::string& fileName, const pugi::xml_node& xml,
                             StorageCallback callbackSuccess = {}, StorageCallback callbackError = {}) = 0;
    virtual XmlDocPtr readXmlFile(const std::string& fileName, StorageCallback callbackError = {}) = 0;
};

}  // namespace tarsel
