// Checks the generated bitmaps, tool-bar icons, application icons and the resource list: every
// file the program loads by number or command id is there, is a PNG, and has the size the
// drawing code of the program relies on.
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The build directory is fixed at compile time by the KONTORIX_BUILD_DIR macro, and every path
// these tests open is built from it.
const QString kBuildDir = QStringLiteral(KONTORIX_BUILD_DIR);

// Maps a bitmap number to <build>/bitmaps/<number>.png, e.g. 130 gives ".../bitmaps/130.png"; the
// @2x and tool-bar checks build their paths the same way.
QString BitmapPath(int number) {
    return kBuildDir + QString("/bitmaps/%1.png").arg(number);
}

// QImageReader decides the format from the content, so data that is not PNG fails here whatever
// the file is called, and a missing file fails too; both return a null image, which then fails
// every size check that follows.
QImage LoadPng(const QString& path) {
    QImageReader reader(path);
    if (reader.format() != "png") {
        ADD_FAILURE() << qPrintable(path) << " is not a PNG file";
        return {};
    }
    QImage img = reader.read();
    EXPECT_FALSE(img.isNull()) << qPrintable(path) << ": " << qPrintable(reader.errorString());
    // The conversion gives every test one pixel layout, so pixel() and qAlpha() read colour and
    // alpha the same way whatever depth the file was stored in.
    return img.convertToFormat(QImage::Format_ARGB32);
}

// One row covers the inclusive range first..last of numbered bitmaps that share one width and
// height in pixels.
struct Bitmap {
    int first;
    int last;
    int width;
    int height;
};

// Every numbered bitmap with its size, in ranges.
const std::array<Bitmap, 19> kBitmaps{{
    {102, 102, 520, 317}, // start picture, German
    {236, 236, 520, 317}, // start picture, English
    {130, 135, 64, 64},   // die faces
    {235, 235, 64, 64},   // question-mark die
    {137, 146, 6, 6},     // owner, level and mark colours
    {147, 168, 71, 96},   // playing cards
    {225, 234, 71, 96},   // playing cards
    {217, 224, 71, 96},   // English jacks and queens
    {170, 170, 71, 96},   // card back
    {182, 185, 55, 55},   // pieces, large layout
    {190, 193, 55, 55},   // unhappy pieces, large layout
    {186, 189, 38, 38},   // pieces, small layout
    {194, 197, 38, 38},   // unhappy pieces, small layout
    {250, 253, 55, 55},   // the same four kinds of pieces in the colour-blind-safe colours
    {254, 257, 38, 38},   //
    {258, 261, 55, 55},   //
    {262, 265, 38, 38},   //
    {198, 198, 164, 261}, // high-score picture
    {240, 242, 32, 32},   // computer players: easy, normal, strong
}};

// Expands each range of kBitmaps in table order; the ranges are inclusive, so {130,135} adds six
// numbers and {102,102} adds one, 96 numbers in all.
std::vector<int> AllNumbers() {
    std::vector<int> numbers;
    for (const Bitmap& b : kBitmaps) {
        for (int n = b.first; n <= b.last; ++n) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// gtest finds this PrintTo by argument lookup and prints a failing parameter as e.g. "bitmaps
// 147..168 (71 x 96)" instead of raw bytes.
void PrintTo(const Bitmap& b, std::ostream* os) {
    *os << "bitmaps " << b.first << ".." << b.last << " (" << b.width << " x " << b.height << ")";
}

class NumberedBitmap : public ::testing::TestWithParam<Bitmap> {};

// A missing or non-PNG file yields a null image of size 0 x 0, so this size check also fails and
// names the bitmap's number.
TEST_P(NumberedBitmap, IsAPngOfItsSize) {
    const Bitmap b = GetParam();
    for (int n = b.first; n <= b.last; ++n) {
        const QImage img = LoadPng(BitmapPath(n));
        EXPECT_EQ(img.size(), QSize(b.width, b.height)) << "bitmap " << n;
    }
}

// Names each instance after its range, e.g. "From147To168"; the names stay unique only as long as
// no two rows share both first and last.
INSTANTIATE_TEST_SUITE_P(AllBitmaps, NumberedBitmap, ::testing::ValuesIn(kBitmaps),
                         [](const ::testing::TestParamInfo<Bitmap>& param) {
                             return "From" + std::to_string(param.param.first) + "To" +
                                    std::to_string(param.param.last);
                         });

// Markers 137..146 must each be one flat colour; qRgb sets alpha 255, so a translucent pixel fails
// as well, and ASSERT stops at the first wrong pixel instead of reporting all 36.
TEST(Markers, AreOneExactColourEach) {
    const std::array<QRgb, 10> colours{
        qRgb(0, 255, 255), qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(255, 255, 0),
        qRgb(0, 0, 128),   qRgb(128, 128, 0),   qRgb(128, 0, 0), qRgb(128, 128, 128),
        qRgb(128, 0, 128), qRgb(255, 255, 255),
    };
    for (size_t i = 0; i < colours.size(); ++i) {
        // Index i belongs to marker 137 + i, so colours[0] is checked against 137 and colours[9]
        // against 146.
        const int number = 137 + static_cast<int>(i);
        const QImage img = LoadPng(BitmapPath(number));
        ASSERT_EQ(img.size(), QSize(6, 6)) << "marker " << number;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(img.pixel(x, y), colours[i])
                    << "marker " << number << " at " << x << "," << y;
            }
        }
    }
}

