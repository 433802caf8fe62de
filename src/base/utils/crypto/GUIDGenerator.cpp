#include "base/utils/crypto/GUIDGenerator.h"

#include <chrono>
#include <limits>
#include <random>

#include "base/utils/ValueConvert.h"
#include "platform/io/Digest.h"

namespace tarsel {

namespace {

// Stable text that describes the device and the runtime.
constexpr const char* CAPABILITY_TEXT =
    "tarsel; os=linux; device=desktop-simulator; screen=768x1024; dpi=132";

std::mt19937_64& generator() {
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

double counter = 0;

}  // namespace

std::string GUIDGenerator::create() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double r = unit(generator()) * std::numeric_limits<double>::max();

    std::string input = intToString(ms);
    input += CAPABILITY_TEXT;
    input += numberToString(r);
    input += numberToString(counter);
    counter += 1;

    // Each character counts as one byte, its code's low eight bits: for this ASCII input that is the text.
    std::string hex = Digest::sha1Hex(input).substr(0, 32);
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

}  // namespace tarsel
