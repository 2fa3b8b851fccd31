// Fitting the real sky onto the records' targets and laying the paintings
// into the outline pictures: the catalogue and its tables, the fit on cases
// whose answer is known, the named stars under their markers, and how
// markers stand on a drawing.

#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/fade.h"
#include "assets/generator/sky/figure.h"
#include "assets/generator/sky/identities.h"
#include "assets/pictures.h"
#include "catalogue/catalogue.h"
#include "player/record.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

namespace {

using picgen::sky::Catalogue;
using picgen::sky::FitProblem;
using picgen::sky::PlacedFigure;
using Point = std::complex<double>;

const Catalogue& sky()
{
    static const Catalogue catalogue = [] {
        QString error;
        auto loaded = Catalogue::load({QStringLiteral(VELMORA_STELLARIUM_DATA), QStringLiteral(VELMORA_BRIGHT_STARS)},
                                      &error);
        if (!loaded) {
            ADD_FAILURE() << qPrintable(error);
            std::abort();
        }
        return std::move(*loaded);
    }();
    return catalogue;
}

const assets::PictureInfo& outlineOf(const player::ConstellationRecord& record)
{
    return *assets::findPicture(QLatin1String(record.FigurePicture.name), record.FigurePicture.index);
}

// Every record placed once; placing all 80 takes a few seconds.
const std::map<int, PlacedFigure>& placedFigures()
{
    static const std::map<int, PlacedFigure> figures = [] {
        std::map<int, PlacedFigure> placed;
        for (const player::ConstellationRecord* record : catalogue::allRecords()) {
            const assets::PictureInfo& info = outlineOf(*record);
            QString error;
            auto figure = picgen::sky::placeFigure(*record, info.width, info.height, !info.twoColour, sky(), &error);
            if (!figure)
                ADD_FAILURE() << record->Name << ": " << qPrintable(error);
            else
                placed.emplace(record->Number, std::move(*figure));
        }
        return placed;
    }();
    return figures;
}

double angleBetween(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

TEST(SkyCatalogue, ReadsStarsFiguresAndPaintings)
{
    const picgen::sky::Star* betelgeuse = sky().byDesignation("α_Ori");
    ASSERT_NE(betelgeuse, nullptr);
    EXPECT_EQ(betelgeuse->hip, 27989);
    EXPECT_NEAR(betelgeuse->ra, 88.79, 0.05);
    EXPECT_NEAR(betelgeuse->dec, 7.41, 0.05);
    EXPECT_LT(betelgeuse->mag, 1.0);
    EXPECT_TRUE(sky().designatedIn(27989, "Ori"));
    EXPECT_FALSE(sky().designatedIn(27989, "Tau"));
    EXPECT_GE(sky().figureLines("Ori").size(), 15u);
    ASSERT_NE(sky().painting("Car"), nullptr);
    EXPECT_TRUE(sky().painting("Car")->file.endsWith(QStringLiteral("argonavis.png")));
    EXPECT_EQ(sky().painting("Xyz"), nullptr);
}

// A slip in a table would silently drop a star from its fit.
TEST(SkyCatalogue, EveryStarTheTablesNameIsInTheCatalogue)
{
    for (const char* star : picgen::sky::allCaptionStars())
        EXPECT_NE(sky().byDesignation(star), nullptr) << star;
    for (const picgen::sky::AtlasStar& entry : picgen::sky::allAtlasStars()) {
        EXPECT_NE(sky().byName(entry.star), nullptr)
            << entry.number << " marker " << entry.marker << ": " << entry.star;
        const player::ConstellationRecord* record = catalogue::findRecord(entry.number);
        ASSERT_NE(record, nullptr);
        EXPECT_LT(std::size_t(entry.marker), record->Targets.size()) << entry.number;
    }
}

// The stars a painting draws away from its anchors' places are stars of
// that painting's constellation.
TEST(SkyCatalogue, EveryStarDrawnAwayIsOneOfItsPaintings)
{
    for (const picgen::sky::DrawnStar& drawn : picgen::sky::drawnStars()) {
        SCOPED_TRACE(drawn.star);
        ASSERT_NE(sky().painting(drawn.painting), nullptr) << drawn.painting;
        const picgen::sky::Star* star = sky().byDesignation(drawn.star);
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(sky().designatedIn(star->hip, drawn.painting));
        const QImage art(sky().painting(drawn.painting)->file);
        EXPECT_TRUE(art.rect().contains(int(drawn.x), int(drawn.y)));
    }
}

TEST(SkyCatalogue, ProjectsEastToTheLeftAndNorthUp)
{
    const picgen::sky::Tangent tangent(90.0, 10.0);
    EXPECT_NEAR(std::abs(tangent.project(90.0, 10.0)), 0.0, 1e-9);
    EXPECT_LT(tangent.project(92.0, 10.0).real(), 0.0);  // east: left
    EXPECT_GT(tangent.project(88.0, 10.0).real(), 0.0);
    EXPECT_LT(tangent.project(90.0, 12.0).imag(), 0.0);  // north: up
    EXPECT_NEAR(tangent.project(90.0, 12.0).imag(), -2.0, 0.01);
}

// Targets made from real stars by a known turn, scale and shift: the search
// finds that similarity again, for turns on every side.
TEST(SkyFit, SearchRecoversAKnownSimilarity)
{
    const player::ConstellationRecord* orion = catalogue::findRecord(34);
    ASSERT_NE(orion, nullptr);
    const FitProblem base = picgen::sky::fitProblem(*orion, 531, 605, sky());
    std::vector<Point> figure;
    for (const auto& [a, b] : sky().figureLines("Ori")) {
        for (int hip : {a, b}) {
            if (const picgen::sky::Star* star = sky().byHip(hip)) {
                const Point p = base.tangent.project(*star);
                if (std::find(figure.begin(), figure.end(), p) == figure.end())
                    figure.push_back(p);
            }
        }
    }
    ASSERT_GE(figure.size(), 12u);
    for (const double turn : {0.0, 25.0, -70.0, 135.0, 180.0}) {
        SCOPED_TRACE(turn);
        const double scale = 17.0;
        const Point a = std::polar(scale, turn * std::numbers::pi / 180.0);
        const Point b(265.0, 300.0);
        FitProblem problem = base;
        problem.identities.clear();
        problem.targets.clear();
        for (const Point& p : figure)
            problem.targets.push_back(a * p + b);
        const picgen::sky::SkyFit fit = picgen::sky::fitSky(problem, 20.0);
        EXPECT_EQ(fit.placement, picgen::sky::Placement::Search);
        EXPECT_LT(angleBetween(fit.toPicture.rotation(), turn), 0.5);
        EXPECT_NEAR(fit.toPicture.scale(), scale, 0.1);
        EXPECT_NEAR(std::abs(fit.toPicture.b - b), 0.0, 2.0);
        EXPECT_EQ(fit.nearTargets, int(figure.size()));
    }
}

// Records whose stars the captions name: the search alone, told none of
// them, lands on the same turn and scale as the named stars give.
TEST(SkyFit, SearchAgreesWithTheNamedStars)
{
    for (const int number : {2, 8, 23, 34, 73}) {
        const PlacedFigure& named = placedFigures().at(number);
        SCOPED_TRACE(number);
        ASSERT_NE(named.fit.placement, picgen::sky::Placement::Search);
        FitProblem blind = named.problem;
        blind.identities.clear();
        const picgen::sky::SkyFit searched = picgen::sky::fitSky(blind, named.fillScale);
        EXPECT_EQ(searched.placement, picgen::sky::Placement::Search);
        EXPECT_LT(angleBetween(searched.toPicture.rotation(), named.fit.toPicture.rotation()), 6.0);
        EXPECT_NEAR(searched.toPicture.scale() / named.fit.toPicture.scale(), 1.0, 0.1);
    }
}

// The painting is bent onto the markers: every star a caption names lies
// under its marker, and every record is placed from stars.
TEST(Figures, NamedStarsLieUnderTheirMarkers)
{
    ASSERT_EQ(placedFigures().size(), 80u);
    for (const auto& [number, figure] : placedFigures()) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(figure.fit.placement == picgen::sky::Placement::OneStar && figure.problem.targets.size() > 1);
        const player::ConstellationRecord* record = catalogue::findRecord(number);
        for (const player::MarkerCaption& caption : record->MarkerCaptions) {
            const auto object = picgen::sky::captionObject(number, caption.text);
            if (!object || !object->star)
                continue;
            const auto placed = std::find_if(figure.starsInPicture.begin(), figure.starsInPicture.end(),
                                             [&](const auto& s) { return s.first == caption.marker; });
            if (placed == figure.starsInPicture.end()) {
                ADD_FAILURE() << "marker " << int(caption.marker) << " (" << caption.text << ") has no star";
                continue;
            }
            const Point marker = figure.problem.targets[std::size_t(caption.marker)];
            EXPECT_LT(std::abs(placed->second - marker), 4.0) << caption.text;
        }
    }
}

// The story page says that Ras Algethi shines at the hero's head, but the
// painting of Hercules, by its anchors, puts that star above the top of the
// picture. The crown of the head as drawn (painting pixel 190, 62) is
// marked in a copy of the painting and followed into the placed figure: it
// lies under the marker whose caption names the star.
TEST(Figures, TheHerosHeadLiesUnderRasAlgethi)
{
    const QString data = QStringLiteral(VELMORA_STELLARIUM_DATA);
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir root(copy.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("skycultures/western")) && root.mkpath(QStringLiteral("stars")));
    for (const char* file : {"stars/default", "skycultures/western/constellationship.fab",
                             "skycultures/western/constellationsart.fab"}) {
        const QString name = QString::fromUtf8(file);
        ASSERT_TRUE(QFile::link(data + QLatin1Char('/') + name, root.filePath(name))) << file;
    }
    QImage art = QImage(sky().painting("Her")->file).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(art.isNull());
    art.setColorSpace({});  // the copy is grey: it keeps no colour profile
    const int headX = 190, headY = 62, radius = 4;
    for (int y = headY - radius; y <= headY + radius; ++y) {
        for (int x = headX - radius; x <= headX + radius; ++x) {
            if ((x - headX) * (x - headX) + (y - headY) * (y - headY) <= radius * radius)
                art.scanLine(y)[x] = 255;  // the painting's own greys stay far below
        }
    }
    ASSERT_TRUE(art.save(root.filePath(QStringLiteral("skycultures/western/hercules.png"))));
    QString error;
    const auto marked = Catalogue::load({copy.path(), QStringLiteral(VELMORA_BRIGHT_STARS)}, &error);
    ASSERT_TRUE(marked) << qPrintable(error);