TEST(Pictures, AllDiffer) {
    // Two numbers holding the same picture would mean a card, die face or piece drawn twice
    // and another one missing.
    const std::vector<int> numbers = AllNumbers();
    std::vector<QImage> images;
    for (int n : numbers) {
        images.push_back(LoadPng(BitmapPath(n)));
    }
    // The 96 images give 96 * 95 / 2 = 4560 pairs; images of different size never compare equal,
    // so in effect each picture is checked against the others of its size.
    for (size_t i = 0; i < images.size(); ++i) {
        for (size_t j = i + 1; j < images.size(); ++j) {
            EXPECT_NE(images[i], images[j])
                << "bitmaps " << numbers[i] << " and " << numbers[j] << " are the same";
        }
    }
}

// The start pictures 102 and 236 and the high-score picture 198 must have alpha 255 in every
// pixel; the first translucent pixel stops the test.
TEST(Pictures, ShownAsWindowsAreOpaque) {
    for (int n : {102, 236, 198}) {
        const QImage img = LoadPng(BitmapPath(n));
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                ASSERT_EQ(qAlpha(img.pixel(x, y)), 255)
                    << "bitmap " << n << " at " << x << "," << y;
            }
        }
    }
}

// The English jack or queen is the German card with J or Q in its two corners instead of B or D.
TEST(Cards, EnglishCourtsDifferOnlyInTheCornerLetters) {
    // Each pair is a German card number followed by the English one; only the numbers are checked,
    // not which card they show.
    const std::array<std::array<int, 2>, 8> pairs{{
        {151, 219},
        {150, 220},
        {230, 217},
        {229, 218},
        {157, 221},
        {158, 222},
        {165, 223},
        {166, 224},
    }};
    for (const auto& [german, english] : pairs) {
        const QImage de = LoadPng(BitmapPath(german));
        const QImage en = LoadPng(BitmapPath(english));
        ASSERT_EQ(de.size(), en.size());
        int differing = 0;
        for (int y = 0; y < de.height(); ++y) {
            for (int x = 0; x < de.width(); ++x) {
                if (de.pixel(x, y) == en.pixel(x, y)) {
                    continue;
                }
                ++differing;
                // The corner boxes are 16 pixels wide and 17 high; on a 71 x 96 card the
                // bottom-right box runs over x 55..70 and y 79..95.
                const bool topLeft = x < 16 && y < 17;
                const bool bottomRight = x >= de.width() - 16 && y >= de.height() - 17;
                EXPECT_TRUE(topLeft || bottomRight)
                    << "cards " << german << " and " << english << " differ at " << x << "," << y;
            }
        }
        // Requiring more than 20 changed pixels fails a pair whose pictures are the same or nearly
        // so, so the letters must really differ.
        EXPECT_GT(differing, 20) << "cards " << german << " and " << english;
    }
}

// Mean colour of the strongly coloured, opaque pixels of a picture.
QColor MainColour(const QImage& img) {
    double r = 0;
    double g = 0;
    double b = 0;
    int count = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            // Saturation and value are on 0..255, so pure red (255,0,0) counts while grey
            // (128,128,128) with saturation 0 and dark or transparent pixels drop out.
            if (c.alpha() == 255 && c.hsvSaturation() > 90 && c.value() > 90) {
                r += c.red();
                g += c.green();
                b += c.blue();
                ++count;
            }
        }
    }
    // With no strongly coloured pixel it returns a default, invalid QColor rather than dividing by
    // zero.
    if (count == 0) {
        return {};
    }
    // Each channel's mean is truncated to an int.
    return QColor(static_cast<int>(r / count), static_cast<int>(g / count),
                  static_cast<int>(b / count));
}

