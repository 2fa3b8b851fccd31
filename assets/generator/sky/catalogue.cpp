/*
 * Reads the star and sky-culture data files into a Catalogue that answers star lookups, and gives
 * a gnomonic projection of the sky about a centre. load reads the files in a fixed order, because
 * later steps need earlier tables: the cross-identification table (HR to HIP), then the bright
 * stars (kept only when they have a HIP), then designations, figure lines and paintings. A file
 * that cannot be read, or too few stars or constellations, gives nullopt and a message. Every star
 * lookup ends in byHip, which goes through indexOfHip_ into stars_.
 */
#include "assets/generator/sky/catalogue.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace picgen::sky {

namespace {

// Multiply degrees by this to get radians, and divide radians by it to get degrees.
constexpr double kDegree = std::numbers::pi / 180.0;

// Every non-empty line of a text file that does not start with '#'.
std::optional<std::vector<QString>> dataLines(const QString& path, QString* error)
{
    QFile file(path);
    // On failure `error` is written through, so it must not be null; on success it is left alone.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    std::vector<QString> lines;
    QTextStream stream(&file);
    // Read as UTF-8 so that Greek letters in designations such as "α_Ari" arrive intact.
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // The test uses the trimmed text, so an indented "  #" line is skipped too, but the kept
        // line keeps its own spacing.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            lines.push_back(line);
    }
    return lines;
}

// The number in `text`, or nullopt.
template <typename T>
std::optional<T> number(const QString& text)
{
    bool ok = false;
    // int takes the integer parse; every other T takes the floating-point parse.
    if constexpr (std::is_same_v<T, int>) {
        const int value = text.trimmed().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    } else {
        const double value = text.trimmed().toDouble(&ok);
        // A value that parses but is infinite or NaN is rejected like text that does not parse.
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
}

} // namespace