    const player::ConstellationRecord* hercules = catalogue::findRecord(13);
    ASSERT_NE(hercules, nullptr);
    const assets::PictureInfo& info = outlineOf(*hercules);
    const auto figure = picgen::sky::placeFigure(*hercules, info.width, info.height, !info.twoColour, *marked, &error);
    ASSERT_TRUE(figure) << qPrintable(error);
    const auto named = std::find_if(hercules->MarkerCaptions.begin(), hercules->MarkerCaptions.end(),
                                    [](const player::MarkerCaption& caption) {
                                        const auto object = picgen::sky::captionObject(13, caption.text);
                                        return object && object->star && std::string_view(object->star) == "α1_Her";
                                    });
    ASSERT_NE(named, hercules->MarkerCaptions.end());
    const cv::Moments head = cv::moments(figure->painting > 200, true);
    ASSERT_GT(head.m00, 0.0) << "the crown of the head lies outside the picture";
    const Point crown(head.m10 / head.m00, head.m01 / head.m00);
    EXPECT_LT(std::abs(crown - figure->problem.targets[std::size_t(named->marker)]), 4.0) << crown;
}

// The constellations that a record holds without a record of their own are
// drawn beside its figure; none that has a record of its own is.
TEST(Figures, NeighboursWithoutARecordOfTheirOwnAreDrawn)
{
    std::set<std::string> ownPaintings;
    for (int number = 1; number <= 80; ++number)
        ownPaintings.insert(picgen::sky::figureSky(number).painting);
    for (const auto& [number, figure] : placedFigures()) {
        SCOPED_TRACE(number);
        const auto drawn = picgen::sky::neighboursDrawn(number);
        ASSERT_EQ(figure.neighbours.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(figure.neighbours[i], drawn[i]);
            EXPECT_FALSE(ownPaintings.contains(drawn[i])) << drawn[i] << " has a record of its own";
            EXPECT_NE(sky().painting(drawn[i]), nullptr) << drawn[i];
        }
    }
    const std::map<int, std::string> expected{{11, "PsA"}, {18, "Equ"}, {19, "Lup"}, {39, "CVn"}, {65, "Pyx"}};
    for (const auto& [number, neighbour] : expected) {
        const auto drawn = picgen::sky::neighboursDrawn(number);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), neighbour), drawn.end()) << number << " " << neighbour;
    }
}

