/*
 * Registers a text to be concealed, sends lines through the trace function and compares what a
 * capture receives. Whole occurrences are shortened to their start and an ellipsis, while lines
 * without the full text pass unchanged.
 */
#include "platform/core/Trace.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TraceCapture.h"

namespace tarsel {
namespace {

TEST(Trace, ConcealedTextsShowOnlyTheirFirstEightCharacters) {
    const std::string id = "7C1D0E55-AAAA-4BBB-8CCC-0123456789AB";
    concealInTraces(id);
    concealInTraces("");  // nothing to conceal: every line would change
    struct Case {
        std::string line;
        std::string shown;
    };
    // Every occurrence in a line is replaced, not just the first. A line that holds just a part of
    // the id stays as it is, since the whole text has to match.
    const Case cases[] = {
        {"CDNFileLoader - CDN load url: http://h/Files/" + id + "/contentlist.xml",
         "CDNFileLoader - CDN load url: http://h/Files/7C1D0E55\u2026/contentlist.xml"},
        {id + " and " + id, "7C1D0E55\u2026 and 7C1D0E55\u2026"},
        {"7C1D0E55-AAAA only a part", "7C1D0E55-AAAA only a part"},
        {"ListPaths - refused id: ", "ListPaths - refused id: "},
    };
    test::TraceCapture capture;
    for (const auto& c : cases)
        trace(c.line);
    ASSERT_EQ(capture.lines().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(capture.lines()[i], cases[i].shown);
}

TEST(Trace, ConcealedFormNeverCutsACharacter) {
    // The limit counts characters, not bytes: each of these takes two bytes in UTF-8, so the eight
    // that are kept fill sixteen.
    EXPECT_EQ(concealedForm("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"),
              "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u2026");
    EXPECT_EQ(concealedForm("abc"), "abc\u2026");
}

}  // namespace
}  // namespace tarsel
