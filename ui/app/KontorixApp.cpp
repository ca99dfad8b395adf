/*
 * Starts the program. The constructor names the application, sets its icon and reads the command
 * line, and unless the options end the program it finds the configuration and data folders. Run
 * loads the program settings and the configuration, shows the start picture with its sound,
 * completes a first start and loads Qt's translations. It then opens and places the main window,
 * offers the autosaved game and enters the event loop. The interface is detached from the window
 * before the window, a local of Run, is destroyed.
 */
#include "ui/app/KontorixApp.h"

#include "core/texts/Dateien.h"
#include "core/texts/Spielzug.h"
#include "engine/Spielleitung.h"
#include "files/Dateisuche.h"
#include "files/Konfiguration.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/Fensterplatz.h"
#include "ui/app/Fortsetzen.h"
#include "ui/app/MainFrame.h"
#include "ui/app/PersonenDlg.h"
#include "ui/app/RefusalReport.h"
#include "ui/app/SplashWnd.h"
#include "ui/app/SpracheDlg.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/sound/Klang.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Picked in Run by the document's language: German gets the first, every other language the
// second.
constexpr int kStartPictureGerman = 102;
constexpr int kStartPictureEnglish = 236;
constexpr const char* kStartSound = "Geld3.wav";

// toStdString gives UTF-8, so the path holds the string's UTF-8 bytes.
std::filesystem::path Path(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

// The icon from the desktop's theme; else the installed icons beside the program (a prefix the
// desktop does not search), or the drawn ones of the build tree.
QIcon ProgramIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("kontorix"));
    if (!icon.isNull())
        return icon;
    const QDir program(QCoreApplication::applicationDirPath());
    // For each size, the first of the two files that exists is taken. A size with neither is left
    // out, and if no file is found at all the icon stays null.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        for (const QString& file :
             {program.absoluteFilePath(
                  QStringLiteral("../share/icons/hicolor/%1x%1/apps/kontorix.png").arg(size)),
              QStringLiteral(KONTORIX_BUILD_DATA_DIR "/../icons/kontorix-%1.png").arg(size)}) {
            if (QFile::exists(file)) {
                icon.addFile(file, QSize(size, size));
                break;
            }
        }
    }
    return icon;
}

// Start-up's temporaries (decoded pictures, the files it read, the first paint's) are freed once
// the window has settled, but the C library keeps their pages unless told to give them back.
constexpr int kSettleMs = 1000;

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // With a pad of 0, glibc keeps no spare memory at the top of the heap; on other C libraries
    // nothing is done.
    malloc_trim(0);
#endif
}

} // namespace

