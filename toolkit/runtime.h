#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Small run-time helpers the show and the dialog lean on.
namespace tk {

// True when the text is a number: optional blanks, an optional sign, digits
// with at most one decimal point (at least one digit), an optional exponent
// (E or e, optional sign, digits), optional blanks. "&H" / "&O" prefixed
// whole numbers are accepted too. Empty or blank text is not a number.
bool IsNumeric(const QString& text);

// The value of numeric text (IsNumeric true); std::nullopt otherwise.
std::optional<double> NumericValue(const QString& text);

// Rounds to the nearest integer, ties to even, and converts; std::nullopt
// when the rounded value does not fit (or the value is not finite).
std::optional<std::int16_t> CInt(double value);
std::optional<std::int32_t> CLng(double value);

// Largest integer not above the value.
double Int(double value);

// Removes leading and trailing U+0020 spaces (only those).
QString Trim(const QString& text);
QString LTrim(const QString& text);

// "yyyymmdd" of a date, e.g. "20261212".
QString FormatYyyymmdd(const QDate& date);

// Splits file content into lines: a line ends at CR or at CR LF; a lone LF
// stays inside the line. A final line without a line end still counts; an
// empty input has no lines. With `maxLines` at 0 or above, no more lines than
// that are split off.
QStringList SplitLinesCrLf(const QString& text, qsizetype maxLines = -1);

// Joins lines, each followed by CR LF, as UTF-8; a kept byte (a file name
// that is not valid UTF-8, tk::textFromBytes) is written back as itself.
QByteArray JoinLinesCrLf(const QStringList& lines);

} // namespace tk
