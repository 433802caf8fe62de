/*
 * Ties temporary folders to object lifetime; TempAppFolders points the app's file layer into one
 * and detaches it again before its _root member removes the folder.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"

namespace tarsel::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarsel-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("TempDir: mkdtemp failed");
    _path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    std::filesystem::remove_all(_path, ec);
}

TempAppFolders::TempAppFolders() {
    std::filesystem::create_directories(storage());
    std::filesystem::create_directories(data());
    Files::setStorageDir(storage());
    Files::setDataDir(data());
    LocalStore::forgetAll();
}

TempAppFolders::~TempAppFolders() {
    LocalStore::forgetAll();
    Files::setStorageDir({});
    Files::setDataDir({});
}

}  // namespace tarsel::test
