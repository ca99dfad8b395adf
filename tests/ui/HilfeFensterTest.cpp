// The help window and the ways to it: the help command, F1 in a dialog and the dialogs' help
// buttons, on a small manual of the test's own.

#include "ui/help/HilfeFenster.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "core/texts/Hilfe.h"
#include "ui/help/Hilfe.h"
#include "ui/settings/MyPropertySheet.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A data folder with a manual in both languages: the contents, every page the program asks for
// and a rules page, each titled "<language> <page name>".
class CTestManual {
public:
    // Each language gets the same set: a contents page that links every page the program asks for,
    // one short page per context, and a rules page. The rules page holds the search word, an
    // internal link, a web link, a file link and a link to a page that does not exist, which the
    // link test uses.
    CTestManual() {
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("en")}) {
            QString contents;
            for (const auto& [context, file] : ContextPages())
                contents += QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(file);
            Write(language, QStringLiteral("index.html"), contents);
            for (const auto& [context, file] : ContextPages())
                Write(language, file, QStringLiteral("<p>Seite für einen Dialog.</p>"));
            Write(language, QStringLiteral("rules.html"),
                  QStringLiteral("<p>Wer dreimal hintereinander einen Pasch würfelt, hat einen "
                                 "Dreifachpasch.</p><p><a href=\"index.html\">zurück</a> "
                                 "<a href=\"https://example.org/\">Netz</a> "
                                 "<a href=\"file:///etc/passwd\">Datei</a> "
                                 "<a href=\"gone.html\">fehlt</a></p>"));
        }
        // The stylesheet sits one level above the language folders, matching the "../manual.css"
        // link in every page.
        QFile style(m_root.filePath(QStringLiteral("manual/manual.css")));
        EXPECT_TRUE(style.open(QIODevice::WriteOnly));
        style.write("h1 { color: #1f4e79; }\n");
    }

    // The temporary folder's root, which the fixture puts into the document's data folders.
    std::filesystem::path Folder() const { return m_root.path().toStdString(); }

    // Drops ".html" from the file name, so ("de", "settings-rules.html") gives "de
    // settings-rules".
    static QString Title(const QString& language, const QString& file) {
        return language + QLatin1Char(' ') + QString(file).remove(QStringLiteral(".html"));
    }

private:
    // Creates the language folder on every call, which is harmless once it exists. Each page
    // starts with a navigation line linking "Inhalt", which the search test expects never to count
    // as a hit.
    void Write(const QString& language, const QString& file, const QString& body) {
        QDir(m_root.path()).mkpath(QStringLiteral("manual/") + language);
        QFile page(m_root.filePath(QStringLiteral("manual/%1/%2").arg(language, file)));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        const QString title = Title(language, file);
        page.write(QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<title>%1 – Kontorix</title><link rel=\"stylesheet\" "
                                  "href=\"../manual.css\"></head><body><p class=\"nav\">"
                                  "<a href=\"index.html\">Inhalt</a></p><h1>%1</h1>%2</body>"
                                  "</html>\n")
                       .arg(title, body)
                       .toUtf8());
    }

    // Removed along with its files when the manual object is destroyed.
    QTemporaryDir m_root;
};

// Whether Qt keeps input from a window because a modal dialog is open, as it last said.
class CBlockWatch : public QObject {
public:
    // An application-wide filter sees the block events of every window, including help windows
    // created later.
    CBlockWatch() { qApp->installEventFilter(this); }
    std::map<const QObject*, bool> blocked;

protected:
    // Only the latest block or unblock event per object is kept. Returning false lets every event
    // go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            blocked[watched] = event->type() == QEvent::WindowBlocked;
        return false;
    }
};

class HilfeFensterTest : public ::testing::Test {
protected:
    // The test manual goes to the front of the list, ahead of the folders the test window already
    // has.
    HilfeFensterTest() { w.doc.dataDirs.insert(w.doc.dataDirs.begin(), manual.Folder()); }

    // Null until the help command has first found a manual.
    CHilfeFenster* Window() { return w.Frame().Help().Window(); }
    // The help command shows the page for the context set in the document just before it.
    CHilfeFenster& Open(int context) {
        w.doc.helpContext = context;
        w.Frame().Run(EBefehl::Help);
        EXPECT_NE(Window(), nullptr);
        return *Window();
    }

    // Declared before w, so w and its help window are destroyed before the manual folder is
    // removed.
    CTestManual manual;
    CTestWindow w;
};