// The wolf of Centaurus stands under the markers the record puts on its
// stars: each lies on the painting (or a few pixels from it).
TEST(Figures, TheWolfLiesUnderItsMarkers)
{
    const PlacedFigure& centaurus = placedFigures().at(19);
    int wolfMarkers = 0;
    for (const picgen::sky::AtlasStar& entry : picgen::sky::atlasStars(19)) {
        if (!std::string_view(entry.star).ends_with("_Lup"))
            continue;
        ++wolfMarkers;
        const Point marker = centaurus.problem.targets[std::size_t(entry.marker)];
        const cv::Rect near(int(marker.real()) - 12, int(marker.imag()) - 12, 25, 25);
        const cv::Rect inside = near & cv::Rect(0, 0, centaurus.painting.cols, centaurus.painting.rows);
        ASSERT_FALSE(inside.empty()) << entry.star;
        EXPECT_GT(cv::countNonZero(centaurus.painting(inside) > 40), 0) << entry.star << " stands in empty sky";
    }
    EXPECT_GE(wolfMarkers, 5);
}

// A figure that once overflowed its picture so far that it could not be
// read now lies whole: the picture's edges cut through little of it.
TEST(Figures, FiguresThatOverflowedLieWhole)
{
    // Leo Minor, Lacerta, Cassiopeia, Cepheus, Scutum, Crater, Corona
    // Borealis, Mensa.
    for (int number : {30, 33, 36, 37, 58, 60, 66, 77}) {
        SCOPED_TRACE(number);
        const PlacedFigure& figure = placedFigures().at(number);
        const cv::Mat ink = figure.painting > 40;
        const int w = ink.cols, h = ink.rows;
        const int edge = cv::countNonZero(ink.row(0)) + cv::countNonZero(ink.row(h - 1)) +
                         cv::countNonZero(ink.col(0)) + cv::countNonZero(ink.col(w - 1));
        EXPECT_LT(edge, 0.2 * std::min(w, h));
        EXPECT_GT(figure.inside, 0.95);
    }
}

