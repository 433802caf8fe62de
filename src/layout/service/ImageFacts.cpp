/*
 * Builds the JSON object posted for an image; the key strings here are the message format, so
 * renaming one changes what is sent.
 */
#include "layout/service/ImageFacts.h"

#include "layout/service/ServiceJson.h"

namespace tarsel {

void to_json(Json::Value& json, const ImageFacts& facts) {
    // Replaces whatever `json` held before.
    json = Json::Value{
        {"width", facts.width},
        {"height", facts.height},
        {"orientation", facts.orientation},
        {"fileName", textOrNull(facts.fileName)},
        {"styleId", facts.styleId},
        {"placeHolderWidth", facts.placeHolderWidth},
        {"placeHolderHeight", facts.placeHolderHeight},
        {"companyGuid", textOrNull(facts.companyGuid)},
        {"contentGuid", textOrNull(facts.contentGuid)},
    };
}

}  // namespace tarsel