int NearestPlayerColour(const QColor& c) {
    const std::array<QColor, 4> players{QColor(0, 255, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                                        QColor(255, 255, 0)};
    int best = -1;
    double bestDistance = 1e9;
    for (int p = 0; p < 4; ++p) {
        const QColor& q = players[static_cast<size_t>(p)];
        const double d =
            std::hypot(c.redF() - q.redF(), c.greenF() - q.greenF(), c.blueF() - q.blueF());
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

TEST(Pieces, ShowTheirPlayersColour) {
    // Groups 182, 186, 190 and 194 each hold four pieces, and first + player must show cyan, red,
    // green and yellow in that order.
    for (int first : {182, 186, 190, 194}) {
        for (int player = 0; player < 4; ++player) {
            const QImage img = LoadPng(BitmapPath(first + player));
            EXPECT_EQ(NearestPlayerColour(MainColour(img)), player) << "bitmap " << first + player;
        }
    }
}

// Colour-blind players tell the pieces apart by their outline: the opaque areas differ.
TEST(Pieces, HaveDistinctOutlines) {
    for (int first : {182, 186, 190, 194}) {
        std::array<QImage, 4> pieces;
        for (int player = 0; player < 4; ++player) {
            pieces[static_cast<size_t>(player)] = LoadPng(BitmapPath(first + player));
        }
        for (size_t a = 0; a < 4; ++a) {
            for (size_t b = a + 1; b < 4; ++b) {
                const QImage& pa = pieces[a];
                const QImage& pb = pieces[b];
                ASSERT_EQ(pa.size(), pb.size());
                int differing = 0;
                for (int y = 0; y < pa.height(); ++y) {
                    for (int x = 0; x < pa.width(); ++x) {
                        // A pixel counts as covered when its alpha is over 128.
                        const bool inA = qAlpha(pa.pixel(x, y)) > 128;
                        const bool inB = qAlpha(pb.pixel(x, y)) > 128;
                        differing += inA != inB ? 1 : 0;
                    }
                }
                // More than a 25th of the area must differ: 3025 / 25 = 121 pixels for a 55 x 55
                // piece and 1444 / 25 = 57 for a 38 x 38 one.
                EXPECT_GT(differing, pa.width() * pa.height() / 25)
                    << "bitmaps " << first + static_cast<int>(a) << " and "
                    << first + static_cast<int>(b);
            }
        }
    }
}

// Each piece's commonest colour among its opaque pixels is its player's in the safe palette;
// the unhappy pieces' is a third of the way to grey.
TEST(Pieces, ShowTheSafePlayerColour) {
    for (int first : {250, 254, 258, 262}) {
        // The unhappy groups are picked by number alone: 258 and 262 are unhappy, 250 and 254 are
        // not.
        const bool unhappy = first >= 258;
        std::array<QColor, 4> safe{QColor(0, 45, 190), QColor(185, 55, 0), QColor(210, 245, 70),
                                   QColor(255, 185, 245)};
        for (QColor& c : safe) {
            if (unhappy) {
                // Mixes 65 % of the colour with 35 % of (120,124,140) in integer arithmetic, e.g.
                // (0,45,190) becomes (42,72,172).
                c = QColor((c.red() * 65 + 120 * 35) / 100, (c.green() * 65 + 124 * 35) / 100,
                           (c.blue() * 65 + 140 * 35) / 100);
            }
        }
        for (int player = 0; player < 4; ++player) {
            const QImage img = LoadPng(BitmapPath(first + player));
            // near[p] counts opaque pixels within distance 50, in 0..255 units, of safe colour p;
            // one pixel may count for two colours that lie close together.
            std::array<int, 4> near{};
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = QColor::fromRgba(img.pixel(x, y));
                    for (size_t p = 0; p < safe.size(); ++p) {
                        const QColor& q = safe[p];
                        if (c.alpha() == 255 && std::hypot(c.red() - q.red(), c.green() - q.green(),
                                                           c.blue() - q.blue()) < 50) {
                            ++near[p];
                        }
                    }
                }
            }
            // max_element returns the first largest count, so on a tie the lower player index
            // wins.
            EXPECT_EQ(std::max_element(near.begin(), near.end()) - near.begin(), player)
                << "bitmap " << first + player;
        }
    }
}

// Dense screens get the dice, the pieces and the computer icons at twice the pixels: the same
// picture, not a corner of it nor a stretched copy.
TEST(DoubledBitmaps, AreTheSamePictureAtTwiceTheSize) {
    // Dice 130..135 and 235, the icons 240..242 and the pieces 182..197 and 250..265 make 42
    // bitmaps, each needing an @2x file.
    std::vector<int> doubled{235, 240, 241, 242};
    for (const auto& [first, last] : {std::pair{130, 135}, {182, 197}, {250, 265}}) {
        for (int n = first; n <= last; ++n) {
            doubled.push_back(n);
        }
    }
    for (int n : doubled) {
        const QImage normal = LoadPng(BitmapPath(n));
        const QImage sharp = LoadPng(kBuildDir + QString("/bitmaps/%1@2x.png").arg(n));
        ASSERT_EQ(sharp.size(), normal.size() * 2) << "bitmap " << n;
        // Scales the doubled picture back down and requires a mean absolute channel difference
        // below 12 out of 255; for a 64 x 64 die the sum must stay under 64 * 64 * 4 * 12 =
        // 196608.
        const QImage reduced =
            sharp.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QRgb a = normal.pixel(x, y);
                const QRgb b = reduced.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        EXPECT_LT(difference / (normal.width() * normal.height() * 4), 12) << "bitmap " << n;
        // A stretched copy would have no pixel that differs from its three neighbours.
        int fine = 0;
        // Each 2 x 2 block stands for one normal pixel; a block counts as fine when its top-left
        // pixel differs from its right or lower neighbour, and a 64 x 64 die needs more than 4096
        // / 20 = 204 such blocks.
        for (int y = 0; y + 1 < sharp.height(); y += 2) {
            for (int x = 0; x + 1 < sharp.width(); x += 2) {
                const QRgb c = sharp.pixel(x, y);
                fine += c != sharp.pixel(x + 1, y) || c != sharp.pixel(x, y + 1) ? 1 : 0;
            }
        }
        EXPECT_GT(fine, normal.width() * normal.height() / 20) << "bitmap " << n;
    }
}

// Command ids whose tool-bar icons must exist as <id>.png and <id>@2x.png under bitmaps/toolbar.
const std::array<int, 24> kToolbarCommands{32772, 32773, 32774, 32775, 32776, 32777, 32779, 32780,
                                           32787, 32788, 32789, 32791, 32804, 32805, 32806, 32807,
                                           32808, 32809, 32811, 32812, 32813, 32840, 32841, 57670};

// Each icon is at least 16 x 15, and its doubled file is exactly twice that size in both
// directions.
TEST(ToolbarIcons, ExistAtOneAndTwiceTheSize) {
    for (int id : kToolbarCommands) {
        const QString base = kBuildDir + QString("/bitmaps/toolbar/%1").arg(id);
        const QImage normal = LoadPng(base + ".png");
        const QImage doubled = LoadPng(base + "@2x.png");
        EXPECT_GE(normal.width(), 16) << "command " << id;
        EXPECT_GE(normal.height(), 15) << "command " << id;
        EXPECT_EQ(doubled.size(), normal.size() * 2) << "command " << id;
    }
}

// Each icons/kontorix-<size>.png must be a square with sides of exactly that size.
TEST(AppIcon, IsSquareInEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage img = LoadPng(kBuildDir + QString("/icons/kontorix-%1.png").arg(size));
        EXPECT_EQ(img.size(), QSize(size, size)) << "icon " << size;
    }
}

