/*
 * Pins how file names are split into base name and extension, and how a scheme prefix is removed,
 * with a table of ordinary and awkward paths.
 */
#include <gtest/gtest.h>

#include "base/utils/FileUtil.h"

namespace tarsel {
namespace {

TEST(FileUtil, BaseNamesAndExtensions) {
    struct Case {
        const char* fileName;
        const char* baseName;
        const char* extension;
    };
    // The base name ends at the first dot and starts after the last slash before it, while the
    // extension follows the last dot. So "archive.tar.gz" gives "archive" and "gz", and "a.b/c"
    // gives "a" and "b/c". Without a dot the whole path is the name; a backslash does not separate
    // folders.
    const Case cases[] = {
        {"masterpage.xml", "masterpage", "xml"},
        {"Themes/icon.png", "icon", "png"},
        {"image/photo.large.jpg", "photo", "jpg"},
        {"app:/assets/data/config.xml", "config", "xml"},
        {"picture_lod1.png", "picture_lod1", "png"},
        {"iconsatlas", "iconsatlas", ""},
        {"folder/name", "folder/name", ""},
        {"./a.png", "", "png"},
        {"a.b/c.png", "a", "png"},
        {"c:/x/y.png", "y", "png"},
        {".png", "", "png"},
        {"x.v1.png", "x", "png"},
        {"dir\\file.png", "dir\\file", "png"},
        {"archive.tar.gz", "archive", "gz"},
        {"name.", "name", ""},
        {"a.b/c", "a", "b/c"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtil::getNameFromFileName(c.fileName), c.baseName) << c.fileName;
        EXPECT_EQ(FileUtil::getFileExtension(c.fileName), c.extension) << c.fileName;
    }
    // The cut is made at the first colon, so the second one stays.
    EXPECT_EQ(FileUtil::verifyFileName("app:/a:b"), "/a:b");
    EXPECT_EQ(FileUtil::verifyFileName("plain/name.png"), "plain/name.png");
}

}  // namespace
}  // namespace tarsel