CKontorixApp::CKontorixApp() {
    QCoreApplication::setApplicationName(QStringLiteral("kontorix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KONTORIX_VERSION));
    // The desktop matches the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kontorix.Kontorix"));
    QGuiApplication::setWindowIcon(ProgramIcon());
    // FindFolders is skipped when the options have already ended the program: help, version or a
    // bad option.
    ReadOptions();
    if (!m_earlyExit)
        FindFolders();
}

void CKontorixApp::ReadOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kontorix, a board game about shops and "
                                                    "business chains."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption layout(QStringLiteral("layout"),
                                    QStringLiteral("Board layout: large or small (default: from "
                                                   "the screen width; also KONTORIX_LAYOUT)."),
                                    QStringLiteral("large|small"));
    const QCommandLineOption noPicture(QStringLiteral("no-start-picture"),
                                       QStringLiteral("Start without the start picture."));
    parser.addOption(layout);
    parser.addOption(noPicture);
    // parse, unlike process, neither prints nor exits. The error, help and version texts are
    // therefore written here, and the exit code is left in m_earlyExit: 2 for a bad option, 0 for
    // help or version.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "kontorix: " << parser.errorText().toStdString() << '\n';
        m_earlyExit = 2;
        return;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        std::cout << (parser.isSet(help) ? parser.helpText().toStdString()
                                         : "Kontorix " KONTORIX_VERSION "\n");
        m_earlyExit = 0;
        return;
    }
    // Files named on the command line are not opened; each one gets a note and the start goes on.
    for (const QString& file : parser.positionalArguments())
        std::cerr << "kontorix: ignoring " << file.toStdString()
                  << ": saved games are opened with \"Load game\"\n";
    m_startPicture = !parser.isSet(noPicture);

    auto known = [](const QString& name) {
        return name == QLatin1String("large") || name == QLatin1String("small");
    };
    // Order of choice: a known --layout, then a known KONTORIX_LAYOUT, then the primary screen's
    // width. An unknown --layout, an empty one included, ends the program with code 2.
    QString chosen = parser.value(layout);
    if (parser.isSet(layout) && !known(chosen)) {
        std::cerr << "kontorix: unknown layout \"" << chosen.toStdString()
                  << "\" (large or small)\n";
        m_earlyExit = 2;
        return;
    }
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("KONTORIX_LAYOUT");
        // A stray value in the environment is no reason not to start.
        if (!chosen.isEmpty() && !known(chosen))
            std::cerr << "kontorix: ignoring KONTORIX_LAYOUT=" << chosen.toStdString()
                      << " (large or small)\n";
    }
    if (known(chosen)) {
        m_start.largeLayout = chosen == QLatin1String("large");
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen a width of 1024 is assumed, which gives the large layout.
        m_start.largeLayout = LargeLayoutFor(screen ? screen->availableGeometry().width() : 1024);
    }
    // The language base comes from the system locale's name, such as "de_DE".
    m_start.languageBase = LanguageBaseFromLocale(QLocale::system().name().toStdString());
}

// The configuration in the user's configuration folder; pictures, sounds and texts in the
// current folder first, then beside the installed program, then in the build tree.
void CKontorixApp::FindFolders() {
    // A non-empty KONTORIX_CONFIG_DIR replaces the standard per-application configuration folder.
    const QString config = qEnvironmentVariable("KONTORIX_CONFIG_DIR");
    m_start.configDir =
        Path(config.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                              : config);
    // Data folders in search order: KONTORIX_DATA_DIR when set, share/kontorix beside the
    // program's folder, and last the build tree's data.
    const QString data = qEnvironmentVariable("KONTORIX_DATA_DIR");
    if (!data.isEmpty())
        m_start.dataDirs.push_back(Path(data));
    const QDir program(QCoreApplication::applicationDirPath());
    m_start.dataDirs.push_back(Path(program.absoluteFilePath(QStringLiteral("../share/kontorix"))));
    // Only a program that runs from the build tree (the data folder's parent) reads the build
    // tree's data: an installed program must not quietly fill gaps in its own data from there.
    const QString buildTree = QDir(QStringLiteral(KONTORIX_BUILD_DATA_DIR "/..")).canonicalPath();
    const QString programDir = program.canonicalPath();
    // canonicalPath is empty for a folder that does not exist, so a removed build tree never
    // matches. The added '/' keeps a program in "/src/build2" from matching a tree at
    // "/src/build".
    if (!buildTree.isEmpty() &&
        (programDir == buildTree || programDir.startsWith(buildTree + QLatin1Char('/'))))
        m_start.dataDirs.push_back(KONTORIX_BUILD_DATA_DIR);
    std::error_code ec;
    // Post.txt marks a data folder. Because the error code is caught, a folder that cannot be read
    // counts as holding no data instead of throwing. A miss only warns, and the start goes on.
    const bool anyData =
        std::any_of(m_start.dataDirs.begin(), m_start.dataDirs.end(),
                    [&](const auto& dir) { return std::filesystem::exists(dir / "Post.txt", ec); });
    if (!anyData) {
        std::cerr << "kontorix: no data folder found (pictures, sounds, questions); looked in the "
                     "current folder";
        for (const auto& dir : m_start.dataDirs)
            std::cerr << ", " << dir.string();
        std::cerr << '\n';
    }
}

