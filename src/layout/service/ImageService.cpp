/*
 * Posts an image's facts through an API caller made for that call; success is ignored and failure
 * leaves only a trace line.
 */
#include "layout/service/ImageService.h"

#include <utility>

#include "platform/core/Trace.h"
#include "shell/api/APICaller.h"

namespace tarsel {

ImageService::ImageService(std::string url, HttpClient* client) : _url(std::move(url)), _client(client) {}

void ImageService::send(const ImageFacts& args, CompletedCallback, FailedCallback) {
    APICaller::create(_client)->Post(
        _url, args, [](const std::string&) {}, [] { trace("ImageService - onSendFailed."); });
}

}  // namespace tarsel
