#pragma once

// Shared helpers of the notes-table tests.

#include <QChar>
#include <QString>
#include <gtest/gtest.h>

#include <cstddef>
#include <span>

namespace notes_test {

inline constexpr QChar kIdeographicSpace(0x3000);

inline const QString& noStarRow()
{
    static const QString text = QString::fromUtf8("　　　代表的な星はありません。");
    return text;
}

inline QString row(const char* text)
{
    return QString::fromUtf8(text);
}

// A row of ideographic spaces alone: an empty line between paragraphs.
inline bool isSpacer(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c != kIdeographicSpace)
            return false;
    }
    return true;
}

// How many rows of a list are spacers.
inline int spacerCount(std::span<const char* const> lines)
{
    int count = 0;
    for (const char* text : lines)
        count += isSpacer(row(text)) ? 1 : 0;
    return count;
}

// The astronomy rows after the header: one to five catalogue rows (or the
// single no-star row when `noStar`), a spacer, then at least one remark.
inline void expectCatalogueRowsThenSpacer(std::span<const char* const> lines, bool noStar)
{
    std::size_t spacer = 1;
    while (spacer < lines.size() && !isSpacer(row(lines[spacer])))
        ++spacer;
    EXPECT_GE(spacer, 2u);
    EXPECT_LE(spacer, 6u);
    EXPECT_LT(spacer + 1, lines.size()) << "no remark after the spacer";
    if (noStar) {
        EXPECT_EQ(spacer, 2u);
        EXPECT_EQ(row(lines[1]), noStarRow());
    } else {
        for (const char* text : lines)
            EXPECT_NE(row(text), noStarRow());
    }
}

} // namespace notes_test
