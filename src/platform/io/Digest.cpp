#include "platform/io/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <mutex>
#include <thread>

namespace tarsel {

namespace {

// The thread of `prepare`; joined before the first digest and at the end of the process.
struct Preparation {
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    ~Preparation() {
        if (thread.joinable()) thread.join();
    }
};

Preparation& preparation() {
    // The library registers its clean-up at the end of the process on its first call, so before this
    // holder exists: the holder's join then runs first, and the thread is never cut off by that clean-up.
    OPENSSL_init_crypto(0, nullptr);
    static Preparation p;
    return p;
}

void waitForPreparation() {
    auto& p = preparation();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.thread.joinable()) p.thread.join();
}

std::string hexDigest(const EVP_MD* md, const std::string& bytes) {
    waitForPreparation();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) {
        return "";
    }
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        text += hex[out[i] >> 4];
        text += hex[out[i] & 0xf];
    }
    return text;
}

}  // namespace

void Digest::prepare() {
    auto& p = preparation();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.started) return;
    p.started = true;
    p.thread = std::thread([] {
        for (const char* name : {"SHA1", "MD5"})
            EVP_MD_free(EVP_MD_fetch(nullptr, name, nullptr));
    });
}

std::string Digest::md5Hex(const std::string& bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string Digest::sha1Hex(const std::string& bytes) {
    return hexDigest(EVP_sha1(), bytes);
}

std::optional<std::vector<uint8_t>> Digest::randomBytes(size_t count) {
    if (count > INT_MAX) return std::nullopt;
    std::vector<uint8_t> out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return out;
}

}  // namespace tarsel
