#pragma once

// Helpers of the catalogue tests: a built-in record by number, the text of
// its story page as stored and as QString, the ideographic indents of that
// text, and where a text position puts the print position on a window.
// The show window these tests lay pages out on is player_test::ShowForm.

#include "catalogue/catalogue.h"
#include "player/phases.h"
#include "player/show_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"

#include <QChar>
#include <QPointF>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue_test {

using player::ConstellationRecord;

// The built-in record of `number`. A missing record throws, so the test
// fails at that point instead of reading through a null pointer.
inline const ConstellationRecord& record(int number)
{
    const ConstellationRecord* found = catalogue::findRecord(number);
    if (found == nullptr)
        throw std::runtime_error("no record " + std::to_string(number));
    return *found;
}

// A stored line (UTF-8) as QString.
inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline constexpr QChar kIdeographicSpace{u'\u3000'};

// How many ideographic spaces (U+3000) open a line.
inline int leadingIdeographicSpaces(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == kIdeographicSpace)
        ++count;
    return count;
}
inline int leadingIdeographicSpaces(const char* line)
{
    return leadingIdeographicSpaces(text(line));
}

// The myth lines of a page as stored, after the four empty lines and the
// heading that open its first run; the same pointers the record holds, so
// a test can tell a shared string from an equal copy.
inline std::span<const char* const> storedMythLines(const ConstellationRecord& rec)
{
    const std::span<const char* const> lines = rec.StoryText[0].Lines;
    return lines.size() > 5 ? lines.subspan(5) : std::span<const char* const>{};
}

// The same myth lines as QString.
inline std::vector<QString> mythLines(const ConstellationRecord& rec)
{
    std::vector<QString> lines;
    for (const char* line : storedMythLines(rec))
        lines.push_back(text(line));
    return lines;
}

// Every line of a page, run after run, in the order it is printed.
inline std::vector<std::string> pageLines(const ConstellationRecord& rec)
{
    std::vector<std::string> lines;
    for (const player::TextRun& run : rec.StoryText)
        for (const char* line : run.Lines)
            lines.emplace_back(line);
    return lines;
}

// The astronomy runs of a page: every run after the myth's one.
inline std::span<const player::TextRun> astronomyRuns(const ConstellationRecord& rec)
{
    return rec.StoryText.subspan(1);
}

// The line a row prints; a null QString for a row that only moves the print
// position.
inline QString rowText(const player::TextRun& row)
{
    return row.Lines.empty() ? QString() : text(row.Lines[0]);
}

// The astronomy rows in order, each as rowText gives it.
inline std::vector<QString> astroRows(const ConstellationRecord& rec)
{
    std::vector<QString> rows;
    for (const player::TextRun& run : astronomyRuns(rec))
        rows.push_back(rowText(run));
    return rows;
}

// The markers some figure line reaches.
inline std::set<int> joinedMarkers(const ConstellationRecord& rec)
{
    std::set<int> joined;
    for (const player::FigureSegment& s : rec.Segments) {
        joined.insert(s.MarkerA);
        joined.insert(s.MarkerB);
    }
    return joined;
}

// Where the print position stands once a page has moved it to `at`: the
// form plays a page whose only run holds no line, with no picture and no
// caption, so the print position ends on the run's point.
inline QPointF printPoint(tk::Form& form, const player::TextPosition& at)
{
    const player::TextRun only[] = {{at, {}}};
    ConstellationRecord probe;
    probe.StoryText = only;
    player::Set_Proc(form, probe, player::StoryFlags{false, false, false, true});
    return {form.CurrentX(), form.CurrentY()};
}

// Expects every line of the page to end inside a window `width` twips wide:
// a row starts where its run sets the print position, a flowing line at the
// left edge, and runs on for the width of its text in the form's font.
inline void expectEveryRowEndsInside(tk::Form& form, const ConstellationRecord& rec, float width)
{
    for (const player::TextRun& run : rec.StoryText) {
        float x = static_cast<float>(printPoint(form, run.At).x());
        for (const char* line : run.Lines) {
            EXPECT_LE(x + tk::measureCaption(form.font(), text(line)).width(), width) << line;
            x = 0;
        }
    }
}

} // namespace catalogue_test