TEST_F(HilfeFensterTest, TheHelpCommandShowsThePageOfTheContextAndItsTitle) {
    EXPECT_TRUE(w.Frame().Action(EBefehl::Help)->isEnabled());
    const struct {
        int context;
        const char* page;
    } cases[] = {{0, "index.html"},    {116, "settings-rules.html"},
                 {102, "expand.html"}, {122, "settings-sound.html"},
                 {999, "index.html"},  {-1, "index.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        CHilfeFenster& window = Open(c.context);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.PageFile(), QString::fromLatin1(c.page));
        // For context 102 the expected title is "de expand – Kontorix-Hilfe", built from the
        // page's language and name.
        EXPECT_EQ(window.windowTitle(),
                  CTestManual::Title(QStringLiteral("de"), QString::fromLatin1(c.page)) +
                      QStringLiteral(" – Kontorix-Hilfe"));
    }
    // Every page asked for exists, so no case produced a message.
    EXPECT_TRUE(w.answers.Messages().empty());
}

TEST_F(HilfeFensterTest, AfterTheLanguageCommandTheManualOfTheNewLanguageOpens) {
    // Opening after the language change gives the English manual, and the title suffix changes
    // from "-Hilfe" to " Help".
    EXPECT_EQ(Open(117).windowTitle(), QStringLiteral("de player-info – Kontorix-Hilfe"));
    w.doc.languageBase = kEnglish;
    CHilfeFenster& window = Open(117);
    EXPECT_EQ(window.LanguageBase(), kEnglish);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("en player-info – Kontorix Help"));
    EXPECT_TRUE(window.Page().source().path().endsWith(QStringLiteral("/en/player-info.html")));
}

class HilfeOhneHandbuchTest : public ::testing::TestWithParam<int> {};

// The parameter is the language base, so the missing-manual message is checked once per language.
TEST_P(HilfeOhneHandbuchTest, WithoutTheManualThePlayerIsTold) {
    CTestWindow w;
    QTemporaryDir empty;
    // The data folders are replaced by one empty folder, so no manual can be found anywhere.
    w.doc.dataDirs = {empty.path().toStdString()};
    w.doc.languageBase = GetParam();
    w.Frame().Run(EBefehl::Help);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromStdString(
                                        LoadText(GetParam(), kOffsetHelpFailed))});
    // Without a manual, no window is created at all.
    EXPECT_EQ(w.Frame().Help().Window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, HilfeOhneHandbuchTest, kBothLanguages, LanguageName);

// A modal dialog takes the main window's keys away, so F1 is caught in the dialog; the help
// window is handed to the dialog, so the player can use it while the dialog is open, and stays
// open after the dialog closes.
TEST_F(HilfeFensterTest, F1InADialogOpensItsPageBesideTheDialog) {
    const struct {
        EBefehl command;
        const char* page;
    } cases[] = {{EBefehl::PlayerInfo, "player-info.html"},
                 {EBefehl::Players, "players.html"},
                 {EBefehl::Settings, "settings-game.html"},
                 {EBefehl::PlayerInfo, "player-info.html"}}; // once more, with the window open
    // Created before any dialog opens, so it sees every block event sent while the dialogs are
    // shown.
    CBlockWatch watch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QString shown;
        bool visible = false;
        bool usable = false;
        w.answers.onDialog = [&](QDialog* dialog) {
            // F1 goes to the focused widget, or to the dialog itself when nothing has focus, as a
            // key press would.
            QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(focus, Qt::Key_F1);
            if (CHilfeFenster* window = Window()) {
                shown = window->PageFile();
                visible = window->isVisible();
                // A window with no recorded event has no entry, and operator[] then gives false,
                // so it counts as usable.
                usable = !watch.blocked[window];
            }
            // The hook returns false in every case, having only taken its readings.
            return false;
        };
        w.Frame().Run(c.command);
        EXPECT_EQ(shown, QString::fromLatin1(c.page));
        EXPECT_TRUE(visible);
        EXPECT_TRUE(usable) << "the dialog blocks the help window";
        ASSERT_NE(Window(), nullptr) << "the window went with the dialog";
        EXPECT_TRUE(Window()->isVisible());
        // The window's parent is the main frame rather than the dialog, which is why it outlives
        // the dialog.
        EXPECT_EQ(Window()->parentWidget(), &w.Frame());
    }
    // After the dialogs close, the context is back to 0, the contents page.
    EXPECT_EQ(w.doc.helpContext, 0);
}

