// Where a document or image is fetched from once its file name has been rerouted.
#pragma once

#include <string>

namespace tarsel {

struct CDNFile {
    std::string serverURL;
    std::string fileName;

    // A file name with ":" keeps what follows the first one; "template:" also switches the server to
    // `templateRoot`.
    static CDNFile reroute(const std::string& serverURL, const std::string& fileName,
                           const std::string& templateRoot);
};

}  // namespace tarsel
