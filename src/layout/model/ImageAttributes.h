// What an "IMAGE" element says of its picture, read alike from article regions and template placeholders:
// its size, orientation code, texts and scaling. The file name is left to the reader: the two name its
// level of detail differently.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace tarsel {

class ImageAttributes {
  public:
    // Every attribute always read, but "fillRect" only when present.
    void readAttributes(const pugi::xml_node& element);

    // Exactly one of the three holds; 0 x 0 is square.
    bool isPortratFormat() const { return height > width; }
    bool isLandscapeFormat() const { return width > height; }
    bool isSquareFormat() const { return width == height; }

    int32_t width = 0;
    int32_t height = 0;
    int32_t orientation = 0;
    std::string credits;
    std::string caption;
    // A non-empty address makes the image a link.
    std::string linkUrl;
    // Handed to the download and scaling of the picture.
    bool fillRect = true;
};

}  // namespace tarsel
