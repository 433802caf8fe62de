/*
 * Creates many identifiers in one process and checks their form and that none repeats.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <unordered_set>

#include "base/utils/crypto/GUIDGenerator.h"

namespace tarsel {
namespace {

TEST(GUIDGenerator, TenThousandCallsAreDistinctAndWellFormed) {
    // Only upper-case hex digits pass; 32 digits and four hyphens make the 36 characters checked
    // below.
    const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    std::unordered_set<std::string> seen;
    for (int i = 0; i < 10000; ++i) {
        const std::string id = GUIDGenerator::create();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        ASSERT_TRUE(seen.insert(id).second) << "repeated " << id;
    }
}

}  // namespace
}  // namespace tarsel