TEST_F(HilfeFensterTest, TheSheetsHelpButtonAndF1ShowThePageOfTheTabInFront) {
    const struct {
        ESeite tab;
        const char* page;
    } cases[] = {{ESeite::Einstellungen, "settings-game.html"},
                 {ESeite::Regeln, "settings-rules.html"},
                 {ESeite::Kasino, "settings-casino.html"},
                 {ESeite::Farben, "settings-colours.html"},
                 {ESeite::Sound, "settings-sound.html"}};
    std::vector<std::pair<QString, QString>> shown; // by button, by F1
    w.answers.onDialog = [&](QDialog* dialog) {
        auto* sheet = dynamic_cast<CMyPropertySheet*>(dialog);
        if (!sheet)
            return false;
        for (const auto& c : cases) {
            // The tab index is taken straight from the ESeite value, so the enumeration order must
            // match the sheet's tab order.
            sheet->Tabs()->setCurrentIndex(static_cast<int>(c.tab));
            Button(*sheet, QStringLiteral("&Hilfe"))->click();
            // If no window appeared, the loop stops, and the size check after the run reports it.
            if (!Window())
                return false;
            const QString byButton = Window()->PageFile();
            // Resetting to the contents page makes sure the F1 result is not just the page the
            // button left.
            Window()->ShowPage(QStringLiteral("index.html"));
            QTest::keyClick(sheet->Tabs(), Qt::Key_F1);
            shown.emplace_back(byButton, Window()->PageFile());
        }
        return false;
    };
    w.Frame().Run(EBefehl::Settings);
    // ASSERT, so the indexed comparisons below stay within shown.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, QString::fromLatin1(cases[i].page));
        EXPECT_EQ(shown[i].second, QString::fromLatin1(cases[i].page));
    }
}

