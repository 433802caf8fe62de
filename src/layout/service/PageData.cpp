/*
 * Turns a parsed layout reply into a PageData, giving up with an empty result at the first field
 * of the wrong kind, so a caller gets a fully read record or none.
 */
#include "layout/service/PageData.h"

#include <limits>

namespace tarsel {

std::optional<PageData> PageData::fromJson(const Json::Value& value) {
    if (!value.is_object()) return std::nullopt;
    auto xml = Json::get(value, "DataXML");
    if (!xml || !xml->is_string()) return std::nullopt;
    PageData data;
    data.DataXML = xml->get<std::string>();

    auto style = Json::get(value, "StyleID");
    if (!style || style->is_null()) return data;
    if (style->is_number_unsigned()) {
        const auto id = style->get<uint64_t>();
        // Compared while still 64 bits wide: 2147483648 is refused here, whereas narrowing it
        // first could turn it negative.
        if (id > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        data.StyleID = static_cast<int32_t>(id);
    } else if (style->is_number_integer()) {
        const auto id = style->get<int64_t>();
        if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        data.StyleID = static_cast<int32_t>(id);
    } else {
        return std::nullopt;
    }
    return data;
}

}  // namespace tarsel
