// The program in a real X server: started the way main() starts it, driven through its window
// by a stand-in for the person at the table. Each test runs in its own process under xvfb-run
// (see CMakeLists.txt); the screen size decides the layout as it does for a user.

#include "WindowDriver.h"
#include "core/Brett.h"
#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "core/Pruefung.h"
#include "core/Texte.h"
#include "core/texts/Dateien.h"
#include "core/texts/Einstellungen.h"
#include "engine/Spielleitung.h"
#include "files/Fortsetzung.h"
#include "files/Konfiguration.h"
#include "files/Programmeinstellungen.h"
#include "files/Rangliste.h"
#include "files/Spielstand.h"
#include "ui/app/Fensterplatz.h"
#include "ui/app/MainFrame.h"
#include "ui/app/Start.h"
#include "ui/app/Tempo.h"
#include "ui/board/Bilder.h"
#include "ui/board/KontorixView.h"
#include "ui/log/ProtokollFenster.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

const QColor kPlayerColours[kPlayerCount] = {QColor(0, 255, 255), QColor(255, 0, 0),
                                             QColor(0, 255, 0), QColor(255, 255, 0)};
const QColor kLevelColours[5] = {QColor(0, 0, 128), QColor(128, 128, 0), QColor(128, 0, 0),
                                 QColor(128, 128, 128), QColor(128, 0, 128)};
const QColor kMarkColour(255, 255, 255);

bool ScreenIsWide() {
    return QGuiApplication::primaryScreen()->availableGeometry().width() > 800;
}

QString LayoutName() {
    return ScreenIsWide() ? QStringLiteral("large") : QStringLiteral("small");
}

QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    return QStringLiteral(KONTORIX_SCREENSHOT_DIR "/") + LayoutName() + QLatin1Char('-') + name +
           QStringLiteral(".png");
}

// A window as the X server shows it, once it has had time to be drawn.
void SaveScreenshot(QWidget* window, const QString& name) {
    QTest::qWait(150);
    window->screen()->grabWindow(window->winId()).save(ScreenshotPath(name));
}

bool SplashVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((w->windowFlags() & Qt::SplashScreen) == Qt::SplashScreen && w->isVisible())
            return true;
    return false;
}

QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QRect Rect(const CRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Each test is its own program run: a fresh configuration folder, Qt's application object and
// the program started through the same function main() calls.
class Xvfb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_data.isValid());
        qputenv("KONTORIX_CONFIG_DIR", m_config.path().toUtf8());
        // The autosave goes to the user's data folder: a folder of the test's own.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        qputenv("LC_ALL", "C"); // the locale gives English; the tests choose German
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void StartQt(std::vector<QByteArray> options) {
        m_args = {"kontorix"};
        m_args.insert(m_args.end(), options.begin(), options.end());
        for (QByteArray& a : m_args)
            m_argv.push_back(a.data());
        m_argc = static_cast<int>(m_argv.size());
        m_qt = std::make_unique<QApplication>(m_argc, m_argv.data());
    }

    // A person (player 1) against three computer players, in German, at the given speed, with
    // the music off: an existing configuration as the program itself writes it. A computer
    // buying a shop plays its sound to the end at any speed, so a quick game goes without sound.
    void WriteGameConfiguration(ETempo speed, bool sound = true, int language = kGerman) {
        CDokumentStart start;
        start.configDir = m_config.path().toStdString();
        start.languageBase = language;
        CKontorixDoc doc(start);
        ASSERT_EQ(OpenDocument(doc).outcome, EKonfiguration::FirstStart);
        ASSERT_TRUE(CreateFirstConfiguration(doc, language));
        for (int p = 1; p < kPlayerCount; ++p)
            doc.players[p].computer = true;
        doc.backgroundMusic = false;
        doc.soundOn = sound;
        ASSERT_TRUE(WriteConfiguration(doc));
        CProgrammeinstellungen settings;
        settings.SetNumber("speed", static_cast<int>(speed));
        ASSERT_TRUE(settings.Save(doc.ConfigPath(CProgrammeinstellungen::kFileName)));
    }

    QString ConfigFile(const char* name) const {
        return m_config.filePath(QString::fromUtf8(name));
    }

    // Where the program keeps its autosave.
    QString AutosaveFile(const char* name) const {
        return m_data.filePath(QStringLiteral("kontorix/") + QString::fromUtf8(name));
    }

    QTemporaryDir m_config;
    QTemporaryDir m_data;
    std::vector<QByteArray> m_args;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_qt;
};

