// An optional manager that keeps its own copies of documents and a version file. Nothing in this program
// provides one; the content-assets manager calls it only when one is attached.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class ICDNAssetsManager {
  public:
    virtual ~ICDNAssetsManager() = default;

    virtual void registerServerURL(const std::string& url) = 0;
    virtual bool isVersionFileDataRegistered(const std::string& fileName) = 0;
    virtual void registerVersionFile(const std::string& fileName, XmlDocPtr xml = nullptr) = 0;
    virtual bool isFileRegistered(const std::string& name) = 0;
    virtual void registerDataFile(const std::string& name, const std::string& fileName,
                                  XmlDocPtr xml = nullptr) = 0;
    virtual XmlDocPtr getXML(const std::string& name) = 0;
    virtual void updateFiles(std::function<void(int32_t updated)> onCompleted,
                             std::function<void()> onFailed) = 0;
    virtual std::vector<std::string> getIDsFromType(const std::string& type) = 0;
};

}  // namespace tarsel
