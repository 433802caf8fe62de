// Finds opening tags in a text box's HTML and pairs them with end tags. The process-wide state hands
// overflowing text and tags left open from one text box to the next; boxes are filled one after another.
// Positions are byte offsets into the text passed in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/utils/HTMLTag.h"

namespace tarsel {

class HTMLParser {
  public:
    HTMLParser() = delete;

    // Text that did not fit into the previous text box.
    static inline std::string textOverflow;
    // Whole opening tags left open at the end of the previous text box.
    static inline std::vector<std::string> notClosedTags;

    // From the first `start_tag` (before the first `id` unless `id` is "") through the end of the next
    // `end_tag`; "" when one of them is missing.
    static std::string ExtractTag(const std::string& str, const std::string& id, const std::string& start_tag,
                                  const std::string& end_tag);
    // Every occurrence of each prefix, overlapping ones included ("<b" also finds "<br"), highest index
    // first.
    static std::vector<HTMLTag> getTagsIndexPositions(const std::vector<std::string>& tagDelimiters,
                                                      const std::string& html);
    static void clearEndTag();
    // The first occurrence of `tagDelimiter` at or after `startPos` not yet paired, now paired with `tag`;
    // -1 when there is none or the delimiter is empty.
    static int32_t findEndTag(const std::string& tagDelimiter, const std::string& str, int32_t startPos,
                              const HTMLTag& tag);

  private:
    static inline std::map<int32_t, HTMLTag> usedEndTags;
};

}  // namespace tarsel
