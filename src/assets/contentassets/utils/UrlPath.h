// The one way a name taken from a document becomes part of a server address. Names are data: a name that
// would leave its folder or name another host is refused, and spaces and non-ASCII bytes are
// percent-encoded so the server sees the file the document meant.
#pragma once

#include <optional>
#include <string>

namespace tarsel {

class UrlPath {
  public:
    UrlPath() = delete;

    // The name encoded as path segments; none (with a trace) for a name that has a ".." segment, a scheme,
    // a leading "/" or "\", or a control character. "?" and "#" stay as they are.
    static std::optional<std::string> encodeName(const std::string& name);
    // `root` followed by the encoded name; none when the name is refused. The root is used as it stands.
    static std::optional<std::string> join(const std::string& root, const std::string& name);
};

}  // namespace tarsel