// A mistyped option is told and stops the start; the program's window never opens.
TEST_F(Xvfb, AnUnknownLayoutIsRefusedWithExitStatusTwo) {
    StartQt({"--layout", "medium"});
    ::testing::internal::CaptureStderr();
    const int code =
        RunKontorix([](CKontorixDoc&, CSpielleitung&) { ADD_FAILURE() << "the game was set up"; });
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(said.find("unknown layout \"medium\""), std::string::npos) << said;
}

TEST_F(Xvfb, FirstStartAsksForTheLanguageThenShowsTheBoard) {
    StartQt({}); // with the start picture
    WindowDriver driver;
    driver.SetWatchdog(60);
    CKontorixDoc* doc = nullptr;
    QStringList order;
    QString messageTitle;
    QString messageText;
    QMessageBox::Icon messageIcon = QMessageBox::NoIcon;
    bool messagePicture = false;
    bool splashWithMessage = false;
    bool englishPreset = false;
    bool onePersonPreset = false;
    QString peopleQuestion;
    driver.onWindow = [&](QWidget* window, const QString& kind) {
        order << kind;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            messageTitle = box->windowTitle();
            messageText = box->text();
            messageIcon = box->icon();
            messagePicture = !box->iconPixmap().isNull();
            splashWithMessage = SplashVisible();
            SaveScreenshot(box, QStringLiteral("first-start"));
        }
        if (kind == QLatin1String("language")) {
            auto radios = window->findChildren<QRadioButton*>();
            ASSERT_EQ(radios.size(), 2);
            std::sort(radios.begin(), radios.end(),
                      [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
            englishPreset = radios[1]->isChecked() && !radios[0]->isChecked();
            SaveScreenshot(window, QStringLiteral("language"));
            radios[0]->click(); // "Deutsch", against the English preset
        }
        if (kind == QLatin1String("people")) {
            auto radios = window->findChildren<QRadioButton*>();
            ASSERT_EQ(radios.size(), 4);
            std::sort(radios.begin(), radios.end(),
                      [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
            onePersonPreset = radios[0]->isChecked();
            peopleQuestion = window->findChild<QGroupBox*>()->title();
            SaveScreenshot(window, QStringLiteral("people"));
            radios[1]->click(); // two people, two computers
        }
    };
    const auto check = [&](CMainFrame& frame) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        const QRect available = frame.screen()->availableGeometry();
        const QSize size = ScreenIsWide() ? QSize(1024, 768) : QSize(800, 600);
        EXPECT_EQ(frame.View().LargeLayout(), ScreenIsWide());
        EXPECT_EQ(frame.size(), size);
        // Centred with a desktop's frame, never at a negative position; where the window and its
        // frame would not fit the screen whole, it fills the screen.
        const QSize framed = size + kWindowFrame;
        EXPECT_EQ(frame.pos(),
                  QPoint(std::max(available.left(),
                                  available.left() + (available.width() - framed.width()) / 2),
                         std::max(available.top(),
                                  available.top() + (available.height() - framed.height()) / 2)));
        EXPECT_EQ(frame.isMaximized(), !ScreenIsWide());
        EXPECT_TRUE(available.contains(frame.frameGeometry()));
        // The language chosen in the dialog holds from the first window on.
        EXPECT_EQ(frame.menuBar()->actions().value(0)->text(), QStringLiteral("&Spiel"));
        EXPECT_EQ(frame.View().RollButton()->text(), QStringLiteral("Würfeln"));
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Neues Spiel - Kontorix"));
        EXPECT_EQ(doc->languageBase, kGerman);
        // Two people asked for: the last two seats are normal computer players.
        for (size_t seat = 0; seat < doc->players.size(); ++seat) {
            EXPECT_EQ(doc->players[seat].computer, seat >= 2) << seat;
            EXPECT_EQ(doc->players[seat].strength, EStaerke::Normal) << seat;
        }
        // The start picture goes after its time, even though the start waited for the person.
        QTest::qWait(900);
        EXPECT_FALSE(SplashVisible());
    };
    driver.onFrameShown = [&](CMainFrame& frame) {
        check(frame);
        frame.close();
    };

    const int code = RunKontorix([&](CKontorixDoc& d, CSpielleitung&) { doc = &d; });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(order, QStringList({QStringLiteral("message"), QStringLiteral("language"),
                                  QStringLiteral("people")}));
    EXPECT_TRUE(onePersonPreset);
    // Asked in the language just chosen.
    EXPECT_EQ(peopleQuestion, QString::fromStdString(LoadText(kGerman, kOffsetHowManyPeople)));
    // A welcome with the program's icon, not a problem with a warning sign.
    EXPECT_EQ(messageTitle, QString::fromStdString(LoadText(kEnglish, kOffsetWelcomeTitle)));
    EXPECT_EQ(messageIcon, QMessageBox::NoIcon);
    EXPECT_TRUE(messagePicture);
    // Before the language is chosen the message speaks the system's language, here English.
    EXPECT_EQ(messageText, QString::fromStdString(LoadText(kEnglish, kFirstStartMessage)));
    EXPECT_TRUE(splashWithMessage);
    EXPECT_TRUE(englishPreset);
    EXPECT_TRUE(driver.Unknown().isEmpty()) << driver.Unknown().join(", ").toStdString();
    EXPECT_TRUE(driver.OffScreen().isEmpty()) << driver.OffScreen().join(", ").toStdString();

    const QStringList lines = FileLines(ConfigFile("Kontorix32.ini"));
    ASSERT_EQ(lines.size(), kConfigurationLines);
    EXPECT_EQ(lines[0], QStringLiteral("Kontorix für Windows 95/NT Initialisierungsdatei"));
    EXPECT_EQ(lines[6], QStringLiteral("Fragen.kxf")); // player 1's question file
    EXPECT_EQ(lines[106], QStringLiteral("1000"));     // the language chosen
}

// The field's strips as the board draws them, and what each strip must show.
struct StripCase {
    int field;
    int owner; // kNobody: none
    int level;
    bool marked;
};

// Owners of all four colours and every level on all four sides, the strips next to the corners
// (shortened so they meet), an owner without level, a level without owner and two marks.
const StripCase kComposed[] = {
    {1, 0, 1, false},        {3, 1, 0, false},       {9, 2, 5, false},  {11, 3, 2, false},
    {15, kNobody, 3, false}, {19, 0, 4, false},      {21, 1, 3, true},  {29, 2, 1, false},
    {31, 3, 5, false},       {34, kNobody, 0, true}, {39, 1, 2, false},
};

// Strip rectangles worked out by hand from the layout's grid, so the check does not only compare
// the board with itself: (field, large, owner strip, level strip) as left, top, right, bottom.
struct HandRect {
    int field;
    bool large;
    CRect owner;
    CRect level;
};
const HandRect kHandRects[] = {
    {1, true, {527, 565, 582, 582}, {527, 639, 582, 654}},
    {11, true, {79, 527, 96, 564}, {7, 527, 22, 582}},
    {39, true, {565, 527, 582, 564}, {639, 527, 654, 582}},
    {21, false, {56, 56, 94, 65}, {56, 7, 94, 16}},
    {19, false, {56, 66, 65, 94}, {7, 56, 16, 94}},
};

// Pixels of the colour in the area; with a tolerance, the cores of smoothed letters count too.
int CountColour(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 0) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance &&
                 std::abs(c.green() - colour.green()) <= tolerance &&
                 std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

constexpr int kTextTolerance = 60;

TEST_F(Xvfb, ComposedPositionMatchesTheLayoutCoordinates) {
    WriteGameConfiguration(ETempo::Normal);
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.SetWatchdog(60);
    CKontorixDoc* doc = nullptr;
    const auto check = [&](CMainFrame& frame) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        CKontorixView& view = frame.View();
        const bool large = view.LargeLayout();
        EXPECT_EQ(large, ScreenIsWide());
        // The view shows the layout at its own size: one logical pixel is one screen pixel.
        const QSize logical = view.LogicalSize();
        ASSERT_EQ(view.width(), logical.width());
        ASSERT_GE(view.height(), logical.height());
        const QImage before = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The board picture at the board origin, pixel for pixel: not shifted, not blurred. The
        // layout stands centred in the view, rounded to a whole pixel either way.
        const QImage board = LoadPicture(*doc, view.BoardPictureFile().toStdString())
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(board.isNull());
        const int spare = view.height() - logical.height();
        std::optional<QPoint> origin;
        for (int y : {spare / 2, (spare + 1) / 2}) {
            const QRect boardRect(QPoint(kBoardOrigin.x, kBoardOrigin.y + y), board.size());
            if (!origin && before.copy(boardRect) == board)
                origin = QPoint(0, y);
        }
        ASSERT_TRUE(origin) << "the board picture is not drawn pixel for pixel at the board origin";
        auto at = [&](const QRect& r) { return r.translated(*origin); };

        for (const HandRect& h : kHandRects) {
            if (h.large != large)
                continue;
            EXPECT_EQ(OwnerStripRect(h.field, large), h.owner) << "field " << h.field;
            EXPECT_EQ(LevelStripRect(h.field, large), h.level) << "field " << h.field;
        }

        for (const StripCase& c : kComposed) {
            CFeld& f = doc->fields[c.field];
            f.owner = c.owner;
            f.level = c.level;
            f.marked = c.marked;
        }
        doc->current = 2;
        const int cash[kPlayerCount] = {123456, 7, 99999, 4500};
        for (int p = 0; p < kPlayerCount; ++p)
            doc->players[p].cash = cash[p];
        frame.RefreshPanel();
        view.update();
        QTest::qWait(200);
        const QImage after = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        view.grab().save(ScreenshotPath(QStringLiteral("board")));
        frame.screen()->grabWindow(frame.winId()).save(ScreenshotPath(QStringLiteral("window")));

        // Each strip is exactly its rectangle in its colour; what has no strip stays as it was.
        std::vector<QRect> changeable;
        for (const StripCase& c : kComposed) {
            const auto owner = OwnerStripRect(c.field, large);
            const auto level = LevelStripRect(c.field, large);
            ASSERT_TRUE(owner && level);
            const QRect o = at(Rect(*owner));
            const QRect l = at(Rect(*level));
            if (c.owner != kNobody) {
                EXPECT_EQ(CountColour(after, o, kPlayerColours[c.owner]), o.width() * o.height())
                    << "owner strip of field " << c.field;
                changeable.push_back(o);
            } else {
                EXPECT_EQ(after.copy(o), before.copy(o)) << "owner strip of field " << c.field;
            }
            std::optional<QColor> levelColour;
            if (c.marked)
                levelColour = kMarkColour;
            else if (c.owner != kNobody && c.level >= 1)
                levelColour = kLevelColours[c.level - 1];
            if (levelColour) {
                EXPECT_EQ(CountColour(after, l, *levelColour), l.width() * l.height())
                    << "level strip of field " << c.field;
                changeable.push_back(l);
            } else {
                EXPECT_EQ(after.copy(l), before.copy(l)) << "level strip of field " << c.field;
            }
        }

        const CLayout& layout = Layout(large);
        const QRect panel = at(QRect(QPoint(layout.panelX - 30, layout.panel.top),
                                     QPoint(layout.panel.right, layout.panel.bottom)));
        changeable.push_back(panel);
        int strayPixels = 0;
        QPoint firstStray;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                if (std::any_of(changeable.begin(), changeable.end(),
                                [&](const QRect& r) { return r.contains(x, y); }))
                    continue;
                if (strayPixels++ == 0)
                    firstStray = QPoint(x, y);
            }
        EXPECT_EQ(strayPixels, 0) << "first changed pixel outside the strips and the panel at "
                                  << firstStray.x() << "," << firstStray.y();

        // The panel: name, labels and values in the player's colour in their columns, the
        // separator line below each row, the turn marker only beside the current player.
        for (int p = 0; p < kPlayerCount; ++p) {
            const int x = layout.panelX;
            const int y = layout.panelRowY[p];
            const QColor colour = kPlayerColours[p];
            const int line = large ? 18 : 15;
            for (const QRect& text :
                 {QRect(x, y, 95, line), QRect(x + 100, y, 95, line), QRect(x + 200, y, 95, line),
                  QRect(x + 100, y + 30, 95, line), QRect(x + 200, y + 30, 95, line)})
                EXPECT_GT(CountColour(after, at(text), colour, kTextTolerance), 3)
                    << "player " << p + 1 << " text at " << text.x() << "," << text.y();
            const QRect separator =
                at(QRect(x, y + layout.separatorBelowRow, layout.panel.right - x, 1));
            EXPECT_EQ(CountColour(after, separator, Qt::black), separator.width())
                << "separator of player " << p + 1;
            const int marker =
                CountColour(after, at(QRect(x - 30, y, 28, line)), colour, kTextTolerance);
            if (p == doc->current)
                EXPECT_GT(marker, 3) << "turn marker of player " << p + 1;
            else
                EXPECT_EQ(marker, 0) << "turn marker of player " << p + 1;
        }
    };
    driver.onFrameShown = [&](CMainFrame& frame) {
        check(frame);
        frame.close();
    };

    const int code = RunKontorix([&](CKontorixDoc& d, CSpielleitung&) { doc = &d; });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(driver.Unknown().isEmpty()) << driver.Unknown().join(", ").toStdString();
    EXPECT_TRUE(driver.OffScreen().isEmpty()) << driver.OffScreen().join(", ").toStdString();
}

