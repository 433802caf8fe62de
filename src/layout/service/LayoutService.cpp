/*
 * Posts page facts and unwraps the reply in layers: outer JSON, Base64 text, inner JSON, then XML
 * whose element becomes the template. readReply keeps two kinds of nothing apart: an empty
 * optional is a failure, while a null pointer inside it is a valid answer without a template.
 */
#include "layout/service/LayoutService.h"

#include <utility>

#include "base/item/ItemXml.h"
#include "base/utils/crypto/Base64.h"
#include "layout/service/PageData.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "shell/api/APICaller.h"

namespace tarsel {

LayoutService::LayoutService(std::string url, HttpClient* client) : _url(std::move(url)), _client(client) {}

void LayoutService::load(const PageFacts& args, CompletedCallback onCompleted, FailedCallback onFailed) {
    // The callbacks hold nothing of this client: a reply may come after it has been replaced.
    APICaller::create(_client)->Post(
        _url, args,
        [onCompleted, onFailed](const std::string& reply) {
            auto result = readReply(reply);
            if (!result) {
                trace("LayoutService - unreadable reply.");
                invokeIf(onFailed);
                return;
            }
            invokeIf(onCompleted, *result);
        },
        [onFailed] {
            trace("LayoutService - onLoadFailed.");
            invokeIf(onFailed);
        });
}

std::shared_ptr<PageTemplate> LayoutService::getPageTemplate(const PageFacts& facts) {
    load(facts);
    return nullptr;
}

std::optional<std::shared_ptr<PageTemplate>> LayoutService::readReply(const std::string& reply) {
    auto json = Json::parse(reply);
    if (!json) return std::nullopt;
    auto data = Json::get(*json, "data");
    // is_string comes first because get_ref throws on a value of another type.
    if (!data || !data->is_string() || data->get_ref<const std::string&>().empty())
        return std::shared_ptr<PageTemplate>();

    // From here on damaged data is a failure, whereas missing or empty data above was not.
    auto text = Base64::tryDecode(data->get<std::string>());
    if (!text) return std::nullopt;
    auto inner = Json::parse(*text);
    if (!inner) return std::nullopt;
    auto page = PageData::fromJson(*inner);
    if (!page) return std::nullopt;

    // `element` is a handle into `doc`, so `doc` must stay alive until setDataXML has returned.
    pugi::xml_document doc;
    auto element = ItemXml::parse(doc, page->DataXML);
    if (!element || !ItemXml::is(element, "PT")) return std::nullopt;
    auto pageTemplate = std::make_shared<PageTemplate>();
    pageTemplate->setDataXML(element);
    // The style id comes from the decoded page object, not from the XML.
    pageTemplate->setStyleId(page->StyleID);
    return pageTemplate;
}

}  // namespace tarsel