TEST(Figures, EveryPaintingLiesInItsPicture)
{
    for (const auto& [number, figure] : placedFigures()) {
        SCOPED_TRACE(number);
        const assets::PictureInfo& info = outlineOf(*catalogue::findRecord(number));
        ASSERT_EQ(figure.painting.cols, info.width);
        ASSERT_EQ(figure.painting.rows, info.height);
        // A fair part of the picture shows the figure.
        EXPECT_GT(cv::countNonZero(figure.painting > 40), info.width * info.height / 70);
    }
}

// A marker stands on a drawing within reach of a stroke or inside an
// outline the strokes close, a small gap in it or not; further out it
// stands off it, beyond the picture's edges too.
TEST(Drawings, MarkersStandOnOrOffADrawing)
{
    cv::Mat drawing = cv::Mat::zeros(300, 300, CV_8U);
    cv::circle(drawing, {150, 150}, 80, 255, 1);
    drawing(cv::Rect(226, 148, 8, 5)).setTo(0);  // a gap of 5 pixels in the ring's right side
    cv::line(drawing, {1, 10}, {1, 60}, 255);    // a stroke along the left edge
    const struct {
        Point at;
        bool off;
    } cases[] = {
        {{150, 150}, false},  // inside the ring
        {{150, 45}, false},   // 25 pixels beyond it
        {{150, 35}, true},    // 35 pixels beyond it
        {{262, 150}, true},   // beyond the gap
        {{-20, 30}, false},   // beyond the picture's edge, near a stroke
        {{-40, 30}, true},
        {{20, 280}, true},
    };
    std::vector<Point> centres;
    for (const auto& c : cases)
        centres.push_back(c.at);
    const std::vector<bool> off = picgen::sky::markersOffDrawing(drawing, centres);
    ASSERT_EQ(off.size(), centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i)
        EXPECT_EQ(off[i], cases[i].off) << centres[i];
}

