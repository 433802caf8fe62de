// Names from documents and replies that become addresses and paths: URL names, id segments, the safe
// path join and the link schemes. Each check is the promise its function makes.
#include <algorithm>
#include <cctype>

#include "FuzzCheck.h"
#include "assets/contentassets/utils/UrlPath.h"
#include "base/utils/URLUtil.h"
#include "front/pagelist/ListPaths.h"
#include "platform/device/ExternalBrowser.h"
#include "platform/io/Files.h"

using namespace tarsel;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes from 0x80 up would be where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Compared as signed char, a UTF-8 byte such as 0xE4 would be -28 and pass for a control
// character.
bool hasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Compares whole segments, split at either slash: "a\..\b" has a parent segment, "a..b" has none.
// Empty text is one empty segment and gives false.
bool hasParentSegment(const std::string& s) {
    size_t start = 0;
    for (;;) {
        size_t end = s.find_first_of("/\\", start);
        if (s.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..") return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = fuzz::text(data, size);

    if (auto encoded = UrlPath::encodeName(name)) {
        FUZZ_CHECK(!hasControl(*encoded) && !hasParentSegment(*encoded));
        FUZZ_CHECK(encoded->empty() || ((*encoded)[0] != '/' && (*encoded)[0] != '\\'));
        FUZZ_CHECK(encoded->find(' ') == std::string::npos);
        FUZZ_CHECK(std::none_of(encoded->begin(), encoded->end(), [](unsigned char c) { return c >= 0x80; }));
        // The base already ends in a slash, so the join must append exactly the encoded name.
        FUZZ_CHECK(UrlPath::join("http://h/Files/", name) == "http://h/Files/" + *encoded);
    }

    if (auto segment = ListPaths::idSegment(name)) {
        const std::string l = lower(*segment);
        FUZZ_CHECK(!segment->empty() && *segment != "." && *segment != "..");
        FUZZ_CHECK(segment->find_first_of("/\\") == std::string::npos);
        // The escapes are lower case because they are sought in the lowered copy, which catches
        // "%2F" too.
        for (const char* encoded : {"%2e", "%2f", "%5c"})
            FUZZ_CHECK(l.find(encoded) == std::string::npos);
    }

    const std::filesystem::path root = "/storage/root";
    if (auto joined = Files::safeJoin(root, name)) {
        // Normalising first resolves inner dots: "/storage/root/a/../../x" becomes "/storage/x",
        // relatively "../x", which fails the check. A lone "." would be the root itself. The test
        // for empty must precede begin(), which has no element to read then.
        const auto relative = joined->lexically_normal().lexically_relative(root);
        FUZZ_CHECK(!relative.empty() && *relative.begin() != ".." && *relative.begin() != ".");
    }

    if (ExternalBrowser::isAllowed(name)) {
        // Schemes are case-insensitive, so the name is lowered before comparing.
        FUZZ_CHECK(startsWith(lower(name), "http://") || startsWith(lower(name), "https://"));
        FUZZ_CHECK(!hasControl(name) && name.find(' ') == std::string::npos);
    }
    if (auto web = URLUtil::safeWebUrl(name)) {
        FUZZ_CHECK(startsWith(lower(*web), "http:") || startsWith(lower(*web), "https:"));
    }
    // Results are dropped from here on: these calls fail the run only by crashing or throwing.
    URLUtil::validateURL(name);
    URLUtil::isValidWebURL(name);
    URLUtil::getFileNameFromURL(name);
    URLUtil::parseParameters(name);
    return 0;
}
