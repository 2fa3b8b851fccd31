#pragma once

// Shared helpers of the notes-table tests.

#include <QChar>
#include <QString>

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

} // namespace notes_test