void CKontorixApp::LoadQtTranslations(int languageBase) {
    // Static, so the installed translator lives as long as the program, and one object is reused
    // on every language change.
    static QTranslator translator;
    const QString language = languageBase == kGerman ? QStringLiteral("de") : QStringLiteral("en");
    // Loads qtbase_de or qtbase_en from Qt's translations folder; when that file cannot be loaded,
    // nothing is installed on this call.
    if (translator.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

void CKontorixApp::FinishOpening(CKontorixDoc& doc, CFensterOberflaeche& ui,
                                 const CKonfigErgebnis& opened) {
    // The configuration file's refusal reason is reported before anything is shown.
    ReportRefusal(doc.ConfigPath(doc.configFile), opened.file.reason);
    // First start: a welcome box with the program icon, the language choice and the player count;
    // the new configuration is written from the last two answers. The title becomes the new-game
    // text even when the write failed, and that failure's message comes last.
    if (opened.outcome == EKonfiguration::FirstStart) {
        QMessageBox welcome(QMessageBox::NoIcon, Text(doc.LoadText(kOffsetWelcomeTitle)),
                            Text(doc.LoadText(kFirstStartMessage)), QMessageBox::Ok);
        welcome.setIconPixmap(QGuiApplication::windowIcon().pixmap(64, 64));
        welcome.exec();
        CSpracheDlg language(doc.languageBase);
        language.exec();
        // Most first games are one person against the computer.
        CPersonenDlg people(language.LanguageBase(), 1);
        people.exec();
        const CDateiErgebnis written =
            CreateFirstConfiguration(doc, language.LanguageBase(), people.People());
        doc.title = doc.LoadText(kOffsetNewGame);
        if (!written)
            ui.ShowMessage(doc.LoadText(written.message));
    } else if (!opened.file && opened.file.message > 0) {
        ui.ShowMessage(doc.LoadText(opened.file.message));
    }
}

int CKontorixApp::Run(CKontorixDoc& doc, CSpielleitung& engine, CFensterOberflaeche& ui,
                      CKlang& sound) {
    // The program settings come before the configuration, since they put the look on the document
    // and set the volumes.
    CProgrammeinstellungen settings;
    const auto settingsFile = doc.ConfigPath(CProgrammeinstellungen::kFileName);
    settings.Load(settingsFile);
    settings.ApplyLook(doc);
    sound.SetVolumes(settings.SoundVolume(), settings.MusicVolume());
    // The configuration is read first: its language holds from the start picture on.
    const CKonfigErgebnis opened = ::OpenDocument(doc);
    std::unique_ptr<CSplashWnd> splash;
    // The picture is shown, and its sound played, only when the language's start picture loads;
    // otherwise the start goes on without either.
    if (m_startPicture) {
        const QPixmap& picture = ResourceBitmap(doc.languageBase == kGerman ? kStartPictureGerman
                                                                            : kStartPictureEnglish);
        if (!picture.isNull()) {
            splash = std::make_unique<CSplashWnd>(picture);
            splash->show();
            sound.Play(FindFile(m_start.dataDirs, kStartSound).string(), false);
        }
    }
    // Runs after the splash is up, so the first start's dialogs appear over it. The translations
    // follow because the first start may have chosen the language.
    FinishOpening(doc, ui, opened);
    LoadQtTranslations(doc.languageBase);

    // The frame lives until Run returns. Attach routes the game's calls to it, and Attach(nullptr)
    // after the loop drops the pointer before the frame is destroyed.
    CMainFrame frame(doc, engine, ui, settings, settingsFile, doc.largeLayout);
    ui.Attach(&frame);
    ShowOnScreen(frame);
    // Offered only once the window is shown and placed.
    OfferToContinue(frame, doc, engine, ui);
    // One second after the event loop starts, the memory freed after start-up is handed back. The
    // timer belongs to the frame and ends with it.
    QTimer::singleShot(kSettleMs, &frame, &ReturnFreedMemory);
    const int result = QApplication::exec();
    ui.Attach(nullptr);
    return result;
}
