// File names: the base name keys every document and texture of the run; the extension decides how a
// document is read.
#pragma once

#include <string>

namespace tarsel {

class FileUtil {
  public:
    FileUtil() = delete;

    // Drops everything through the first ":"; a name without "." comes back whole, folders included;
    // otherwise the text before the first "." and then what follows its last "/" ("a.b/c.png" gives "a",
    // "x.v1.png" and "x.v2.png" both give "x"). A backslash is not a separator.
    static std::string getNameFromFileName(const std::string& fileName);
    // The text after the last "." of the whole name, folders included; "" without ".".
    static std::string getFileExtension(const std::string& fileName);
    // Everything after the first ":" when there is one, else the name unchanged.
    static std::string verifyFileName(const std::string& fileName);
};

}  // namespace tarsel