// Clicks the roll button until the game reaches its high-score list, answering every window.
TEST_F(Xvfb, WholeGameAtInstantSpeedAgainstThreeComputers) {
    constexpr int kMaxRolls = 3000;
    WriteGameConfiguration(ETempo::Instant, false);
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.SetWatchdog(300);
    CKontorixDoc* doc = nullptr;
    CSpielleitung* engine = nullptr;
    CMainFrame* shown = nullptr;
    int rolls = 0;
    bool ended = false;
    int commandsOpenDuringTurn = 0;
    std::set<QString> saved;
    QStringList messages;
    driver.onWindow = [&](QWidget* window, const QString& kind) {
        if (kind == QLatin1String("high scores"))
            ended = true;
        if (auto* box = qobject_cast<QMessageBox*>(window))
            messages << box->text();
        // Inside a turn nothing that changes the game may run, and the roll button rests.
        if (shown && (shown->Action(EBefehl::NewGame)->isEnabled() ||
                      shown->View().RollButton()->isEnabled()))
            ++commandsOpenDuringTurn;
        // The first window of each kind as the X server shows it, for a person to look at.
        if (saved.insert(kind).second) {
            SaveScreenshot(window, QString(kind).replace(QLatin1Char(' '), QLatin1Char('-')));
        }
    };
    long long wall = 0;
    int winner = -1;
    bool byBankruptcy = false;
    const auto check = [&](CMainFrame& frame) {
        shown = &frame;
        QPushButton* roll = frame.View().RollButton();
        const long long start = WallNs();
        while (!ended && rolls < kMaxRolls) {
            ASSERT_TRUE(roll->isEnabled()) << "roll " << rolls;
            QTest::mouseClick(roll, Qt::LeftButton);
            ++rolls;
            ASSERT_FALSE(engine->Busy());
            const auto broken = CheckInvariants(*doc);
            ASSERT_FALSE(broken) << "after roll " << rolls << ": " << *broken;
            QCoreApplication::processEvents();
        }
        wall = WallNs() - start;
        winner = engine->lastWinner;
        byBankruptcy = engine->lastEnd == ESpielende::LastPlayer;
        // A fresh game stands on the board.
        EXPECT_TRUE(std::none_of(doc->fields.begin(), doc->fields.end(),
                                 [](const CFeld& f) { return f.HasOwner(); }));
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Neues Spiel - Kontorix"));
        EXPECT_TRUE(roll->isEnabled());
        EXPECT_TRUE(frame.Action(EBefehl::NewGame)->isEnabled());
    };
    driver.onFrameShown = [&](CMainFrame& frame) {
        check(frame);
        frame.close();
    };

    const int code = RunKontorix([&](CKontorixDoc& d, CSpielleitung& e) {
        doc = &d;
        engine = &e;
        d.random.Seed(11);
    });

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ended) << "no high-score list after " << rolls << " rolls";
    EXPECT_EQ(driver.Count(QStringLiteral("high scores")), 1);
    EXPECT_TRUE(QFile::exists(ConfigFile("Kontorix32.rng")));
    EXPECT_GT(driver.Count(QStringLiteral("deed offer")), 0);
    EXPECT_GT(driver.ShopsBought(), 0);
    EXPECT_EQ(commandsOpenDuringTurn, 0);
    EXPECT_TRUE(driver.Unknown().isEmpty()) << driver.Unknown().join(", ").toStdString();
    EXPECT_TRUE(driver.OffScreen().isEmpty()) << driver.OffScreen().join(", ").toStdString();
    std::string counts;
    for (const auto& [kind, n] : driver.Counts())
        counts += " " + kind.toStdString() + "=" + std::to_string(n);
    std::cout << "whole game: " << rolls << " rolls in " << wall / 1e9 << " s, won by player "
              << winner + 1 << (byBankruptcy ? " as the last one left" : "") << ";" << counts
              << "\nmessages: " << messages.join(QStringLiteral(" | ")).toStdString() << std::endl;
}

