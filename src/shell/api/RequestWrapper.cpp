#include "shell/api/RequestWrapper.h"

#include "base/utils/crypto/Base64.h"
#include "platform/io/Json.h"

namespace tarsel {

namespace {

constexpr unsigned char AMF3_STRING_MARKER = 0x06;

// The "data" member of a JSON object body, when it is a text.
std::optional<std::string> dataMember(const std::string& body) {
    auto json = Json::parse(body);
    if (!json || !json->is_object()) return std::nullopt;
    auto it = json->find("data");
    if (it == json->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string dataBody(const std::string& data) {
    Json::Value body = {{"data", data}};
    return Json::stringify(body);
}

}  // namespace

std::string RequestWrapper::encodeU29(uint32_t value) {
    value &= MAX_U29;
    std::string out;
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x4000) {
        out += static_cast<char>(((value >> 7) & 0x7F) | 0x80);
        out += static_cast<char>(value & 0x7F);
    } else if (value < 0x200000) {
        out += static_cast<char>(((value >> 14) & 0x7F) | 0x80);
        out += static_cast<char>(((value >> 7) & 0x7F) | 0x80);
        out += static_cast<char>(value & 0x7F);
    } else {
        out += static_cast<char>(((value >> 22) & 0x7F) | 0x80);
        out += static_cast<char>(((value >> 15) & 0x7F) | 0x80);
        out += static_cast<char>(((value >> 8) & 0x7F) | 0x80);
        out += static_cast<char>(value & 0xFF);
    }
    return out;
}

std::optional<std::string> RequestWrapper::encodeAmfString(const std::string& jsonText) {
    if (jsonText.size() > MAX_TEXT_BYTES) return std::nullopt;
    std::string out;
    out.reserve(jsonText.size() + 5);
    out += static_cast<char>(AMF3_STRING_MARKER);
    out += encodeU29(static_cast<uint32_t>(jsonText.size() << 1 | 1));
    out += jsonText;
    return out;
}

std::optional<std::string> RequestWrapper::decodeAmfString(const std::string& bytes) {
    if (bytes.empty() || static_cast<unsigned char>(bytes[0]) != AMF3_STRING_MARKER) return std::nullopt;
    size_t k = 1;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (k >= bytes.size()) return std::nullopt;
        auto byte = static_cast<unsigned char>(bytes[k++]);
        if (i == 3) {
            value = (value << 8) | byte;
            break;
        }
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) break;
    }
    // An even length field is a reference to an earlier string, which a lone value cannot have.
    if (!(value & 1)) return std::nullopt;
    size_t length = value >> 1;
    if (bytes.size() - k != length) return std::nullopt;
    return bytes.substr(k);
}

std::optional<std::string> RequestWrapper::wrap(const std::string& jsonText) {
    auto amf = encodeAmfString(jsonText);
    if (!amf) return std::nullopt;
    return dataBody(Base64::encodeBytes(reinterpret_cast<const uint8_t*>(amf->data()), amf->size()));
}

std::optional<std::string> RequestWrapper::unwrap(const std::string& body) {
    auto data = dataMember(body);
    if (!data) return std::nullopt;
    auto bytes = Base64::tryDecodeToByteArray(*data);
    if (!bytes) return std::nullopt;
    return decodeAmfString(std::string(bytes->begin(), bytes->end()));
}

std::string RequestWrapper::replyShapeA(const std::string& jsonText) {
    return dataBody(jsonText);
}

std::string RequestWrapper::replyShapeB(const std::string& jsonText) {
    return dataBody(Base64::encode(jsonText));
}

std::optional<std::string> RequestWrapper::readShapeA(const std::string& reply) {
    return dataMember(reply);
}

std::optional<std::string> RequestWrapper::readShapeB(const std::string& reply) {
    auto data = dataMember(reply);
    if (!data) return std::nullopt;
    if (data->empty()) return std::string();
    return Base64::tryDecode(*data);
}

}  // namespace tarsel
