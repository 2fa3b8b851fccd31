// Run-time helpers: numeric text, banker's rounding, trimming, dates and
// CR LF line files.
#include "toolkit/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct NumericCase {
    const char* text;
    std::optional<double> value;
};

TEST(RuntimeNumeric, AcceptsAndValuesTheDocumentedForms)
{
    const NumericCase cases[] = {
        {"7", 7},
        {"  7.5  ", 7.5},
        {"\t12\t", 12},
        {"-2.5", -2.5},
        {"+3", 3},
        {".125", 0.125},
        {"5.", 5},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2.5E+1", 25},
        {"&HC0C0", 0xC0C0},
        {"&hff", 255},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1 2", std::nullopt},
        {"3 x", std::nullopt},
        {"&H", std::nullopt},
        {"&HG1", std::nullopt},
        {"&O8", std::nullopt},
        {"&H100000000", std::nullopt},
        {"1E400", std::nullopt},
        {"0x10", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are not numbers
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const NumericCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tk::IsNumeric(text), c.value.has_value());
        EXPECT_EQ(tk::NumericValue(text), c.value);
    }
}

TEST(RuntimeRounding, CIntAndCLngRoundHalfToEvenAndRefuseOverflow)
{
    struct Case {
        double value;
        std::optional<std::int16_t> asInt;
        std::optional<std::int32_t> asLong;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {12.5, 12, 12},
        {13.5, 14, 14},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.4999, 2, 2},
        {32767.0, 32767, 32767},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},  // rounds to 32768, beyond 16 bits
        {-32768.5, -32768, -32768},     // ties to even: -32768 fits
        {-32769.0, std::nullopt, -32769},
        {2147483647.0, std::nullopt, 2147483647},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.0, std::nullopt, std::numeric_limits<std::int32_t>::min()},
        {nan, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tk::CInt(c.value), c.asInt);
        EXPECT_EQ(tk::CLng(c.value), c.asLong);
    }
}

TEST(RuntimeRounding, IntIsFloor)
{
    EXPECT_EQ(tk::Int(13.9), 13);
    EXPECT_EQ(tk::Int(-0.5), -1);
    EXPECT_EQ(tk::Int(-2.0), -2);
}

TEST(RuntimeText, TrimRemovesOnlyAsciiSpaces)
{
    const QString ideographic = QString(QChar(0x3000));
    EXPECT_EQ(tk::Trim(QStringLiteral("  10 ")), QStringLiteral("10"));
    EXPECT_EQ(tk::Trim(QStringLiteral("\t10\t")), QStringLiteral("\t10\t"));
    EXPECT_EQ(tk::Trim(ideographic + "a "), ideographic + "a");
    EXPECT_EQ(tk::Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(tk::LTrim(QStringLiteral("  a  ")), QStringLiteral("a  "));
}

TEST(RuntimeText, FormatsDatesAsYyyymmdd)
{
    EXPECT_EQ(tk::FormatYyyymmdd(QDate(2026, 12, 12)), QStringLiteral("20261212"));
    EXPECT_EQ(tk::FormatYyyymmdd(QDate(2024, 2, 9)), QStringLiteral("20240209"));
    EXPECT_EQ(tk::FormatYyyymmdd(QDate(812, 1, 1)), QStringLiteral("08120101"));
}

TEST(RuntimeLines, SplitEndsLinesAtCrOrCrLfOnly)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\r\n", {"a", ""}},
        {"a\n", {"a\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tk::SplitLinesCrLf(QString::fromUtf8(c.text)), c.lines);
    }
    // Splitting stops once enough lines are in.
    EXPECT_EQ(tk::SplitLinesCrLf("a\rb\r\nc", 2), (QStringList{"a", "b"}));
    EXPECT_EQ(tk::SplitLinesCrLf("a\rb", 2), (QStringList{"a", "b"}));
    EXPECT_TRUE(tk::SplitLinesCrLf("a\rb", 0).isEmpty());
}

TEST(RuntimeLines, JoinEndsEveryLineWithCrLfAndRoundTrips)
{
    const QStringList lines{"2", "True", "", " 49344 ", "StarDust"};
    const QByteArray joined = tk::JoinLinesCrLf(lines);
    EXPECT_EQ(joined, QByteArray("2\r\nTrue\r\n\r\n 49344 \r\nStarDust\r\n"));
    EXPECT_EQ(tk::SplitLinesCrLf(QString::fromUtf8(joined)), lines);
    EXPECT_TRUE(tk::JoinLinesCrLf({}).isEmpty());
}

} // namespace
