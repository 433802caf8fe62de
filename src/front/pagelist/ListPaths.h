// Service ids (company, content and entry ids) as parts of server addresses and file names. They come
// from the service's replies and documents, so each must be one plain path segment: no "/" or "\", and
// nothing the assets manager's segment builder refuses; what passes is percent-encoded by it.
#pragma once

#include <optional>
#include <string>

namespace tarsel {

class ListPaths {
  public:
    ListPaths() = delete;

    // The encoded segment, or none (traced) for an id that is empty or not one plain segment.
    static std::optional<std::string> idSegment(const std::string& id);
    // The lower-cased base name of an index file name + ".json" ("Sub1.xml" gives "sub1.json").
    static std::string indexFileName(const std::string& fileName);
    // The lower-cased base name alone, under which the document is registered.
    static std::string indexBaseName(const std::string& fileName);
};

}  // namespace tarsel