// The animations wait in the event loop: the process sleeps between the frames. A few turns are
// measured at the normal speed; then the speed menu switches to instant to end the roll quickly.
TEST_F(Xvfb, NormalSpeedLeavesTheProcessorIdleDuringAnimations) {
    constexpr double kMaxShare = 0.05;
    constexpr int kMeasureMs = 6000;
    WriteGameConfiguration(ETempo::Normal);
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.SetWatchdog(120);
    int rolls = 0;
    long long wholeWall = 0;
    long long wholeCpu = 0;
    const auto check = [&](CMainFrame& frame) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QTest::qWait(300); // the start's own work settles
        QAction* instant = nullptr;
        for (QAction* a : frame.findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Ohne Pausen"))
                instant = a;
        ASSERT_TRUE(instant);
        QPushButton* roll = frame.View().RollButton();
        bool measured = false;
        const long long wall0 = WallNs();
        const long long cpu0 = ProcessCpuNs();
        driver.StartClock();
        QTimer::singleShot(kMeasureMs, &frame, [&] {
            driver.StopClock();
            wholeWall = WallNs() - wall0;
            wholeCpu = ProcessCpuNs() - cpu0;
            measured = true;
            instant->trigger();
        });
        while (!measured && rolls < 5) {
            QTest::mouseClick(roll, Qt::LeftButton);
            ++rolls;
        }
    };
    driver.onFrameShown = [&](CMainFrame& frame) {
        check(frame);
        frame.close();
    };

    EXPECT_EQ(RunKontorix(), 0);
    const double share = driver.ClockCpuSeconds() / driver.ClockWallSeconds();
    std::cout << "normal speed, " << rolls << " rolls: animations " << driver.ClockCpuSeconds()
              << " s CPU in " << driver.ClockWallSeconds() << " s (" << 100 * share
              << " %); with the dialogs " << wholeCpu / 1e9 << " s CPU in " << wholeWall / 1e9
              << " s (" << 100.0 * wholeCpu / wholeWall << " %)" << std::endl;
    EXPECT_GT(driver.ClockWallSeconds(), kMeasureMs / 2000.0);
    EXPECT_LT(share, kMaxShare);
    EXPECT_TRUE(driver.Unknown().isEmpty()) << driver.Unknown().join(", ").toStdString();
    EXPECT_TRUE(driver.OffScreen().isEmpty()) << driver.OffScreen().join(", ").toStdString();
}

} // namespace

