#include "shell/api/JsonParser.h"

#include "shell/api/RequestWrapper.h"

namespace tarsel {

std::optional<Json::Value> JsonParser::parse(const std::string& text) {
    auto data = RequestWrapper::readShapeA(text);
    if (!data) return std::nullopt;
    if (data->empty()) return Json::Value::object();
    auto inner = Json::parse(*data);
    if (!inner || inner->is_null()) return std::nullopt;
    return inner;
}

}  // namespace tarsel