TEST_F(HilfeFensterTest, LinksOpenManualPagesInsideAndAskBeforeTheBrowser) {
    CHilfeFenster& window = Open(0);
    std::vector<QUrl> started;
    // The recorder replaces the real browser start and reports success, so no browser opens.
    window.SetBrowserStart([&](const QUrl& url) {
        started.push_back(url);
        return true;
    });
    window.ShowPage(QStringLiteral("rules.html"));
    // The refusal names only the path, the missing-page text names the file, and the question
    // names the full URL.
    const QString refused =
        QString::fromStdString(FillIn(LoadText(kGerman, kOffsetHelpRefused), {"/etc/passwd"}));
    const QString missing =
        QString::fromStdString(FillIn(LoadText(kGerman, kOffsetHelpPageMissing), {"gone.html"}));
    const QString ask = QString::fromStdString(
        FillIn(LoadText(kGerman, kOffsetHelpOpenInBrowser), {"https://example.org/"}));
    // A web link asks first: No starts nothing, Yes starts the browser. A file link is refused and
    // a missing page is reported, both without a question. All of these leave the rules page in
    // place, while the internal link opens silently.
    const struct {
        const char* link;
        QMessageBox::StandardButton reply;
        std::vector<QString> messages;
        bool browser;
        const char* page; // shown afterwards
    } cases[] = {
        {"https://example.org/", QMessageBox::No, {ask}, false, "rules.html"},
        {"https://example.org/", QMessageBox::Yes, {ask}, true, "rules.html"},
        {"file:///etc/passwd", QMessageBox::NoButton, {refused}, false, "rules.html"},
        {"gone.html", QMessageBox::NoButton, {missing}, false, "rules.html"},
        {"index.html", QMessageBox::NoButton, {}, false, "index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Each case starts on the rules page, so the page left by the previous case cannot carry
        // over.
        window.ShowPage(QStringLiteral("rules.html"));
        started.clear();
        // Counting the messages already seen lets Messages(before) return only this case's
        // messages.
        const size_t before = w.answers.seen.size();
        // A reply is queued only for the cases that ask a question.
        if (c.reply != QMessageBox::NoButton)
            w.answers.replies.push_back(c.reply);
        window.FollowLink(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(w.answers.Messages(before), c.messages);
        EXPECT_EQ(started, c.browser ? std::vector<QUrl>{QUrl(QString::fromLatin1(c.link))}
                                     : std::vector<QUrl>{});
        EXPECT_EQ(window.PageFile(), QString::fromLatin1(c.page));
    }
}

TEST_F(HilfeFensterTest, KeysMoveThroughTheHistoryFindTheSearchAndClose) {
    CHilfeFenster& window = Open(0);
    window.activateWindow();
    // A window of the main window counts as active with it: wait for the window itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    // The history is now contents, rules, deed. Two steps back reach contents, one forward gives
    // rules, and Alt+Home jumps to contents.
    window.FollowLink(QUrl(QStringLiteral("rules.html")));
    window.FollowLink(QUrl(QStringLiteral("deed.html")));
    const struct {
        QKeyCombination key;
        const char* page;
    } steps[] = {{Qt::ALT | Qt::Key_Left, "rules.html"},
                 {Qt::ALT | Qt::Key_Left, "index.html"},
                 {Qt::ALT | Qt::Key_Right, "rules.html"},
                 {Qt::ALT | Qt::Key_Home, "index.html"}};
    for (const auto& s : steps) {
        // The keys go to the page widget, as the player would press them while reading.
        QTest::keyClick(&window.Page(), s.key.key(), s.key.keyboardModifiers());
        EXPECT_EQ(window.PageFile(), QString::fromLatin1(s.page));
    }
    // Ctrl+F moves focus into the search field, and Escape there hides the whole window.
    QTest::keyClick(&window.Page(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), &window.SearchField());
    QTest::keyClick(&window.SearchField(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HilfeFensterTest, SearchListsTheOnePageWithTheWordAndEnterOpensIt) {
    CHilfeFenster& window = Open(0);
    // The mixed case still finds "Dreifachpasch", which appears in the German manual only on the
    // rules page, so there is exactly one hit.
    QTest::keyClicks(&window.SearchField(), QStringLiteral("dreifachPASCH"));
    ASSERT_EQ(window.Hits().size(), 1u);
    EXPECT_EQ(window.Hits()[0].file, QStringLiteral("rules.html"));
    EXPECT_EQ(window.Hits()[0].title, QStringLiteral("de rules"));
    EXPECT_TRUE(window.Hits()[0].snippet.contains(QStringLiteral("Dreifachpasch")));
    QString listed;
    // The result list is the window's other text browser; the page itself is skipped.
    for (const QTextBrowser* list : window.findChildren<QTextBrowser*>())
        if (list != &window.Page())
            listed = list->toPlainText();
    EXPECT_TRUE(listed.contains(QStringLiteral("de rules"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("einen Dreifachpasch."))) << listed.toStdString();
    // Enter opens the first hit and selects the found word in it.
    QTest::keyClick(&window.SearchField(), Qt::Key_Return);
    EXPECT_EQ(window.PageFile(), QStringLiteral("rules.html"));
    EXPECT_EQ(window.Page().textCursor().selectedText(), QStringLiteral("Dreifachpasch"));

    // The navigation line is on every page and is no hit; a word that is nowhere gives none.
    window.Search(QStringLiteral("Inhalt"));
    EXPECT_TRUE(window.Hits().empty());
    // The nothing-found text can be in any label, so each visible label is checked for the
    // filled-in message.
    const auto heading = window.findChildren<QLabel*>();
    bool told = false;
    const QString nothing =
        QString::fromStdString(FillIn(LoadText(kGerman, kOffsetHelpNothingFound), {"Inhalt"}));
    for (const QLabel* label : heading)
        told = told || (label->isVisible() && label->text() == nothing);
    EXPECT_TRUE(told);
    // An empty search must not leave the nothing-found message showing.
    window.Search(QString());
    for (const QLabel* label : heading)
        EXPECT_FALSE(label->isVisible() && label->text() == nothing);
}

TEST_F(HilfeFensterTest, TheWindowKeepsItsSize) {
    // Closing the window is what stores its size in the program settings.
    Open(0).resize(640, 480);
    Window()->close();
    CProgrammeinstellungen stored;
    stored.Load(w.doc.ConfigPath(CProgrammeinstellungen::kFileName));
    // Both values are read with a default of 0 and a range of 0 to 9999.
    EXPECT_EQ(stored.Number("helpWidth", 0, 0, 9999), 640);
    EXPECT_EQ(stored.Number("helpHeight", 0, 0, 9999), 480);
    // A new help object built from the reloaded settings must open at the stored size.
    CHilfe again(w.doc, stored, w.doc.ConfigPath(CProgrammeinstellungen::kFileName), &w.Frame());
    again.Show(0);
    ASSERT_NE(again.Window(), nullptr);
    EXPECT_EQ(again.Window()->size(), QSize(640, 480));
}

// A page put into the manual that names pictures outside it: by an absolute file URL, by a path
// that climbs out, and through a symbolic link inside the manual. Not one of them is opened.
TEST_F(HilfeFensterTest, PicturesFromOutsideTheManualAreNeverRead) {
    QTemporaryDir outside;
    // Saving three real pictures outside the manual means any attempt to load them would succeed
    // if made.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"absolut.png", "hinauf.png", "verweis.png"})
        ASSERT_TRUE(picture.save(outside.filePath(QString::fromLatin1(name))));
    // Non-blocking, so the read at the end returns at once when nothing happened.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Any open of, or read from, a file in the outside folder queues an event on this watch.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(outside.path()).constData(),
                                  IN_OPEN | IN_ACCESS),
              0);

    const QString pages = QString::fromStdString((manual.Folder() / "manual").string());
    QStringList urls;
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("en")}) {
        const QDir dir(pages + QLatin1Char('/') + language);
        // A symbolic link inside the manual that points at a picture outside it.
        ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("verweis.png")),
                                dir.filePath(QStringLiteral("verweis.png"))));
        // The German and English folders lie at the same depth, so the three strings are the same
        // for both languages and the last loop's list serves both.
        urls = {QUrl::fromLocalFile(outside.filePath(QStringLiteral("absolut.png"))).toString(),
                dir.relativeFilePath(outside.filePath(QStringLiteral("hinauf.png"))),
                QStringLiteral("verweis.png")};
        // From manual/<language>, getting out takes at least three steps up: past the language,
        // the manual and the temporary root.
        ASSERT_TRUE(urls[1].startsWith(QStringLiteral("../../../")));
        QFile page(dir.filePath(QStringLiteral("bilder.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral("<html><head><title>Bilder</title></head><body><p>"
                                  "<img src=\"%1\"><img src=\"%2\"><img src=\"%3\"></p>"
                                  "</body></html>")
                       .arg(urls[0], urls[1], urls[2])
                       .toUtf8());
    }

    CHilfeFenster& window = Open(0);
    // ShowPage reports whether the page loaded; without it, the picture checks would prove
    // nothing.
    ASSERT_TRUE(window.ShowPage(QStringLiteral("bilder.html")));
    window.show();
    QTextDocument& document = *window.Page().document();
    // Layout and painting are both forced, since either could make the document load its images.
    document.documentLayout()->documentSize(); // lays out the pictures
    window.Page().grab();                      // and paints them
    QCoreApplication::processEvents();
    for (const QString& url : urls) {
        // Every picture must come back empty from the document's resources.
        const QVariant shown = document.resource(QTextDocument::ImageResource, QUrl(url));
        EXPECT_TRUE(shown.value<QImage>().isNull()) << url.toStdString();
    }
    char events[4096];
    // With no events, a non-blocking read returns -1, so any positive count means a picture file
    // was touched.
    const auto got = ::read(watch, events, sizeof events);
    EXPECT_LE(got, 0) << "a picture outside the manual was opened";
    ::close(watch);
}

