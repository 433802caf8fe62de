// The request wrapper of the web service's APIs and the two reply shapes, shared by the app and the
// stand-in service.
//
// A request body is {"data":"<Base64 of A>"} where A is one AMF3 string: the marker 0x06, the length field
// 2 x L + 1 as a variable-length integer of one to four bytes (L = UTF-8 bytes of the JSON text), then the
// JSON text. Replies are never AMF3: shape A carries a JSON text as the "data" string, shape B the Base64 of
// the JSON text's UTF-8 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarsel {

class RequestWrapper {
  public:
    RequestWrapper() = delete;

    // The largest length field an AMF3 variable-length integer holds, and so the longest JSON text.
    static constexpr uint32_t MAX_U29 = 0x1FFFFFFF;
    static constexpr size_t MAX_TEXT_BYTES = MAX_U29 >> 1;

    // The AMF3 variable-length integer of `value` (at most MAX_U29), most significant group first.
    static std::string encodeU29(uint32_t value);

    // AMF3 string bytes of `jsonText`; none when the text is too long for the length field.
    static std::optional<std::string> encodeAmfString(const std::string& jsonText);
    // The text of AMF3 string bytes; none unless `bytes` is exactly one inline string.
    static std::optional<std::string> decodeAmfString(const std::string& bytes);

    // The request body for a JSON text; none when the text does not fit.
    static std::optional<std::string> wrap(const std::string& jsonText);
    // The JSON text inside a request body; none when the body is not a well-formed wrapper. The text itself
    // is not checked as JSON: that is the reader's matter.
    static std::optional<std::string> unwrap(const std::string& body);

    // Reply bodies of shape A and B for a JSON text.
    static std::string replyShapeA(const std::string& jsonText);
    static std::string replyShapeB(const std::string& jsonText);

    // The "data" text of a reply of shape A, as received; none when the reply is not JSON or its "data"
    // member is missing or not a text.
    static std::optional<std::string> readShapeA(const std::string& reply);
    // The decoded text of a reply of shape B; none as for shape A, and when "data" is not valid Base64.
    // An empty "data" gives the empty text.
    static std::optional<std::string> readShapeB(const std::string& reply);
};

}  // namespace tarsel
