#include "assets/contentassets/AssetFetcher.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/Loop.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The name inside the app storage directory of an absolute path, when it lies there.
std::optional<std::string> storageName(const std::string& address) {
    if (!startsWith(address, "/")) return std::nullopt;
    const fs::path rel = fs::path(address).lexically_normal().lexically_relative(Files::storageDir());
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return rel.generic_string();
}

}  // namespace

std::string AssetFetcher::storageAddress(const std::string& name) {
    return (Files::storageDir() / name).string();
}

void AssetFetcher::fetchBytes(const std::string& address, FetchCallbacks callbacks) {
    if (startsWith(address, "http://") || startsWith(address, "https://")) {
        auto cb = std::make_shared<FetchCallbacks>(std::move(callbacks));
        HttpCallbacks http;
        // Fetched as text: the body then reaches the caller as it came, without a copy into bytes and back.
        http.onCompleted = [cb](const HttpResponse& r) {
            if (cb->onCompleted) cb->onCompleted(r.text);
        };
        http.onFailed = [cb](const std::string& message) {
            if (cb->onFailed) cb->onFailed(message);
        };
        http.onProgress = [cb](uint64_t loaded, uint64_t total) {
            if (cb->onProgress) cb->onProgress(loaded, total);
        };
        HttpClient::shared().request(HttpRequest::get(address, HttpDataFormat::Text), std::move(http));
        return;
    }
    // Local reads are synchronous but end in a later turn, like a transfer.
    std::optional<std::string> bytes;
    std::string failure;
    if (startsWith(address, DATA_PREFIX)) {
        bytes = Files::readData(address.substr(std::string(DATA_PREFIX).size()));
        if (!bytes) failure = "file not found or refused: " + address;
    } else if (auto name = storageName(address)) {
        bytes = Files::readStorage(*name);
        if (!bytes) failure = "file not found or refused: " + address;
    } else {
        failure = "unsupported address: " + address;
    }
    Loop::current().post([cb = std::move(callbacks), bytes = std::move(bytes), failure]() mutable {
        if (!bytes) {
            if (cb.onFailed) cb.onFailed(failure);
            return;
        }
        if (cb.onProgress) cb.onProgress(bytes->size(), bytes->size());
        if (cb.onCompleted) cb.onCompleted(*bytes);
    });
}

}  // namespace tarsel