std::optional<Catalogue> Catalogue::load(const SkyFiles& files, QString* error)
{
    const QString culture = files.stellarium + QStringLiteral("/skycultures/western/");
    const QString stars = files.stellarium + QStringLiteral("/stars/default/");
    Catalogue sky;

    // Hipparcos numbers by Harvard Revised (bright star) number.
    std::unordered_map<int, int> hipOfHr;
    // Tab-separated: field 0 is the HIP number and field 4 the HR number. Lines with fewer than
    // five fields, or without both numbers, are skipped.
    const auto crossIds = dataLines(stars + QStringLiteral("cross-id.dat"), error);
    if (!crossIds)
        return std::nullopt;
    for (const QString& line : *crossIds) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 5)
            continue;
        const auto hip = number<int>(fields[0]);
        const auto hr = number<int>(fields[4]);
        // emplace keeps the first HIP seen for a repeated HR.
        if (hip && hr)
            hipOfHr.emplace(*hr, *hip);
    }

    // The bright stars: Dec, RA in hours, magnitude, "name", HR, HD, SAO.
    const auto brightStars = dataLines(files.brightStars, error);
    if (!brightStars)
        return std::nullopt;
    for (const QString& line : *brightStars) {
        // The name sits in double quotes. The fields before it are Dec, RA in hours and magnitude,
        // and the first field after it is HR. A line without both quotes is skipped.
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            continue;
        // simplified() collapses runs of spaces, so split gives one entry per field.
        const QStringList head = line.left(open).simplified().split(QLatin1Char(' '));
        const QStringList tail = line.mid(close + 1).simplified().split(QLatin1Char(' '));
        if (head.size() < 3 || tail.isEmpty())
            continue;
        const auto dec = number<double>(head[0]);
        const auto raHours = number<double>(head[1]);
        const auto mag = number<double>(head[2]);
        const auto hr = number<int>(tail[0]);
        if (!dec || !raHours || !mag || !hr)
            continue;
        const auto hip = hipOfHr.find(*hr);
        // Stars whose HR has no HIP are dropped, and so is a second line reaching a HIP already
        // taken; the first one wins.
        if (hip == hipOfHr.end() || sky.indexOfHip_.contains(hip->second))
            continue;
        // The index is recorded before the push, so it equals the star's position in stars_.
        sky.indexOfHip_.emplace(hip->second, sky.stars_.size());
        // RA hours become degrees at 15 per hour, e.g. 2.5 h gives 37.5.
        sky.stars_.push_back({hip->second, *raHours * 15.0, *dec, *mag});
    }
    // Fewer than 5000 usable stars means the file is not the catalogue expected.
    if (sky.stars_.size() < 5000) {
        *error = QStringLiteral("%1 holds too few stars").arg(files.brightStars);
        return std::nullopt;
    }

    // Designations: "  9884|α_Ari".
    const auto names = dataLines(stars + QStringLiteral("name.fab"), error);
    if (!names)
        return std::nullopt;
    for (const QString& line : *names) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // Lines without '|', or with no number before it, are skipped.
        const auto hip = bar < 0 ? std::nullopt : number<int>(line.left(bar));
        if (!hip)
            continue;
        const QString designation = line.mid(bar + 1).trimmed();
        // A repeated designation keeps its first HIP. The multimap below lets one HIP collect
        // several constellations, e.g. "  9884|α_Ari" adds HIP 9884 under "Ari", the text after
        // the last underscore.
        sky.hipOfDesignation_.emplace(designation.toStdString(), *hip);
        const qsizetype underscore = designation.lastIndexOf(QLatin1Char('_'));
        if (underscore >= 0)
            sky.constellationsOfHip_.emplace(*hip, designation.mid(underscore + 1).toStdString());
    }

    // Figure lines: "Ari 3 8903 9884 8832 8903 9884 13209".
    const auto figures = dataLines(culture + QStringLiteral("constellationship.fab"), error);
    if (!figures)
        return std::nullopt;
    for (const QString& line : *figures) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // fields[1] is the number of segments. Each segment takes two HIP fields, so count 3 needs
        // 8 fields in all.
        const auto count = fields.size() >= 2 ? number<int>(fields[1]) : std::nullopt;
        if (!count || fields.size() < 2 + 2 * *count)
            continue;
        // operator[] creates the entry, so a repeated abbreviation appends its segments. An entry
        // is created even if none of its pairs parse, and it still counts toward the check of 80.
        auto& lines = sky.lines_[fields[0].toStdString()];
        for (int i = 0; i < *count; ++i) {
            const auto a = number<int>(fields[2 + 2 * i]);
            const auto b = number<int>(fields[3 + 2 * i]);
            if (a && b)
                lines.emplace_back(*a, *b);
        }
    }

    // Paintings: "Ari aries.png x1 y1 hip1 x2 y2 hip2 x3 y3 hip3".
    const auto art = dataLines(culture + QStringLiteral("constellationsart.fab"), error);
    if (!art)
        return std::nullopt;
    for (const QString& line : *art) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // Needs the abbreviation, the file and three (x, y, hip) triples: 11 fields.
        if (fields.size() < 11)
            continue;
        Painting painting;
        // The image path is taken relative to the sky-culture folder.
        painting.file = culture + fields[1];
        bool ok = true;
        for (int i = 0; i < 3; ++i) {
            const auto x = number<double>(fields[2 + 3 * i]);
            const auto y = number<double>(fields[3 + 3 * i]);
            const auto hip = number<int>(fields[4 + 3 * i]);
            // Once one triple fails, ok stays false, no later anchor is written and the whole
            // painting is dropped.
            ok = ok && x && y && hip;
            if (ok)
                painting.anchors[static_cast<std::size_t>(i)] = {*x, *y, *hip};
        }
        if (ok)
            sky.paintings_.emplace(fields[0].toStdString(), painting);
    }
    // Both tables need at least 80 constellations; a figure line counts even if it has no
    // painting, and the reverse.
    if (sky.paintings_.size() < 80 || sky.lines_.size() < 80) {
        *error = QStringLiteral("%1 holds too few constellations").arg(culture);
        return std::nullopt;
    }
    return sky;
}

const Star* Catalogue::byHip(int hip) const
{
    const auto found = indexOfHip_.find(hip);
    // The pointer points into stars_.
    return found == indexOfHip_.end() ? nullptr : &stars_[found->second];
}