namespace {

QStringList Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out;
}

QAbstractButton* ContinueYes(QWidget* window, QString& asked) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box || !box->text().contains(QStringLiteral("fortsetzen")))
        return nullptr;
    asked = box->text();
    return box->button(QMessageBox::Yes);
}

} // namespace

// The program that the next test kills: the person rolls again and again, and says so on
// standard output before each roll, until the program is stopped.
TEST_F(Xvfb, DISABLED_PlaysUntilKilled) {
    const QByteArray config = qgetenv("KONTORIX_KILLED_CONFIG");
    const QByteArray data = qgetenv("KONTORIX_KILLED_DATA");
    if (config.isEmpty() || data.isEmpty())
        GTEST_SKIP() << "started by KilledInTheMiddleOfAGameItIsContinuedAtTheNextStart";
    qputenv("KONTORIX_CONFIG_DIR", config);
    qputenv("XDG_DATA_HOME", data);
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.onFrameShown = [&](CMainFrame& frame) {
        QPushButton* roll = frame.View().RollButton();
        for (;;) {
            if (!QTest::qWaitFor([&] { return roll->isEnabled(); }, 60000)) {
                ADD_FAILURE() << "the roll button stayed off";
                return;
            }
            std::cout << "rolling" << std::endl;
            QTest::mouseClick(roll, Qt::LeftButton);
        }
    };
    RunKontorix([](CKontorixDoc& d, CSpielleitung&) { d.random.Seed(5); });
}

