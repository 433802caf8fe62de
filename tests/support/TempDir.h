// A fresh folder under the system's temporary directory, removed with everything in it at the end.
#pragma once

#include <filesystem>

namespace tarsel::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// Points the app storage directory and the data folder at temporary folders for the life of the object.
class TempAppFolders {
  public:
    TempAppFolders();
    ~TempAppFolders();

    std::filesystem::path storage() const { return _root.path() / "storage"; }
    std::filesystem::path data() const { return _root.path() / "data"; }

  private:
    TempDir _root;
};

}  // namespace tarsel::test
