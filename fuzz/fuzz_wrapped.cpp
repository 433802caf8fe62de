// The JSON wrapper of documents and replies: {"data": Base64} with the XML inside, the request wrapper
// (AMF3 string) and both reply shapes. What unwraps must wrap and unwrap to the same text.
#include "FuzzCheck.h"
#include "assets/contentassets/cdn/CDNFileLoader.h"
#include "shell/api/RequestWrapper.h"

using namespace tarsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    CDNFileLoader::decodeBody(text, true);
    CDNFileLoader::decodeBody(text, false);
    if (auto inner = RequestWrapper::unwrap(text)) {
        auto again = RequestWrapper::wrap(*inner);
        FUZZ_CHECK(again && RequestWrapper::unwrap(*again) == inner);
    }
    if (auto amf = RequestWrapper::decodeAmfString(text)) {
        auto bytes = RequestWrapper::encodeAmfString(*amf);
        FUZZ_CHECK(bytes && RequestWrapper::decodeAmfString(*bytes) == amf);
    }
    RequestWrapper::readShapeA(text);
    if (auto b = RequestWrapper::readShapeB(text)) {
        FUZZ_CHECK(RequestWrapper::readShapeB(RequestWrapper::replyShapeB(*b)) == b);
    }
    return 0;
}