// The resource list must name exactly the files of the bitmaps folder, under "/bitmaps".
TEST(ResourceList, NamesEveryBitmapFile) {
    const QString folder = kBuildDir + "/bitmaps";
    QFile qrc(folder + "/bitmaps.qrc");
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&qrc);
    QSet<QString> listed;
    QStringList prefixes;
    // Collects the prefix of each qresource element and the text of each file element; a name
    // listed twice is reported but stays a single entry of the set.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("qresource")) {
            prefixes << xml.attributes().value("prefix").toString();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("file")) {
            const QString file = xml.readElementText();
            EXPECT_FALSE(listed.contains(file)) << "listed twice: " << qPrintable(file);
            listed.insert(file);
        }
    }
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    // Comparing with a one-entry list also fails a second qresource element, even one with the
    // same prefix.
    EXPECT_EQ(prefixes, QStringList{"/bitmaps"});

    QSet<QString> present;
    // Walks subfolders too, so tool-bar files appear as e.g. "toolbar/32772.png"; the resource
    // list itself is left out.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(folder).relativeFilePath(it.next());
        if (rel != "bitmaps.qrc") {
            present.insert(rel);
        }
    }
    // Set equality reports both a listed file that is not on disk and a file on disk that is not
    // listed.
    EXPECT_EQ(listed, present);
    // Checks the expected names directly, so a bitmap missing from both the folder and the list
    // still fails.
    for (int n : AllNumbers()) {
        EXPECT_TRUE(listed.contains(QString("%1.png").arg(n))) << "bitmap " << n;
    }
    for (int id : kToolbarCommands) {
        EXPECT_TRUE(listed.contains(QString("toolbar/%1.png").arg(id))) << "command " << id;
        EXPECT_TRUE(listed.contains(QString("toolbar/%1@2x.png").arg(id))) << "command " << id;
    }
}

} // namespace