class HilfeBildTest : public ::testing::TestWithParam<int> {};

// The real manual, to look at: the contents page, and a search beside a page. The build copies
// the manual beside the program, so a missing manual is a fault, not a reason to skip.
TEST_P(HilfeBildTest, Screenshot) {
    const bool german = GetParam() == kGerman;
    CTestWindow w;
    w.doc.languageBase = GetParam();
    // Context 0 asks for the contents page.
    w.doc.helpContext = 0;
    w.Frame().Run(EBefehl::Help);
    CHilfeFenster* window = w.Frame().Help().Window();
    ASSERT_NE(window, nullptr) << "no manual in the build folder";
    window->resize(900, 680);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PageFile(), QStringLiteral("index.html"));
    EXPECT_TRUE(window->windowTitle().startsWith(german ? QStringLiteral("Inhalt")
                                                        : QStringLiteral("Contents")))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(w.answers.Messages().empty());
    SaveScreenshot(*window, QStringLiteral("help"), w.doc);

    window->ShowPage(QStringLiteral("rules.html"));
    EXPECT_EQ(window->PageFile(), QStringLiteral("rules.html"));
    // The search word is chosen per language, since each manual speaks of doubles in its own
    // words.
    const QString word = german ? QStringLiteral("Pasch") : QStringLiteral("doubles");
    window->Search(word);
    bool rulesListed = false;
    // Every hit must show the word in its snippet, case aside, and the rules page must be among
    // the hits.
    for (const auto& hit : window->Hits()) {
        rulesListed = rulesListed || hit.file == QStringLiteral("rules.html");
        EXPECT_TRUE(hit.snippet.contains(word, Qt::CaseInsensitive)) << hit.file.toStdString();
    }
    EXPECT_TRUE(rulesListed) << "the rules speak of " << word.toStdString();
    SaveScreenshot(*window, QStringLiteral("help-search"), w.doc);
}

// Runs the screenshot test once for each language.
INSTANTIATE_TEST_SUITE_P(Languages, HilfeBildTest, kBothLanguages, LanguageName);

} // namespace
