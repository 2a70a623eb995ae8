/*
 * Runs the artwork generator and checks what it leaves on disk: formats, sizes, clear and solid
 * pixels, colours, text files and the copies at twice the size. The tests on the ArtworkTest
 * fixture share one run, made before the first of them, and read its folder and its list of
 * written files without changing either. The remaining tests check card lettering, penalty
 * geometry, refused guides and GIF writing directly, and those that may draw or measure text call
 * app() first. Pixel checks sample a few fixed points, so moving a card's band or rim means moving
 * the sample points as well.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "artwork.h"
#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "cardfaces.h"
#include "giffile.h"
#include "penaltygoal.h"
#include "support/doubledpixels.h"
#include "support/tempfolder.h"

namespace kickdeck::artwork {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Drawing text needs a GUI application; one serves the whole run.
QGuiApplication& app() {
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static like the instance itself.
    static int argc = 1;
    static char name[] = "artwork_tests";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform plugin while the application is being built, so the variable must be
    // set before the instance below. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built on the first call and shared afterwards, so tests can run alone or in another order;
    // Qt allows one application object at a time.
    static QGuiApplication instance(argc, argv);
    return instance;
}

// Holds the result of one full generator run. Since the folder is shared, a test that needs to
// write or change files takes a TempFolder of its own.
class ArtworkTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        app();
        // Must exist before the call below, whose output paths are all built from it.
        folder_ = std::make_unique<TempFolder>();
        // The paths follow the field order of ArtworkPaths: game, guide, sheet, overlay. The last
        // two are optional to the generator but asked for here because later tests look for them.
        written_ =
            generateArtwork({folder_->path(), KICKDECK_README_SOURCE, folder_->path() / "sheet.png",
                             folder_->path() / "overlay.png"});
    }
    // Releases the folder while the program is still running normally instead of leaving it to the
    // destruction of statics after main.
    static void TearDownTestSuite() { folder_.reset(); }

    // Gives a null image when the file is missing or unreadable instead of throwing, so a caller
    // that goes on to read pixels should assert on isNull() or the size first.
    static QImage load(const fs::path& rel) {
        return QImage(QString::fromStdString((folder_->path() / rel).string()));
    }

    static std::unique_ptr<TempFolder> folder_;
    static std::vector<WrittenFile> written_;
};
std::unique_ptr<TempFolder> ArtworkTest::folder_;
std::vector<WrittenFile> ArtworkTest::written_;

// The format is the name QImageReader reports, which is why the .jpg files are listed as "jpeg".
struct Expected {
    const char* name;
    const char* format;
    int width, height;
    bool transparent; // stands on other pictures
};

TEST_F(ArtworkTest, PictureSetFilesOpenInTheirFormatAtTheirSize) {
    // Fourteen of the sixteen picture set files, plus one 2x copy to pin its exact size. The two
    // button textures are left to the loop at the end, as their exact size is free.
    const Expected pictures[] = {
        {"Back1.jpg", "jpeg", 812, 568, false},      {"Back2.jpg", "jpeg", 812, 568, false},
        {"title.gif", "gif", 401, 40, true},         {"CPU.gif", "gif", 17, 15, true},
        {"Human.gif", "gif", 17, 15, true},          {"CardBack.bmp", "bmp", 83, 121, true},
        {"football.gif", "gif", 31, 25, true},       {"ValoIcon1.jpg", "jpeg", 150, 185, false},
        {"ValoIcon2.jpg", "jpeg", 150, 185, false},  {"PenaltyBack.jpg", "jpeg", 600, 566, false},
        {"PenBall.gif", "gif", 45, 45, true},        {"PenGlove.gif", "gif", 45, 45, true},
        {"PenSave.gif", "gif", 45, 45, true},        {"HumanMarker.gif", "gif", 16, 16, true},
        {"HumanMarker@2x.gif", "gif", 32, 32, true},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.name);
        QImageReader reader(
            QString::fromStdString((folder_->path() / "pictures/Stadium" / e.name).string()));
        EXPECT_EQ(reader.format().toStdString(), e.format);
        const QImage img = reader.read();
        // The pixel checks below need a real image, so a failure here leaves the whole test and
        // the pictures after this one go unchecked.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(e.width, e.height));
        // A cut-out picture is clear at its corner and solid somewhere inside.
        if (e.transparent) {
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            // Integer halves give the middle pixel: for CPU.gif, 17 by 15, that is (8, 7).
            EXPECT_EQ(qAlpha(img.pixel(e.width / 2, e.height / 2)), 255);
        }
    }
    // The two button textures only need to be BMPs wide enough to stretch.
    for (const char* name : {"OptionBack.bmp", "PinkBack.bmp"}) {
        QImageReader reader(
            QString::fromStdString((folder_->path() / "pictures/Stadium" / name).string()));
        EXPECT_EQ(reader.format().toStdString(), "bmp") << name;
        EXPECT_GE(reader.size().width(), 100) << name;
    }
}

TEST_F(ArtworkTest, TrophiesAreTransparentGifsOfOneHundredPixels) {
    for (const char* name : {"Cups/ValoCup.gif", "Cups/ValoCupFull.gif"}) {
        SCOPED_TRACE(name);
        QImageReader reader(QString::fromStdString((folder_->path() / name).string()));
        EXPECT_EQ(reader.format().toStdString(), "gif");
        const QImage img = reader.read();
        EXPECT_EQ(img.size(), QSize(100, 100));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    }
    // Guards against both files showing the same trophy. Two pictures that both failed to load
    // would also compare equal and so fail here.
    EXPECT_NE(load("Cups/ValoCup.gif"), load("Cups/ValoCupFull.gif"));
}

// The nearest of the five count-label colours to a sampled pixel.
std::string nearestClass(QRgb px) {
    // Distances are left squared, since only their order matters. A sample of (40, 40, 220) is
    // 4425 from goal and 49050 from chance, so it reads as goal. On a tie the earlier row wins.
    const std::pair<const char*, QColor> classes[] = {{"goal", QColor(0, 0, 255)},
                                                      {"chance", QColor(0, 255, 255)},
                                                      {"pass", QColor(255, 255, 0)},
                                                      {"tackle", QColor(255, 0, 0)},
                                                      {"other", QColor(0, 160, 0)}};
    std::string best;
    // Larger than any possible squared distance, 3 * 255 * 255 = 195075, so the first row always
    // replaces it and the result is never empty.
    double bestD = 1e9;
    for (const auto& [name, c] : classes) {
        const double d = std::pow(qRed(px) - c.red(), 2) + std::pow(qGreen(px) - c.green(), 2) +
                         std::pow(qBlue(px) - c.blue(), 2);
        if (d < bestD) {
            bestD = d;
            best = name;
        }
    }
    return best;
}

TEST_F(ArtworkTest, EveryCardsetHasAll31PicturesColouredByClass) {
    // What a player reads off a card's colour must match the counters.
    const std::map<std::string, std::string> classOf = {{"Goal1on1Card.gif", "goal"},
                                                        {"GoalHeaderCard.gif", "goal"},
                                                        {"GoalOpenCard.gif", "goal"},
                                                        {"GoalScrambleCard.gif", "goal"},
                                                        {"ChanceAcuteCard.gif", "chance"},
                                                        {"ChanceHeaderCard.gif", "chance"},
                                                        {"ChanceLongshotCard.gif", "chance"},
                                                        {"ChanceNormalCard.gif", "chance"},
                                                        {"BChanceFreeKickCard.gif", "chance"},
                                                        {"BChanceHeaderCard.gif", "chance"},
                                                        {"BChanceLongShotCard.gif", "chance"},
                                                        {"BChanceNormalCard.gif", "chance"},
                                                        {"PassCard.gif", "pass"},
                                                        {"BPassCard.gif", "pass"},
                                                        {"TackleCard.gif", "tackle"},
                                                        {"TackleRideCard.gif", "tackle"},
                                                        {"TackleFoulCard.gif", "tackle"},
                                                        {"PenaltyCard.gif", "other"},
                                                        {"InjuryCard.gif", "other"},
                                                        {"OffsideCard.gif", "other"},
                                                        {"RedCard.gif", "other"},
                                                        {"EndOfHalfCard.gif", "other"}};
    // The 31 names are 22 classed cards, 4 skill cards and 5 command pictures. Adding a picture
    // means updating this count and the others below that build on 31 or 26.
    ASSERT_EQ(cardsetPictureNames().size(), 31u);
    for (const CardsetInfo& set : cardsets()) {
        for (const char* name : cardsetPictureNames()) {
            SCOPED_TRACE(std::string(set.folder) + "/" + name);
            const fs::path path = folder_->path() / "cards" / set.folder / name;
            QImageReader reader(QString::fromStdString(path.string()));
            const std::string ext = path.extension().string();
            EXPECT_EQ(reader.format().toStdString(), ext == ".gif" ? "gif" : "bmp");
            const QImage img = reader.read();
            ASSERT_FALSE(img.isNull());
            // Command pictures carry no class colour and have another size; a later test looks at
            // them.
            if (ext == ".bmp")
                continue;
            EXPECT_EQ(img.size(), QSize(83, 121));
            // A new card needs a row in the map above, or it is passed over here like the skill
            // cards and its colour is not compared.
            const auto cls = classOf.find(name);
            if (cls == classOf.end())
                continue; // skill pictures belong to no class
            // Daylight cards: the band at the top; floodlit: the rim down the side.
            const QRgb sample =
                set.style.frame == CardFrame::Daylight ? img.pixel(41, 6) : img.pixel(2, 60);
            // Compared by nearest colour, not by equality, because shades within a class may
            // differ: the poor chances have a shade of their own.
            EXPECT_EQ(nearestClass(sample), cls->second);
        }
    }
}

TEST_F(ArtworkTest, EveryCardPictureHasClearCornersAndASolidFace) {
    // A card lies on the pitch: its four corners let the backdrop through.
    std::vector<fs::path> cards = {fs::path("pictures/Stadium/CardBack.bmp")};
    for (const CardsetInfo& set : cardsets())
        for (const char* name : cardsetPictureNames())
            if (fs::path(name).extension() == ".gif")
                cards.push_back(fs::path("cards") / set.folder / name);
    // One back plus 26 GIF cards in each of two cardsets, 53 in all. Without the count, a list
    // that came out too short would still pass. A third cardset changes the 2.
    ASSERT_EQ(cards.size(), 1u + 2u * 26u);
    for (const fs::path& rel : cards) {
        SCOPED_TRACE(rel.generic_string());
        const QImage img = load(rel).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(83, 121));
        // The last column and row of an 83 by 121 card are 82 and 120.
        for (const QPoint corner : {QPoint(0, 0), QPoint(82, 0), QPoint(0, 120), QPoint(82, 120)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // The rounding is only at the corners: the edges' middles are card.
        for (const QPoint edge :
             {QPoint(41, 0), QPoint(0, 60), QPoint(82, 60), QPoint(41, 120), QPoint(41, 60)})
            EXPECT_EQ(qAlpha(img.pixel(edge)), 255) << edge.x() << "," << edge.y();
    }
}

// Checks the layout data, not the drawn pixels. The two limits pull against each other: a long
// word can be made to fit by shrinking its font, but not below the minimum size.
TEST(CardLettering, EveryHeadingAndCaptionFitsAtAReadableSize) {
    app();
    for (const CardsetInfo& set : cardsets()) {
        const CardStyle& style = set.style;
        std::vector<std::vector<CardLettering>> cards;
        for (const CardFace& face : cardFaces())
            cards.push_back(cardLettering(face, style));
        // The generator takes a skill card's level from the first character of its file name, so
        // "2Skill.gif" is drawn at level 2. Levels 0 to 3 cover the four skill cards.
        for (int level = 0; level <= 3; ++level)
            cards.push_back(skillCardLettering(level, style));
        for (const auto& card : cards) {
            // The order matters as well as the count: entry 0 is the heading and entry 1 the
            // caption, and each has its own minimum size below.
            ASSERT_EQ(card.size(), 2u);
            for (size_t i = 0; i < card.size(); ++i) {
                const CardLettering& l = card[i];
                SCOPED_TRACE(l.text.toStdString() + " " + set.folder);
                EXPECT_GE(l.font.pixelSize(), minimumLetteringPixels(i == 0));
                EXPECT_LE(QFontMetricsF(l.font).horizontalAdvance(l.text), l.box.width());
            }
        }
    }
}

// Poor and real chances share CardClass::Chance, so only the wording and the shade set them apart.
// Both are checked.
TEST_F(ArtworkTest, PoorChancesTellApartFromChancesAtAGlance) {
    std::map<std::string, std::string> headings;
    for (const CardFace& face : cardFaces())
        if (face.cls == CardClass::Chance)
            headings[face.file] = face.word;
    // A file name missing from the map yields an empty string here, so a renamed card fails the
    // comparison instead of slipping through.
    EXPECT_EQ(headings["ChanceNormalCard.gif"], "CHANCE");
    for (const char* poor : {"BChanceFreeKickCard.gif", "BChanceHeaderCard.gif",
                             "BChanceLongShotCard.gif", "BChanceNormalCard.gif"})
        EXPECT_EQ(headings[poor], "HALF CHANCE") << poor;
    // Their own shade of the chance colour: the band (daylight cards) and the
    // rim (floodlit) differ from a real chance's, yet still read as a chance.
    for (const CardsetInfo& set : cardsets()) {
        SCOPED_TRACE(set.folder);
        const bool daylight = set.style.frame == CardFrame::Daylight;
        // The same points the class colour test samples: the middle of the top band, or the rim
        // halfway down the left side.
        const QPoint at = daylight ? QPoint(41, 6) : QPoint(2, 60);
        const QRgb chance = load(fs::path("cards") / set.folder / "ChanceNormalCard.gif").pixel(at);
        const QRgb poor = load(fs::path("cards") / set.folder / "BChanceNormalCard.gif").pixel(at);
        EXPECT_EQ(nearestClass(poor), "chance");
        // The sum of the three channel differences. A real chance of (0, 255, 255) against a poor
        // one of (0, 200, 200) gives 110, enough to pass, while the poor one still reads as
        // chance.
        const int distance = std::abs(qRed(chance) - qRed(poor)) +
                             std::abs(qGreen(chance) - qGreen(poor)) +
                             std::abs(qBlue(chance) - qBlue(poor));
        EXPECT_GT(distance, 90);
    }
}

TEST_F(ArtworkTest, CommandPicturesStandOnTheYellowKeyAndDifferEvenGreyedOut) {
    const QRgb yellow = qRgb(255, 255, 0);
    for (const CardsetInfo& set : cardsets()) {
        // A disabled button shows only the shape of what is not yellow, so
        // the five shapes themselves must differ, not just their colours.
        std::vector<std::vector<bool>> shapes;
        for (const char* name :
             {"AllOutAttack.bmp", "Possession.bmp", "Offside.bmp", "Sub.bmp", "Time.bmp"}) {
            SCOPED_TRACE(std::string(set.folder) + "/" + name);
            const QImage img =
                load(fs::path("cards") / set.folder / name).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(img.isNull());
            EXPECT_LE(img.width(), 29); // leaves the button's edge clear
            // Forcing the top byte to full alpha makes the comparison depend on the colour alone,
            // as qRgb() builds its value with that byte set.
            EXPECT_EQ(img.pixel(0, 0) | 0xff000000u, yellow);
            // One flag per pixel, row by row, true where the picture is not the yellow key.
            std::vector<bool> shape;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    shape.push_back((img.pixel(x, y) | 0xff000000u) != yellow);
            const auto drawn = std::count(shape.begin(), shape.end(), true);
            // At least a quarter of the picture must be drawn: at 29 by 29, 841 / 4 is 210, so 211
            // pixels are needed.
            EXPECT_GT(drawn, img.width() * img.height() / 4);
            // Each picture is compared with those before it in the same cardset, ten pairs per
            // set. The two cardsets are not compared with each other, since shapes may repeat
            // between them.
            for (const auto& other : shapes) {
                int differ = 0;
                for (size_t i = 0; i < shape.size() && i < other.size(); ++i)
                    differ += shape[i] != other[i];
                EXPECT_GT(differ, 60);
            }
            shapes.push_back(shape);
        }
    }
}

TEST_F(ArtworkTest, DetailsNameTheCardsetAndAMadeUpAuthor) {
    for (const CardsetInfo& set : cardsets()) {
        SCOPED_TRACE(set.folder);
        // Each read moves on to the next item, so the checks must stay in the order the generator
        // writes them: name, author, description.
        ItemReader details =
            ItemReader::open(folder_->path() / "cards" / set.folder / "Details.txt");
        // The file holds the cardset's name, while this compares it with the folder. The two are
        // the same text in every row of cardsets(); a row where they differ would fail here.
        EXPECT_EQ(details.readString(), set.folder);
        EXPECT_FALSE(details.readString().empty());
        EXPECT_GT(details.readString().size(), 20u);
        EXPECT_TRUE(details.atEnd());
    }
}

// Places 4 to 12 lie inside the goal mouth; 1 is wide to the left, 2 is over the bar and 3 is wide
// to the right. Coordinates grow downwards, so "above" means a smaller y.
TEST(PenaltyGoal, FramesTheTwelveTargetPlaces) {
    const GoalFrame g = penaltyGoal();
    for (int place = 4; place <= 12; ++place)
        EXPECT_TRUE(g.mouth.contains(targetPlace(place))) << place;
    EXPECT_LT(targetPlace(2).bottom(), g.bar.top());
    EXPECT_GT(targetPlace(2).left(), g.leftPost.right());
    EXPECT_LT(targetPlace(2).right(), g.rightPost.left());
    EXPECT_LT(targetPlace(1).right(), g.leftPost.left());
    EXPECT_GT(targetPlace(3).left(), g.rightPost.right());
    // Wide places stand level with the goal, not above or below it.
    for (int place : {1, 3}) {
        EXPECT_GT(targetPlace(place).top(), g.bar.bottom()) << place;
        EXPECT_LT(targetPlace(place).bottom(), g.groundY) << place;
    }
    // The ball lies lower on the screen than the goal's ground line, which puts it in front of the
    // goal.
    EXPECT_GT(ballSpot().top(), g.groundY);
    const QRectF window(0, 0, PenaltyWidth, PenaltyHeight);
    for (int place = 1; place <= 12; ++place)
        EXPECT_TRUE(window.contains(targetPlace(place))) << place;
    // Numbers outside 1 to 12 give an empty rectangle, and both ends of the range are tried.
    EXPECT_EQ(targetPlace(0), QRectF());
    EXPECT_EQ(targetPlace(13), QRectF());
}

TEST_F(ArtworkTest, PenaltyBackdropShowsTheFrameWhereTheGeometrySaysIt) {
    const QImage back = load("pictures/Stadium/PenaltyBack.jpg");
    const GoalFrame g = penaltyGoal();
    // JPEG does not keep exact colours, so the white frame is recognised by all three channels
    // being above 200.
    auto bright = [&](QPointF at) {
        const QRgb px = back.pixel(at.toPoint());
        return qRed(px) > 200 && qGreen(px) > 200 && qBlue(px) > 200;
    };
    EXPECT_TRUE(bright(g.leftPost.center()));
    EXPECT_TRUE(bright(g.rightPost.center()));
    EXPECT_TRUE(bright(g.bar.center()));
    // These points lie outside the posts, so a frame drawn too wide, or a backdrop that is bright
    // everywhere, is caught here.
    EXPECT_FALSE(bright(targetPlace(1).center()));
    EXPECT_FALSE(bright(targetPlace(3).center()));
    EXPECT_TRUE(fs::exists(folder_->path() / "overlay.png"));
}

TEST_F(ArtworkTest, SameSourcesGiveTheSameBytes) {
    // A second run of the generator itself, as the build runs it.
    TempFolder again;
    // A separate process starts with fresh font caches and fresh static data, so state left over
    // from the fixture's own run cannot make the two outputs agree.
    QProcess tool;
    tool.start(KICKDECK_ARTWORK_TOOL, {"--game", QString::fromStdString(again.path().string()),
                                       "--readme", KICKDECK_README_SOURCE});
    // False when the tool could not start or is still running after 60 seconds. The exit code
    // means something only once it has finished.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    int compared = 0;
    // Goes by the fixture's list of files. The sheet and overlay are not on it, and the second run
    // is not asked for them.
    for (const WrittenFile& f : written_) {
        SCOPED_TRACE(f.relative.generic_string());
        EXPECT_EQ(readWholeFile(folder_->path() / f.relative),
                  readWholeFile(again.path() / f.relative));
        ++compared;
    }
    // Sixteen set pictures, 31 in each of two cardsets and two trophies make 80, doubled to 160 by
    // the 2x copies. This keeps the loop from passing on a short list.
    EXPECT_EQ(compared, 2 * (static_cast<int>(pictureSetNames().size()) + 2 * 31 + 2));
    EXPECT_EQ(readWholeFile(folder_->path() / "Readme.htm"),
              readWholeFile(again.path() / "Readme.htm"));
}

// The mean difference of two pictures of one size, over the pixels both
// show (0 to 255 a channel); a clear pixel in one and not the other counts
// as the largest difference.
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures must have the same size, because the loops run over the first one's pixels and
    // read the second at the same place. The caller asserts on the sizes beforehand.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            // Smooth scaling leaves half-clear pixels along the edges; splitting at 128 puts each
            // of them on one side or the other.
            const bool pClear = qAlpha(p) < 128, qClear = qAlpha(q) < 128;
            // One such pixel in a 10 by 10 picture adds 255 / 100 = 2.55 to the mean. Pixels clear
            // in both add nothing but still count in the divisor.
            if (pClear != qClear)
                sum += 255;
            else if (!pClear)
                sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                        std::abs(qBlue(p) - qBlue(q))) /
                       3.0;
        }
    return sum / (double(x.width()) * x.height());
}

TEST_F(ArtworkTest, EveryPictureIsDrawnAgainAtTwiceItsSize) {
    // Filled completely before the pairs are checked, because the list holds all the 1x pictures
    // first and their 2x copies after them.
    std::map<fs::path, int> scaleOf;
    for (const WrittenFile& f : written_)
        scaleOf[f.relative] = f.scale;
    int pairs = 0;
    for (const WrittenFile& f : written_) {
        if (f.scale != 1)
            continue;
        SCOPED_TRACE(f.relative.generic_string());
        const fs::path copy = scaledName(f.relative, 2);
        // Looking up a path that was never written gives 0, so a missing copy fails here just as
        // one recorded at the wrong scale would.
        ASSERT_EQ(scaleOf[copy], 2) << "no 2x copy beside it";
        ++pairs;
        QImageReader plainReader(QString::fromStdString((folder_->path() / f.relative).string()));
        QImageReader copyReader(QString::fromStdString((folder_->path() / copy).string()));
        EXPECT_EQ(copyReader.format(), plainReader.format());
        const QImage plain = plainReader.read(), sharp = copyReader.read();
        // Has to stop the test on failure, since meanDifference() relies on the reduced copy and
        // the plain picture matching in size.
        ASSERT_EQ(sharp.size(), plain.size() * 2);
        // The same picture when reduced to the 1x size: nothing drawn in the
        // wrong place, at the wrong size or in other colours. The small
        // hard-edged icons differ most, along their edges (about 15 today);
        // a part drawn out of place differs by far more.
        const QImage reduced =
            sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A 1x picture merely enlarged would pass this limit too; the check for doubled pixels
        // after it is what rules that out.
        EXPECT_LT(meanDifference(plain, reduced), 20.0);
        // ...but with the detail of its own pixels.
        EXPECT_FALSE(test::madeOfDoubledPixels(sharp));
    }
    // 16 + 62 + 2 = 80 pairs, half the number of files written.
    EXPECT_EQ(pairs, static_cast<int>(pictureSetNames().size()) + 2 * 31 + 2);
    // The mark goes between stem and extension and the folder is kept; at scale 1 the path comes
    // back unchanged.
    EXPECT_EQ(scaledName("cards/Classic/PassCard.gif", 2),
              fs::path("cards/Classic/PassCard@2x.gif"));
    EXPECT_EQ(scaledName("Cups/ValoCup.gif", 1), fs::path("Cups/ValoCup.gif"));
}

TEST_F(ArtworkTest, ContactSheetHoldsEveryPicture) {
    const QImage sheet = load("sheet.png");
    ASSERT_FALSE(sheet.isNull());
    // Both screen backgrounds side by side at real size, and room for the rest.
    EXPECT_GE(sheet.width(), 2 * 812);
    // A lower bound of 1376 pixels: one row of screen backgrounds, the penalty backdrop and two
    // rows of cards. The sheet's exact layout is free to change.
    EXPECT_GT(sheet.height(), 568 + 566 + 2 * 121);
}

TEST_F(ArtworkTest, ReadmeIsAStandaloneGuide) {
    const std::string html = readWholeFile(folder_->path() / "Readme.htm");
    // Matched with exact case, so rewording a heading or a command in the guide means changing it
    // here as well.
    for (const char* part :
         {"<table", "Contents", "Keyboard", "All Out Attack", "Play For Time", "golden goal",
          "shoot-out", "Qualifying and finals", "Floodlight", "KickdeckEdit"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // The generator itself refuses the first three but lets "<img" through, so this is the check
    // that keeps pictures out of the guide.
    for (const char* banned : {"<script", "http:", "https:", "<img"})
        EXPECT_EQ(html.find(banned), std::string::npos) << banned;
}

TEST(ArtworkReadme, AMissingOrUnsafeGuideIsAnErrorNamingIt) {
    app();
    TempFolder scratch;
    const fs::path missing = scratch.path() / "nothing.htm";
    try {
        // The empty sheet and overlay paths switch those two outputs off, leaving the guide as the
        // only thing that can go wrong.
        generateArtwork({scratch.path() / "game", missing, {}, {}});
        // Reached only when nothing was thrown. FAIL() records the failure and returns from the
        // test.
        FAIL() << "a missing guide was accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), missing.generic_string());
    }
    // Contains "<html", so it gets past the first check on the guide and is refused for the script
    // alone.
    const fs::path scripted = scratch.write("guide.htm", "<html><script>x()</script></html>");
    try {
        generateArtwork({scratch.path() / "game", scripted, {}, {}});
        FAIL() << "a guide with a script was accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), scripted.generic_string());
        // The message must say which piece of text was refused, so that whoever edits the guide
        // can find it.
        EXPECT_NE(e.expected().find("<script"), std::string::npos);
    }
    // The guide is checked first, so nothing at all was written.
    EXPECT_FALSE(fs::exists(scratch.path() / "game"));
}

TEST(GifFile, ManyColoursAreReducedCloselyAndTransparencyKept) {
    app();
    // The 56 opaque columns hold 3584 different colours, far more than a GIF palette can, and the
    // first 8 columns are clear. The largest channel value is 252, so nothing wraps.
    QImage img(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, x < 8 ? qRgba(0, 0, 0, 0) : qRgb(x * 4, y * 4, (x + y) * 2));
    int colours = 0;
    const QImage reduced = reduceForGif(img, true, &colours);
    // A GIF palette has 256 entries, and one is needed for the transparent colour.
    EXPECT_LE(colours, 255);
    double error = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 8; x < 64; ++x) {
            const QRgb a = img.pixel(x, y), b = reduced.pixel(x, y);
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                     std::abs(qBlue(a) - qBlue(b));
        }
    // The mean error per channel over the 56 * 64 opaque pixels, so the summed differences must
    // stay below 64512.
    EXPECT_LT(error / (56 * 64 * 3), 6.0);
    EXPECT_EQ(qAlpha(reduced.pixel(3, 3)), 0);

    TempFolder scratch;
    const QString path = QString::fromStdString((scratch.path() / "t.gif").string());
    // Takes the full-colour picture, not the reduced one, so the reduction inside writeGif() is
    // tested along with the file itself.
    writeGif(img, path, true);
    const QImage back(path);
    EXPECT_EQ(back.size(), img.size());
    EXPECT_EQ(qAlpha(back.pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(back.pixel(40, 40)), 255);
    // writeGif() does not create folders: savePicture() makes them first, and a direct caller must
    // do the same or get a FileError.
    EXPECT_THROW(
        writeGif(img, QString::fromStdString((scratch.path() / "no/such/t.gif").string()), true),
        FileError);
}

} // namespace
} // namespace kickdeck::artwork
