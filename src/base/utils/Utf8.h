// UTF-8 helpers shared by the text utilities: validation and simple Unicode case mapping.
#pragma once

#include <string>

namespace tarsel {

// Replaces every invalid UTF-8 sequence with U+FFFD; valid text comes back unchanged.
std::string sanitizeUtf8(std::string text);

// Case mapping over code points: ASCII, Latin-1 Supplement, Latin Extended-A and the basic Greek and
// Cyrillic letters; other code points and invalid bytes are left as they are.
std::string toLowerUtf8(const std::string& text);
std::string toUpperUtf8(const std::string& text);

}  // namespace tarsel
