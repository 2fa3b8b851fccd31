#include "toolkit/runtime.h"

#include "toolkit/file_names.h"

#include <cmath>
#include <limits>

namespace tk {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The value of "&H..." (hex) or "&O..." (octal) text, already stripped of
// blanks. Up to 32 bits are accepted; a value with the top bit set reads as
// the negative 32-bit number it encodes (&HFFFFFFFF is -1).
std::optional<double> radixValue(const QString& text)
{
    // At least three characters are needed (the "&", the kind letter and one digit), so a bare
    // "&H" is not a number.
    if (text.size() < 3 || text.at(0) != u'&')
        return std::nullopt;
    const QChar kind = text.at(1).toUpper();
    int base = 0;
    int bitsPerDigit = 0;
    if (kind == u'H') {
        base = 16;
        bitsPerDigit = 4;
    } else if (kind == u'O') {
        base = 8;
        bitsPerDigit = 3;
    } else {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (qsizetype i = 2; i < text.size(); ++i) {
        // Upper-casing lets lowercase hex letters through; an 8, a 9 or a letter in octal text
        // fails the digit >= base check below.
        const QChar c = text.at(i).toUpper();
        int digit = -1;
        if (isDigit(c))
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = (value << bitsPerDigit) | static_cast<std::uint64_t>(digit);
        // The check runs after each digit, so the value never exceeds 32 bits before the next
        // shift of at most 4 bits, and the 64-bit value cannot overflow. For example,
        // "&H100000000" fails at its ninth digit.
        if (value > 0xFFFFFFFFULL)
            return std::nullopt;
    }
    // For example, &HFFFF gives 65535 and &H80000000 gives -2147483648.
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// True when `text` (no surrounding blanks) is: sign? digits [. digits] [E sign? digits],
// with at least one digit in the mantissa.
bool isDecimal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // Text with no digits, such as "." or "+", fails here, while "5." and ".5" both pass.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over, as in "1.5x" or "1E5E2", makes the text not decimal.
    return i == n;
}

template <typename Int> std::optional<Int> roundToInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double rounded = std::nearbyint(value);
    // The range is checked on the double before the cast, because casting an out-of-range double
    // to an integer is undefined. For example, CInt(32767.5) rounds to the even 32768, which does
    // not fit, so it gives nullopt; CInt(2.5) gives 2.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min())
        || rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<double> NumericValue(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Blanks here are spaces and tabs, unlike Trim and LTrim, which remove only spaces.
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    if (begin == end)
        return std::nullopt;
    const QString core = text.mid(begin, end - begin);
    if (core.startsWith(u'&'))
        return radixValue(core);
    if (!isDecimal(core))
        return std::nullopt;
    bool ok = false;
    const double value = core.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;  // e.g. "1E400": too large for a double
    return value;
}

bool IsNumeric(const QString& text) { return NumericValue(text).has_value(); }

std::optional<std::int16_t> CInt(double value) { return roundToInteger<std::int16_t>(value); }
std::optional<std::int32_t> CLng(double value) { return roundToInteger<std::int32_t>(value); }

double Int(double value) { return std::floor(value); }

QString LTrim(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == u' ')
        ++begin;
    return text.mid(begin);
}

QString Trim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString FormatYyyymmdd(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

QStringList SplitLinesCrLf(const QString& text, qsizetype maxLines)
{
    QStringList lines;
    // The limit is checked before each scan step, so maxLines 0 yields an empty list.
    const auto full = [&] { return maxLines >= 0 && lines.size() >= maxLines; };
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && !full(); ++i) {
        if (text.at(i) != u'\r')
            continue;
        // For example, "a\r\nb\rc" gives "a", "b" and "c", while "a\r" gives only "a", because
        // start then equals n and no empty last line is added.
        lines.append(text.mid(start, i - start));
        if (i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n && !full())
        lines.append(text.mid(start));
    return lines;
}

QByteArray JoinLinesCrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += bytesFromText(line);
        // The last line also gets CR LF, so the output always ends with a line end unless the list
        // is empty.
        out += "\r\n";
    }
    return out;
}

} // namespace tk
