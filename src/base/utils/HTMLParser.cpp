/*
 * Scans HTML by plain substring search, without building a tree. getTagsIndexPositions lists
 * opening tags from the back of the text to the front, and findEndTag gives a tag the next end tag
 * that no earlier call has taken, noting it in usedEndTags until clearEndTag.
 */
#include "base/utils/HTMLParser.h"

#include <algorithm>

namespace tarsel {

std::string HTMLParser::ExtractTag(const std::string& str, const std::string& id,
                                   const std::string& start_tag, const std::string& end_tag) {
    size_t start;
    if (!id.empty()) {
        const size_t idPos = str.find(id);
        if (idPos == std::string::npos) return "";
        start = str.substr(0, idPos).find(start_tag);
    } else {
        start = str.find(start_tag);
    }
    if (start == std::string::npos) return "";
    const size_t end = str.find(end_tag, start);
    if (end == std::string::npos) return "";
    return str.substr(start, end + end_tag.size() - start);
}

std::vector<HTMLTag> HTMLParser::getTagsIndexPositions(const std::vector<std::string>& tagDelimiters,
                                                       const std::string& html) {
    std::vector<HTMLTag> tags;
    for (const auto& prefix : tagDelimiters) {
        const std::string name = prefix.empty() ? std::string() : prefix.substr(1);
        for (size_t at = html.find(prefix); at != std::string::npos; at = html.find(prefix, at + 1)) {
            tags.push_back({name, static_cast<int32_t>(at), static_cast<int32_t>(prefix.size())});
        }
    }
    // Descending order lets a caller that walks the list pair an inner tag before the outer one
    // around it, so the inner one gets the nearer end tag.
    std::stable_sort(tags.begin(), tags.end(),
                     [](const HTMLTag& a, const HTMLTag& b) { return a.index > b.index; });
    return tags;
}

// Taken end tags are known by position alone, so a position noted for one text would also be
// skipped in the next unless this runs between them.
void HTMLParser::clearEndTag() {
    usedEndTags.clear();
}

int32_t HTMLParser::findEndTag(const std::string& tagDelimiter, const std::string& str, int32_t startPos,
                               const HTMLTag& tag) {
    // An empty delimiter would match everywhere without ever moving on.
    if (tagDelimiter.empty()) return -1;
    size_t at = str.find(tagDelimiter, static_cast<size_t>(std::max(startPos, 0)));
    while (at != std::string::npos) {
        const auto pos = static_cast<int32_t>(at);
        if (usedEndTags.find(pos) == usedEndTags.end()) {
            usedEndTags.emplace(pos, tag);
            return pos;
        }
        at = str.find(tagDelimiter, at + tagDelimiter.size());
    }
    return -1;
}

}  // namespace tarsel
