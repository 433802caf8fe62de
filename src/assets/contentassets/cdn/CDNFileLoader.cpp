/*
 * Turns the reply for one address into a parsed document and reports it through one of two
 * callbacks. load() gets the outcome either from its own request or from a prefetch entry, and
 * both paths meet in onDecoded(). The decoding functions touch no loader state, which lets
 * CDNFilePrefetch use decodeBody() without a loader. Their result has three states: an empty
 * optional is a failure, a null pointer inside it is an absent document, and anything else is a
 * document.
 */
#include "assets/contentassets/cdn/CDNFileLoader.h"

#include <string_view>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/utils/FileUtil.h"
#include "base/utils/Utf8.h"
#include "base/utils/crypto/Base64.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/io/Json.h"

namespace tarsel {

namespace {

// A JSON object or array where XML was expected (a wrapper under a name the wrapper test misses).
bool isJsonText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // The first character is a cheap test that spares other text a full JSON parse.
    if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) return false;
    return Json::parse(text).has_value();
}

std::optional<XmlDocPtr> parseXml(const std::string& text) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = ItemXml::load(*doc, text);
    // Text without any element still counts as a document, unless it turns out to be JSON: {"a":1}
    // fails on the next test, while a plain sentence gives a document without a root.
    if (!result && result.status != pugi::status_no_document_element) return std::nullopt;
    if (!result && isJsonText(text)) return std::nullopt;
    return doc;
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

// The wrapper as the service writes it, {"data":"<Base64>"}: a Base64 text holds no escapes, so the
// member's value is the slice itself. Anything else goes to the JSON parser, which walks a long string
// one character at a time.
std::optional<std::string_view> plainWrapperData(const std::string& body) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && isJsonSpace(body[i]))
            ++i;
    };
    auto expect = [&](std::string_view token) {
        skipSpace();
        if (body.compare(i, token.size(), token) != 0) return false;
        i += token.size();
        return true;
    };
    if (!expect("{") || !expect("\"data\"") || !expect(":") || !expect("\"")) return std::nullopt;
    const size_t start = i;
    while (i < body.size() && isBase64Char(body[i]))
        ++i;
    const size_t end = i;
    // A second member or an escape in the text stops the match here, and decodeBody() falls back
    // on the full parser.
    if (!expect("\"") || !expect("}")) return std::nullopt;
    skipSpace();
    if (i != body.size()) return std::nullopt;
    // For {"data":"PGEvPg=="} this is the eight characters PGEvPg==. The view points into body, so
    // it must be used while body lives.
    return std::string_view(body).substr(start, end - start);
}

// "" is the absent document; text that is not Base64 is a failure.
std::optional<XmlDocPtr> unwrap(std::string_view data) {
    if (data.empty()) return XmlDocPtr();
    std::vector<uint8_t> bytes;
    if (!Base64::decodeInto(data.data(), data.size(), bytes)) return std::nullopt;
    std::string text(bytes.begin(), bytes.end());
    // Invalid UTF-8 is mended; a UTF-16 document is converted by the parser instead.
    if (!ItemXml::isWideEncoded(text)) text = sanitizeUtf8(std::move(text));
    return parseXml(text);
}

}  // namespace

std::optional<XmlDocPtr> CDNFileLoader::decodeBody(const std::string& body, bool isJson) {
    if (!isJson) return parseXml(body);
    if (auto data = plainWrapperData(body)) return unwrap(*data);
    auto json = Json::parse(body);
    if (!json) return std::nullopt;
    // Valid JSON of the wrong shape, such as [] or {"data":5}, counts as an absent document and
    // not as a failure.
    if (!json->is_object()) return XmlDocPtr();
    auto it = json->find("data");
    if (it == json->end() || !it->is_string()) return XmlDocPtr();
    return unwrap(it->get_ref<const std::string&>());
}

bool CDNFileLoader::isJsonAddress(const std::string& url) {
    return FileUtil::getFileExtension(url) == "json";
}

void CDNFileLoader::load(const std::string& url, CompletedCallback onLoadCompletedCallback,
                         FailedCallback onLoadFailedCallback, CDNFilePrefetch* prefetch) {
    _onCompleted = std::move(onLoadCompletedCallback);
    _onFailed = std::move(onLoadFailedCallback);
    trace("CDNFileLoader - CDN load url: " + url);
    _isJson = isJsonAddress(url);
    if (url.empty()) {
        onLoadFailedInternal(std::nullopt);
        return;
    }
    // The callbacks share ownership, so the loader lives on until its request or the prefetch
    // entry has ended, even if the caller lets go of it.
    auto self = shared_from_this();
    if (prefetch &&
        prefetch->take(url, [self](const CDNFilePrefetch::Outcome& outcome) { self->onPrepared(outcome); }))
        return;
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
    onDecoded(decodeBody(response.text, _isJson));
}

void CDNFileLoader::onPrepared(const CDNFilePrefetch::Outcome& outcome) {
    // An I/O error is reported with its text; a reply that came but could not be decoded goes on
    // to onDecoded(), which reports it without one.
    if (!outcome.arrived) {
        onLoadFailedInternal(outcome.error);
        return;
    }
    if (_isJson) trace("CDNFileLoader - IsJson: true");
    onDecoded(outcome.doc);
}

void CDNFileLoader::onDecoded(const std::optional<XmlDocPtr>& doc) {
    if (!doc) {
        onLoadFailedInternal(std::nullopt);
        return;
    }
    // Both members are given up before the call, so a callback that starts another load() on this
    // object does not have its new callbacks wiped.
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
