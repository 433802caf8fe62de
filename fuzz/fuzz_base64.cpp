// Base64 from outside (wrapped documents, replies): decoding never reads past its input, and what it
// decodes encodes back to text that decodes to the same bytes.
#include "FuzzCheck.h"
#include "base/utils/crypto/Base64.h"

using namespace tarsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    auto decoded = Base64::tryDecodeToByteArray(text);
    std::vector<uint8_t> raw;
    FUZZ_CHECK(Base64::decodeInto(text.data(), text.size(), raw) == decoded.has_value());
    if (decoded) {
        FUZZ_CHECK(raw == *decoded);
        FUZZ_CHECK(Base64::tryDecodeToByteArray(Base64::encodeByteArray(*decoded)) == decoded);
    }
    Base64::decode(text);
    const std::vector<uint8_t> bytes(data, data + size);
    FUZZ_CHECK(Base64::tryDecodeToByteArray(Base64::encode(text)) == bytes);
    return 0;
}
