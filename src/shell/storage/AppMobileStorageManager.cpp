/*
 * Lower-cases every name, then hands saving and reading to the file writers and the reader; only
 * the existence check is answered here. Saves and lookups must share the one lower-casing, or a
 * saved file could not be found again where file names are case-sensitive.
 */
#include "shell/storage/AppMobileStorageManager.h"

#include "base/utils/debug/DebugInfoManager.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"
#include "shell/storage/ImageFileWriter.h"
#include "shell/storage/XMLFileReader.h"
#include "shell/storage/XMLFileWriter.h"

namespace tarsel {

// Done by hand so that the locale plays no part: "Ab-1F.XML" becomes "ab-1f.xml", and bytes
// outside A to Z pass unchanged.
std::string AppMobileStorageManager::lowerCaseName(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

bool AppMobileStorageManager::exists(const std::string& fileName) {
    const std::string name = lowerCaseName(fileName);
    // Checked before either folder is looked at; a refused name gets a trace line but no "File not
    // found" entry.
    if (!Files::safeJoin(Files::storageDir(), name)) {
        trace("AppMobileStorageManager - refused file name");
        return false;
    }
    // Either folder is enough; the debug entry is added only when both miss.
    if (Files::existsInStorage(name) || Files::existsInData(name)) return true;
    DebugInfoManager::getInstance().addText("File not found, fileName: " + name);
    return false;
}

void AppMobileStorageManager::saveImageFile(const std::string& fileName, const Bitmap& bitmap,
                                            StorageCallback callbackSuccess, StorageCallback callbackError) {
    ImageFileWriter::writeFile(lowerCaseName(fileName), bitmap, std::move(callbackSuccess),
                               std::move(callbackError));
}

void AppMobileStorageManager::saveXmlFile(const std::string& fileName, const pugi::xml_node& xml,
                                          StorageCallback callbackSuccess, StorageCallback callbackError) {
    XMLFileWriter::writeFile(lowerCaseName(fileName), xml, std::move(callbackSuccess),
                             std::move(callbackError));
}

XmlDocPtr AppMobileStorageManager::readXmlFile(const std::string& fileName, StorageCallback callbackError) {
    return XMLFileReader::readFile(lowerCaseName(fileName), std::move(callbackError));
}

}  // namespace tarsel
