// The JSON documents from outside: log-in and registration replies, preview status replies, layout replies,
// the settings file and the stored user record. Whatever parses must write and read back to the same value.
#include <algorithm>
#include <vector>

#include "FuzzCheck.h"
#include "front/pagelogin/LoginService.h"
#include "layout/service/LayoutService.h"
#include "layout/service/PageData.h"
#include "platform/io/Json.h"
#include "shell/api/JsonParser.h"
#include "shell/preview/PreviewProcessService.h"
#include "shell/storage/AppUserArgs.h"
#include "shell/webservice/WebServiceSettings.h"

using namespace tarsel;

namespace {

// Containers inside one another, counted without recursion.
int depthOf(const Json::Value& root) {
    int deepest = 0;
    std::vector<std::pair<const Json::Value*, int>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [value, depth] = stack.back();
        stack.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *value)
            stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    if (auto value = Json::parse(text)) {
        FUZZ_CHECK(depthOf(*value) <= Json::MAX_DEPTH);
        auto again = Json::parse(Json::stringify(*value));
        FUZZ_CHECK(again && *again == *value);
        AppUserArgs record(*value);
        auto stored = Json::parse(Json::stringify(record.toJson()));
        FUZZ_CHECK(stored && AppUserArgs(*stored).companyProfileGuid == record.companyProfileGuid);
        PageData::fromJson(*value);
    }
    LoginService::companyGuidFromReply(text);
    JsonParser::parse(text);
    PreviewProcessService::decodeReply(text);
    LayoutService::readReply(text);
    WebServiceSettings::fromJson(text);
    return 0;
}
