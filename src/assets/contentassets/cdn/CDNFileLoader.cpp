#include "assets/contentassets/cdn/CDNFileLoader.h"

#include "base/utils/FileUtil.h"
#include "base/utils/crypto/Base64.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/io/Json.h"

namespace tarsel {

namespace {

// A JSON object or array where XML was expected (a wrapper under a name the wrapper test misses).
bool isJsonText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) return false;
    return Json::parse(text).has_value();
}

std::optional<XmlDocPtr> parseXml(const std::string& text) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result && result.status != pugi::status_no_document_element) return std::nullopt;
    if (!result && isJsonText(text)) return std::nullopt;
    return doc;
}

}  // namespace

std::optional<XmlDocPtr> CDNFileLoader::decodeBody(const std::string& body, bool isJson) {
    if (!isJson) return parseXml(body);
    auto json = Json::parse(body);
    if (!json) return std::nullopt;
    auto data = Json::get(*json, "data");
    if (!data || !data->is_string() || data->get_ref<const std::string&>().empty()) return XmlDocPtr();
    auto text = Base64::tryDecode(data->get_ref<const std::string&>());
    if (!text) return std::nullopt;
    return parseXml(*text);
}

void CDNFileLoader::load(const std::string& url, CompletedCallback onLoadCompletedCallback,
                         FailedCallback onLoadFailedCallback) {
    _onCompleted = std::move(onLoadCompletedCallback);
    _onFailed = std::move(onLoadFailedCallback);
    trace("CDNFileLoader - CDN load url: " + url);
    _isJson = FileUtil::getFileExtension(url) == "json";
    if (url.empty()) {
        onLoadFailedInternal(std::nullopt);
        return;
    }
    auto self = shared_from_this();
    HttpCallbacks http;
    http.onCompleted = [self](const HttpResponse& r) { self->onLoadCompletedInternal(r); };
    http.onFailed = [self](const std::string& message) { self->onLoadFailedInternal(message); };
    _loader = HttpClient::shared().request(HttpRequest::get(url, HttpDataFormat::Text), std::move(http));
}

void CDNFileLoader::cancel() {
    _loader.cancel();
    _onCompleted = {};
    _onFailed = {};
}

void CDNFileLoader::onLoadCompletedInternal(const HttpResponse& response) {
    if (_isJson) trace("CDNFileLoader - IsJson: true");
    auto doc = decodeBody(response.text, _isJson);
    if (!doc) {
        onLoadFailedInternal(std::nullopt);
        return;
    }
    auto cb = std::move(_onCompleted);
    _onFailed = {};
    invokeIf(cb, *doc);
}

void CDNFileLoader::onLoadFailedInternal(const std::optional<std::string>& error) {
    auto cb = std::move(_onFailed);
    _onCompleted = {};
    invokeIf(cb, error);
}

}  // namespace tarsel