// How far a drawing runs along the edges of its picture: the most of one
// edge with a drawn pixel within 3 pixels of it.
TEST(Drawings, EdgeRunIsTheMostOfAnEdgeTheDrawingLiesAlong)
{
    cv::Mat drawing = cv::Mat::zeros(200, 400, CV_8U);
    EXPECT_EQ(picgen::sky::edgeRun(drawing), 0.0);
    cv::line(drawing, {100, 197}, {139, 197}, 255);  // 40 of the bottom's 400 pixels, 3 rows up
    EXPECT_DOUBLE_EQ(picgen::sky::edgeRun(drawing), 0.1);
    cv::line(drawing, {3, 20}, {3, 100}, 255);  // 4 columns in from the left: not along it
    EXPECT_DOUBLE_EQ(picgen::sky::edgeRun(drawing), 0.1);
    cv::line(drawing, {398, 0}, {398, 49}, 255);  // 50 of the right's 200
    EXPECT_DOUBLE_EQ(picgen::sky::edgeRun(drawing), 0.25);
}

// A stroke that runs into an edge fades out along its course before it:
// nothing in the band by the edge, then ever more of it over the 20 pixels
// in from there (not a band erased, which would only move the cut), and in
// a two-colour picture dashes that thin out, with no single dots. A stroke
// that passes near an edge without reaching it stays whole, and so does
// everything beyond the fade.
TEST(Drawings, AStrokeRunningIntoAnEdgeFadesOutBeforeIt)
{
    using picgen::sky::kEdgeClear;
    cv::Mat drawing = cv::Mat::zeros(120, 200, CV_8U);
    cv::line(drawing, {60, 40}, {199, 40}, 255);  // runs into the right edge
    cv::line(drawing, {20, 100}, {190, 100}, 255);  // ends 9 pixels from it
    EXPECT_FALSE(picgen::sky::endsInside(drawing));
    const cv::Mat level = picgen::sky::edgeFade(drawing);

    for (int x = 20; x <= 190; ++x)
        EXPECT_EQ(level.at<float>(100, x), 1.0f) << x;
    for (int x = 60; x < 200 - kEdgeClear - 21; ++x)
        EXPECT_EQ(level.at<float>(40, x), 1.0f) << x;
    for (int x = 200 - kEdgeClear; x < 200; ++x)
        EXPECT_EQ(level.at<float>(40, x), 0.0f) << x;
    for (int x = 200 - kEdgeClear - 19; x < 200 - kEdgeClear; ++x) {
        EXPECT_GT(level.at<float>(40, x), 0.0f) << x;
        EXPECT_GT(level.at<float>(40, x - 1), level.at<float>(40, x)) << x;
    }

    // Dithered: what is kept of each stretch of eight pixels falls toward
    // the edge, and every pixel kept has a kept neighbour along the stroke.
    auto kept = [&](int x) { return picgen::sky::ditheredOn(level.at<float>(40, x), x, 40); };
    std::vector<int> counts;
    for (int from = 200 - kEdgeClear - 24; from + 8 <= 200 - kEdgeClear; from += 8) {
        int count = 0;
        for (int x = from; x < from + 8; ++x) {
            count += kept(x) ? 1 : 0;
            if (kept(x)) {
                EXPECT_TRUE(kept(x - 1) || kept(x + 1)) << x;
            }
        }
        counts.push_back(count);
    }
    EXPECT_GT(counts.front(), counts.back());
    EXPECT_GT(counts[1], 0);
    for (int x = 200 - kEdgeClear; x < 200; ++x)
        EXPECT_FALSE(kept(x)) << x;

    drawing.colRange(200 - kEdgeClear, 200).setTo(0);
    EXPECT_TRUE(picgen::sky::endsInside(drawing));
}

} // namespace