// SIGKILL in the middle of a turn, after a few turns were kept: the next start offers the game
// and continues it exactly as the last turn ended, log included, and it plays on.
TEST_F(Xvfb, KilledInTheMiddleOfAGameItIsContinuedAtTheNextStart) {
    WriteGameConfiguration(ETempo::Fast, false);
    StartQt({"--no-start-picture"});
    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KONTORIX_KILLED_CONFIG"), m_config.path());
    environment.insert(QStringLiteral("KONTORIX_KILLED_DATA"), m_data.path());
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=Xvfb.DISABLED_PlaysUntilKilled"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(killed.waitForStarted());
    QByteArray said;
    QByteArray kept;
    int turnsKept = 0;
    int rollsWhenKept = 0;
    const auto rolls = [&] {
        said += killed.readAllStandardOutput();
        return static_cast<int>(said.count("rolling\n"));
    };
    // Killed once a roll of the person began after the third turn the autosave kept.
    const bool ready = QTest::qWaitFor(
        [&] {
            const QByteArray now = [&] {
                QFile file(AutosaveFile(CFortsetzung::kGameFile));
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            if (!now.isEmpty() && now != kept) {
                kept = now;
                ++turnsKept;
                rollsWhenKept = rolls();
            }
            return turnsKept >= 3 && rolls() > rollsWhenKept;
        },
        180000);
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(60000));
    ASSERT_TRUE(ready) << "turns kept: " << turnsKept << ", rolls: " << rolls();
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    const QStringList lastTurnsEnd = FileLines(AutosaveFile(CFortsetzung::kGameFile));
    ASSERT_EQ(lastTurnsEnd.size(), kSavedGameLines);

    WindowDriver driver;
    driver.SetWatchdog(120);
    QString asked;
    driver.question = [&](QWidget* window) { return ContinueYes(window, asked); };
    driver.onWindow = [&](QWidget* window, const QString& kind) {
        if (kind == QLatin1String("question") && asked.isEmpty())
            SaveScreenshot(window, QStringLiteral("continue-question-de"));
    };
    CKontorixDoc* doc = nullptr;
    CSpielleitung* engine = nullptr;
    driver.onFrameShown = [&](CMainFrame& frame) {
        EXPECT_EQ(Lines(SavedGameLines(*doc)), lastTurnsEnd);
        EXPECT_TRUE(engine->status.gameStarted);
        EXPECT_GT(frame.Log().Lines()->count(), 0) << "the log pane shows the game so far";
        EXPECT_FALSE(doc->log.Records().empty());
        SaveScreenshot(&frame, QStringLiteral("continued-game"));
        const int turn = doc->log.Records().empty() ? 0 : doc->log.Records().back().turn;
        QTest::mouseClick(frame.View().RollButton(), Qt::LeftButton);
        EXPECT_GT(doc->log.Records().back().turn, turn) << "the game plays on";
        frame.close();
    };
    const int code = RunKontorix([&](CKontorixDoc& d, CSpielleitung& e) {
        doc = &d;
        engine = &e;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(asked.contains(QStringLiteral("Möchten Sie das letzte Spiel fortsetzen?")))
        << asked.toStdString();
    EXPECT_FALSE(QFile::exists(ConfigFile("Kontorix32.rng"))) << "the high scores untouched";
    EXPECT_TRUE(driver.Unknown().isEmpty()) << driver.Unknown().join(", ").toStdString();
}

// The question in English, with the players and their wealth; "No" gives the game up and the
// next start has nothing to offer.
TEST_F(Xvfb, TheLastGameIsOfferedWithItsPlayersAndNoGivesItUp) {
    WriteGameConfiguration(ETempo::Instant, false, kEnglish);
    {
        CDokumentStart start;
        start.configDir = m_config.path().toStdString();
        start.languageBase = kEnglish;
        CKontorixDoc kept(start);
        ASSERT_EQ(OpenDocument(kept).outcome, EKonfiguration::Read);
        kept.players[0].wealth = 41500;
        kept.players[2].inGame = false;
        ASSERT_TRUE(
            CFortsetzung(m_data.filePath(QStringLiteral("kontorix")).toStdString()).Write(kept));
    }
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.SetWatchdog(60);
    QStringList asked;
    driver.onWindow = [&](QWidget* window, const QString& kind) {
        if (kind != QLatin1String("question"))
            return;
        asked << qobject_cast<QMessageBox*>(window)->text();
        SaveScreenshot(window, QStringLiteral("continue-question-en"));
    };
    driver.onFrameShown = [&](CMainFrame& frame) { frame.close(); };
    EXPECT_EQ(RunKontorix(), 0);
    ASSERT_EQ(asked.size(), 1);
    for (const char* part : {"Continue the last game?", ": wealth W$41500", ": out of the game"})
        EXPECT_TRUE(asked[0].contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(QFile::exists(AutosaveFile(CFortsetzung::kGameFile)));
    EXPECT_FALSE(QFile::exists(AutosaveFile(CFortsetzung::kLogFile)));
    EXPECT_FALSE(QFile::exists(ConfigFile("Kontorix32.rng")));
}

// A damaged autosave is refused with a message and put aside, not deleted: it is not offered
// again, and a fresh game starts.
TEST_F(Xvfb, ADamagedAutosaveIsRefusedAndPutAside) {
    WriteGameConfiguration(ETempo::Instant, false);
    ASSERT_TRUE(QDir().mkpath(m_data.filePath(QStringLiteral("kontorix"))));
    {
        QFile damaged(AutosaveFile(CFortsetzung::kGameFile));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("Anna\r\n1\r\n1\r\n"); // cut off after three lines
    }
    StartQt({"--no-start-picture"});
    WindowDriver driver;
    driver.SetWatchdog(60);
    QStringList messages;
    driver.onWindow = [&](QWidget* window, const QString& kind) {
        if (kind != QLatin1String("message"))
            return;
        messages << qobject_cast<QMessageBox*>(window)->text();
        SaveScreenshot(window, QStringLiteral("damaged-autosave-de"));
    };
    bool fresh = false;
    driver.onFrameShown = [&](CMainFrame& frame) {
        fresh = frame.windowTitle() == QStringLiteral("Neues Spiel - Kontorix");
        frame.close();
    };
    EXPECT_EQ(RunKontorix(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("beschädigt"))) << messages[0].toStdString();
    EXPECT_EQ(driver.Count(QStringLiteral("question")), 0);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(QFile::exists(AutosaveFile(CFortsetzung::kGameFile)));
    const QStringList aside = QDir(m_data.filePath(QStringLiteral("kontorix")))
                                  .entryList({QStringLiteral("autosave-damaged-*.kxs")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(messages[0].contains(aside[0])) << "the message says where it went";
    EXPECT_EQ(FileLines(m_data.filePath(QStringLiteral("kontorix/")) + aside[0]),
              (QStringList{QStringLiteral("Anna"), QStringLiteral("1"), QStringLiteral("1")}));
}
