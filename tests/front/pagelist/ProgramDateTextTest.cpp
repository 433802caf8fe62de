#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "front/pagelist/ProgramDateText.h"

namespace tarsel {
namespace {

// Local time is what the rows show; pin it so the zoned cases have one answer.
class ProgramDateTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        _oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (_oldTz)
            setenv("TZ", _oldTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> _oldTz;
};

TEST_F(ProgramDateTextTest, TimeRangeInLocalTime) {
    struct Case {
        const char* begin;
        const char* end;
        const char* range;
    };
    const Case cases[] = {
        {"2024-05-01T09:05:00", "2024-05-01T17:30:00", "09:05 - 17:30"},
        {"2024-05-01T09:05", "2024-05-01 17:30:59.250", "09:05 - 17:30"},
        {"2024-05-01T07:05:00Z", "2024-05-01T17:30:00+02:00", "09:05 - 17:30"},  // summer: UTC+2
        {"2024-01-15T00:00:00", "2024-01-15T23:59:00", "00:00 - 23:59"},
        {"2024-05-01", "2024-05-02", "00:00 - 00:00"},
        {"2024-05-01T09:05:00", "", ""},
        {"2024-05-01T09:05:00", "tomorrow", ""},
        {"", "2024-05-01T17:30:00", ""},
        {"2024-02-30T09:00:00", "2024-05-01T17:30:00", ""},
        {"2024-05-01T24:00:00", "2024-05-01T17:30:00", ""},
        {"2024-05-01T09:05:00junk", "2024-05-01T17:30:00", ""},
        {"1/5/2024 9:05", "2024-05-01T17:30:00", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramDateText::timeRange(c.begin, c.end), c.range) << c.begin << " / " << c.end;
}

TEST_F(ProgramDateTextTest, LocalDateOfTheBegin) {
    const auto begin = ProgramDateText::parse("2024-05-01T09:05:00");
    ASSERT_TRUE(begin);
    EXPECT_EQ(ProgramDateText::localDate(*begin), "Wed May 1 2024");
    // Late evening UTC is already the next day here.
    const auto late = ProgramDateText::parse("2024-02-29T23:30:00Z");
    ASSERT_TRUE(late);
    EXPECT_EQ(ProgramDateText::localDate(*late), "Fri Mar 1 2024");
}

}  // namespace
}  // namespace tarsel