const Star* Catalogue::byDesignation(std::string_view designation) const
{
    // hipOfDesignation_ has no transparent hash, so the view is copied into a std::string for the
    // lookup.
    const auto found = hipOfDesignation_.find(std::string(designation));
    return found == hipOfDesignation_.end() ? nullptr : byHip(found->second);
}

const Star* Catalogue::byName(std::string_view name) const
{
    if (name.starts_with("HIP ")) {
        int hip = 0;
        // The whole text after "HIP " must be a number: "HIP 12x" or "HIP " gives nullptr instead
        // of falling back to designations.
        const auto [end, failure] = std::from_chars(name.data() + 4, name.data() + name.size(), hip);
        return failure == std::errc() && end == name.data() + name.size() ? byHip(hip) : nullptr;
    }
    return byDesignation(name);
}

bool Catalogue::designatedIn(int hip, std::string_view abbreviation) const
{
    const auto [first, last] = constellationsOfHip_.equal_range(hip);
    // True if any of the star's designations names the constellation; a star with no designation
    // gives false.
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == abbreviation; });
}

const std::vector<std::pair<int, int>>& Catalogue::figureLines(std::string_view abbreviation) const
{
    // A static empty vector, so an unknown abbreviation still returns a valid reference.
    static const std::vector<std::pair<int, int>> none;
    // std::less<> lets the string_view be looked up without building a std::string.
    const auto found = lines_.find(abbreviation);
    return found == lines_.end() ? none : found->second;
}

const Painting* Catalogue::painting(std::string_view abbreviation) const
{
    const auto found = paintings_.find(abbreviation);
    return found == paintings_.end() ? nullptr : &found->second;
}

Tangent::Tangent(double ra0, double dec0) : ra0_(ra0), dec0_(dec0) {}

std::complex<double> Tangent::project(double ra, double dec) const
{
    // c is the cosine of the angle from the centre. xi and eta are the standard tangent-plane
    // coordinates, divided by c.
    const double d = dec * kDegree, d0 = dec0_ * kDegree, h = (ra - ra0_) * kDegree;
    const double c = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(h);
    // Clamping c at 0.17 stops the division from blowing up near 90 degrees and from flipping sign
    // beyond it.
    const double cosine = std::max(c, 0.17);  // about 80 degrees
    const double xi = std::cos(d) * std::sin(h) / cosine;
    const double eta = (std::cos(d0) * std::sin(d) - std::sin(d0) * std::cos(d) * std::cos(h)) / cosine;
    // Negated to give x westward and y southward. For example, centre (0, 0) and star (1, 0) give
    // xi = tan 1° ≈ 0.01746 rad, so x ≈ -1.0 degrees.
    return {-xi / kDegree, -eta / kDegree};
}

double Tangent::distance(double ra, double dec) const
{
    const double d = dec * kDegree, d0 = dec0_ * kDegree, h = (ra - ra0_) * kDegree;
    const double c = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(h);
    // Rounding can push c just past ±1, where acos would return NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDegree;
}

Tangent tangentAt(const std::vector<std::pair<double, double>>& directions)
{
    // Sums the unit vectors of the directions. For example, (350, 0) and (10, 0) average to RA 0,
    // not 180.
    double x = 0, y = 0, z = 0;
    for (const auto& [ra, dec] : directions) {
        x += std::cos(dec * kDegree) * std::cos(ra * kDegree);
        y += std::cos(dec * kDegree) * std::sin(ra * kDegree);
        z += std::sin(dec * kDegree);
    }
    const double r = std::hypot(x, y, z);
    // An empty list, or directions that cancel (both poles), has no mean direction and gives the
    // default centre (0, 0).
    if (r < 1e-12)
        return {};
    double ra = std::atan2(y, x) / kDegree;
    // atan2 returns (-180, 180]; this shifts RA into [0, 360).
    if (ra < 0)
        ra += 360.0;
    return {ra, std::asin(z / r) / kDegree};
}

} // namespace picgen::sky
