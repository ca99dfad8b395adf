// The manual itself: where links lead, what the search finds, and that the pages written for the
// game are complete: a page for every help context the program sets, and no broken link.

#include "ui/help/Handbuch.h"

#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/Texte.h"
#include "models/Ausbau.h"
#include "models/Besuch.h"
#include "models/Einstellungen.h"
#include "models/Festgeld.h"
#include "models/Mitspieler.h"
#include "models/Urkunde.h"
#include "models/Versicherung.h"
#include "models/Zusammenstellen.h"
#include "models/casino/Einsatz.h"
#include "models/casino/Karten.h"
#include "models/casino/Wuerfel.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"
#include "ui/help/Hilfe.h"
#include "ui/help/HilfeFenster.h"
#include "ui/stats/StatistikDlg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <map>

namespace {

// Appends a path relative to the source folder, which the build passes in as KONTORIX_SOURCE_DIR.
QString Source(const QString& relative) {
    return QStringLiteral(KONTORIX_SOURCE_DIR "/") + relative;
}

// canonicalFilePath resolves links and gives an empty string when the folder does not exist, which
// the tests assert against.
QString ManualFolder(int languageBase) {
    return QFileInfo(Source(QStringLiteral("data/manual/") + ManualLanguage(languageBase)))
        .canonicalFilePath();
}

// An unreadable file reads as empty, so it simply yields no matches.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates missing parent folders first; returns true only when the whole text was written.
bool Touch(const QString& path, const QByteArray& text = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// ---- Where a link leads -------------------------------------------------------------------

TEST(HandbuchLinkTest, OnlyTheManualsOwnFilesOpenInsideAndTheWebGoesToTheBrowser) {
    // Removed with its contents when the test ends.
    QTemporaryDir root;
    // Canonical, so the expected paths built from it and the folder passed to JudgeLink use the
    // same form.
    const QString base = QFileInfo(root.path()).canonicalFilePath();
    const QString de = base + QStringLiteral("/manual/de");
    for (const char* file :
         {"/manual/de/index.html", "/manual/de/rules.html", "/manual/de/img/board.png",
          "/manual/manual.css", "/manual/en/index.html", "/secret.txt"})
        ASSERT_TRUE(Touch(base + QLatin1String(file)));
    // A link that stays in the folder by name but leads out of it on disk.
    ASSERT_TRUE(
        QFile::link(base + QStringLiteral("/secret.txt"), de + QStringLiteral("/out.html")));
    // Relative links resolve against this page, and de is passed as the manual's folder.
    const QUrl page = QUrl::fromLocalFile(de + QStringLiteral("/index.html"));

    // Each case gives a link, where it must be sent and what it opens without the fragment. Links
    // inside de and the shared ../manual.css count as the manual's, and missing.html counts too
    // although no such file exists. ../en and ../de-old are refused although they lie in the
    // manual folder, the latter starting with the same name as de. out.html is refused because on
    // disk it leads to secret.txt. Among the schemes listed, only https, http and mailto go to the
    // browser.
    const struct {
        const char* link;
        ELinkTarget target;
        QString opens; // the file or address it leads to
    } cases[] = {
        {"rules.html", ELinkTarget::Manual, de + "/rules.html"},
        {"rules.html#turns", ELinkTarget::Manual, de + "/rules.html"},
        {"#turns", ELinkTarget::Manual, de + "/index.html"},
        {"img/board.png", ELinkTarget::Manual, de + "/img/board.png"},
        {"../manual.css", ELinkTarget::Manual, base + "/manual/manual.css"},
        {"./img/../rules.html", ELinkTarget::Manual, de + "/rules.html"},
        {"missing.html", ELinkTarget::Manual, de + "/missing.html"},
        {"../../../etc/passwd", ELinkTarget::Refused, QDir::cleanPath(base + "/../etc/passwd")},
        {"../../secret.txt", ELinkTarget::Refused, base + "/secret.txt"},
        {"../en/index.html", ELinkTarget::Refused, base + "/manual/en/index.html"},
        {"../de-old/index.html", ELinkTarget::Refused, base + "/manual/de-old/index.html"},
        {"out.html", ELinkTarget::Refused, de + "/out.html"},
        {"file:///etc/passwd", ELinkTarget::Refused, "/etc/passwd"},
        {"//example.org/share/x.html", ELinkTarget::Refused, "//example.org/share/x.html"},
        {"https://example.org/kontorix", ELinkTarget::Browser, "https://example.org/kontorix"},
        {"http://example.org/", ELinkTarget::Browser, "http://example.org/"},
        {"mailto:team@example.org", ELinkTarget::Browser, "mailto:team@example.org"},
        {"javascript:alert(1)", ELinkTarget::Refused, "javascript:alert(1)"},
        {"ftp://example.org/x", ELinkTarget::Refused, "ftp://example.org/x"},
        {"smb://server/share", ELinkTarget::Refused, "smb://server/share"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Judges each link as if it were clicked on that page.
        const CLinkDecision decision = JudgeLink(QUrl(QString::fromUtf8(c.link)), page, de);
        EXPECT_EQ(decision.target, c.target);
        QUrl opened = decision.url;
        // The fragment is dropped before comparing; it is checked on its own below.
        opened.setFragment({});
        // PreferLocalFile gives a file URL as a plain path and leaves other schemes as they are.
        EXPECT_EQ(opened.toString(QUrl::PreferLocalFile), c.opens);
    }
    // The place on the page goes with the page.
    EXPECT_EQ(JudgeLink(QUrl(QStringLiteral("rules.html#turns")), page, de).url.fragment(),
              QStringLiteral("turns"));
}

// ---- Search -------------------------------------------------------------------------------

TEST(HandbuchSearchTest, FindsPagesWithEveryWordIgnoringCaseBestFirst) {
    // Pasch appears on three pages but not on the deposit page, and Festgeld is the deposit page's
    // title as well as its text.
    const std::vector<CManualPage> pages{
        {"rules.html", "Spielregeln",
         "Wer einen Pasch würfelt, darf noch einmal würfeln. "
         "Drei Pasch nacheinander: ein Dreifachpasch."},
        {"board.html", "Das Spielbrett", "Jedes Feld des Bretts gehört zu einer Kette. Pasch."},
        {"deposit.html", "Festgeld", "Festgeld bringt Zinsen, wenn Sie über das Startfeld ziehen."},
        {"casinos.html", "Die Kasinos", "Im Kasino setzen Sie Geld; ein Pasch zählt dort nicht."},
    };
    // Expected files in order. Every query word must occur on a page for it to count: Zinsen and
    // Kette are on different pages, so nothing is found. Spaces around a word are ignored, and an
    // empty query finds nothing.
    const struct {
        const char* query;
        std::vector<QString> files;
    } cases[] = {
        {"dreifachpasch", {"rules.html"}},
        {"PASCH", {"rules.html", "board.html", "casinos.html"}},
        {"pasch kasino", {"casinos.html"}},
        {"  festgeld  ", {"deposit.html"}}, // named after the word: first, and found by title
        {"Zinsen Kette", {}},
        {"würfelt", {"rules.html"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<QString> files;
        for (const CSearchHit& hit : SearchManual(pages, QString::fromUtf8(c.query)))
            files.push_back(hit.file);
        EXPECT_EQ(files, c.files);
    }
    // The hit carries the page's title and a snippet holding the matched word as written on the
    // page.
    const auto hits = SearchManual(pages, QStringLiteral("Dreifachpasch"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].title, QStringLiteral("Spielregeln"));
    EXPECT_TRUE(hits[0].snippet.contains(QStringLiteral("Dreifachpasch")))
        << hits[0].snippet.toStdString();
}

TEST(HandbuchSearchTest, ASnippetIsCutAtWordsAroundTheMatch) {
    QString text;
    // Sixty words, Wort0 to Wort59, are put on both sides of the match, so it lies far from either
    // end and the snippet must be cut at both.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("Wort%1 ").arg(i);
    const std::vector<CManualPage> pages{{"long.html", "Lang", text + "Treffer " + text}};
    const auto hits = SearchManual(pages, QStringLiteral("treffer"));
    ASSERT_EQ(hits.size(), 1u);
    const QString& snippet = hits[0].snippet;
    // Cut ends are marked with an ellipsis next to the first and last kept word.
    EXPECT_TRUE(snippet.startsWith(QStringLiteral("… Wort"))) << snippet.toStdString();
    EXPECT_TRUE(snippet.endsWith(QStringLiteral(" …"))) << snippet.toStdString();
    EXPECT_TRUE(snippet.contains(QStringLiteral("Treffer"))) << snippet.toStdString();
    // The snippet must stay under 200 characters, against a page text of over 800.
    EXPECT_LT(snippet.size(), 200);
    // Whole words only at both ends.
    for (const QString& word : snippet.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_TRUE(word == QStringLiteral("…") || word == QStringLiteral("Treffer") ||
                    QRegularExpression(QStringLiteral("^Wort\\d+$")).match(word).hasMatch())
            << word.toStdString();
}

TEST(HandbuchSearchTest, ReadsTitleAndTextButNotTheNavigationLine) {
    QTemporaryDir root;
    // The page has a title with a suffix after a dash, a navigation paragraph, an escaped
    // ampersand and a picture.
    ASSERT_TRUE(Touch(root.filePath(QStringLiteral("rules.html")),
                      "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                      "<title>Spielregeln – Kontorix</title>"
                      "<link rel=\"stylesheet\" href=\"../manual.css\"></head><body>"
                      "<p class=\"nav\"><a href=\"index.html\">Inhalt</a></p>"
                      "<h1>Spielregeln</h1><p>Größte Sorgfalt &amp; Übersicht.</p>"
                      "<p><img src=\"img/rules.png\" alt=\"Bild\"></p></body></html>"));
    const auto pages = ReadManualPages(root.path());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].file, QStringLiteral("rules.html"));
    // The title is expected without the suffix of the title element.
    EXPECT_EQ(pages[0].title, QStringLiteral("Spielregeln"));
    // The entity must be decoded in the text.
    EXPECT_TRUE(pages[0].text.contains(QStringLiteral("Größte Sorgfalt & Übersicht.")));
    // Inhalt appears only in the navigation paragraph, so finding it would mean that paragraph was
    // read.
    EXPECT_FALSE(pages[0].text.contains(QStringLiteral("Inhalt")));
}

// ---- The manual as written for the game ---------------------------------------------------

// Every help context the program sets, from the constants of the dialogs and pages.
std::map<int, std::string> ProgramContexts() {
    // Keyed by context number, with the name used only for traces; a number listed twice keeps
    // only its first name, here and in the emplace below.
    std::map<int, std::string> contexts = {
        {CAusbau::kHelpContext, "CAusbau"},
        {CBesuch::kHelpContext, "CBesuch"},
        {CEinsatz::kHelpContext, "CEinsatz"},
        {CKarten::kHelpContext, "CKarten"},
        {CWuerfel::kHelpContext, "CWuerfel"},
        {CFestgeld::kHelpContext, "CFestgeld"},
        {CZusammenstellen::kHelpContext, "CZusammenstellen"},
        {CPreise::kHelpContext, "CPreise"},
        {CUrkunde::kHelpContext, "CUrkunde"},
        {CVersicherung::kHelpContext, "CVersicherung"},
        {CSpielerInfoDlg::kHelpContext, "CSpielerInfoDlg"},
        {CFrageDlg::kHelpContext, "CFrageDlg"},
        {CZeitungDlg::kHelpContext, "CZeitungDlg"},
        {CKatastropheDlg::kHelpContext, "CKatastropheDlg"},
        {CVerhandelnDlg::kHelpContext, "CVerhandelnDlg"},
        {CMitspieler::kHelpContext, "CMitspieler"},
        {CStatistikDlg::kHelpContext, "CStatistikDlg"},
    };
    // Each settings page brings its own context.
    for (int page = 0; page < kSettingsPages; ++page)
        contexts.emplace(PageHelpContext(static_cast<ESeite>(page)),
                         "settings page " + std::to_string(page));
    return contexts;
}

// A dialog that sets a help context of its own is in the list above.
TEST(HandbuchContentTest, TheListOfContextsHoldsEveryContextTheSourcesSet) {
    const auto contexts = ProgramContexts();
    // Matches kHelpContext or helpContext assigned a number, capturing it in group 1, and
    // m_help(name, number), capturing it in group 2.
    const QRegularExpression set(
        QStringLiteral(R"re((?:kHelpContext|helpContext)\s*=\s*(\d+)|m_help\(\w+,\s*(\d+)\))re"));
    // Counts every match, zero included, so the last check can tell unread sources from a complete
    // list.
    int seen = 0;
    // Searches these three folders under the source folder, with all their subfolders.
    for (const char* layer : {"models", "ui", "engine"}) {
        QDirIterator files(Source(QString::fromLatin1(layer)), {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            auto matches = set.globalMatch(ReadAll(path));
            while (matches.hasNext()) {
                const auto match = matches.next();
                // The number comes from whichever group matched; the other is empty.
                const int context =
                    (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
                ++seen;
                // Zero is not looked up; the content test below uses PageForContext(0) as the page
                // of no particular context.
                if (context != 0) {
                    EXPECT_TRUE(contexts.count(context))
                        << path.toStdString() << " sets help context " << context;
                }
            }
        }
    }
    EXPECT_GT(seen, 0) << "the sources were not read";
}

class HandbuchContentTest : public ::testing::TestWithParam<int> {};

TEST_P(HandbuchContentTest, EveryHelpContextOpensItsOwnPage) {
    // Empty when the manual for this language is missing.
    const QString folder = ManualFolder(GetParam());
    ASSERT_FALSE(folder.isEmpty()) << "no manual for " << ManualLanguage(GetParam()).toStdString();
    CTestWindow w;
    // Set before the Help command so the manual opens in this language.
    w.doc.languageBase = GetParam();
    std::map<QString, QString> titles;
    // Page titles by file name, for comparing with the help window's title.
    for (const CManualPage& page : ReadManualPages(folder))
        titles[page.file] = page.title;
    for (const auto& [context, who] : ProgramContexts()) {
        SCOPED_TRACE(who + " " + std::to_string(context));
        const QString page = PageForContext(context);
        // A context that maps to the same page as zero counts as having no page of its own.
        EXPECT_NE(page, PageForContext(0)) << "no page for this context";
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + page))
            << page.toStdString() << " is missing";
        // Help is expected to open the page for this context.
        w.doc.helpContext = context;
        w.Frame().Run(EBefehl::Help);
        const CHilfeFenster* window = w.Frame().Help().Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->PageFile(), page);
        // The page shown must come from this language's folder, found by its folder name in the
        // path.
        EXPECT_TRUE(window->Page().source().toLocalFile().contains(
            QLatin1Char('/') + ManualLanguage(GetParam()) + QLatin1Char('/')));
        // The map operator adds an empty title for a page not read from the folder, so that case
        // fails here.
        EXPECT_FALSE(titles[page].isEmpty());
        // The window title must start with the page title followed by a dash.
        EXPECT_TRUE(window->windowTitle().startsWith(titles[page] + QStringLiteral(" – ")))
            << window->windowTitle().toStdString();
    }
    // No message box may appear for any context.
    EXPECT_TRUE(w.answers.Messages().empty());
}

// Every link and picture leads to a file of the manual (or, for a link, to a web page), and a
// place on a page that a link names is there.
TEST_P(HandbuchContentTest, EveryLinkAndPictureLeadsToAFileOfTheManual) {
    const QString folder = ManualFolder(GetParam());
    ASSERT_FALSE(folder.isEmpty());
    // Captures the attribute name and the value of every href or src given in double quotes.
    const QRegularExpression reference(QStringLiteral(R"re(\b(href|src)\s*=\s*"([^"]*)")re"));
    int pages = 0;
    // Only html files directly in the language folder, sorted by name.
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        ++pages;
        const QString path = folder + QLatin1Char('/') + name;
        const QUrl page = QUrl::fromLocalFile(path);
        auto matches = reference.globalMatch(ReadAll(path));
        while (matches.hasNext()) {
            const auto match = matches.next();
            const QString link = match.captured(2);
            SCOPED_TRACE(name.toStdString() + ": " + link.toStdString());
            const CLinkDecision decision = JudgeLink(QUrl(link), page, folder);
            // Browser links are allowed in the manual only as href and with https, although the
            // judge also sends http and mailto to the browser.
            if (decision.target == ELinkTarget::Browser) {
                EXPECT_EQ(match.captured(1), QStringLiteral("href")) << "a picture from outside";
                EXPECT_EQ(decision.url.scheme(), QStringLiteral("https"));
                continue;
            }
            // ASSERT ends the whole test at the first link that would be refused.
            ASSERT_EQ(decision.target, ELinkTarget::Manual) << "leads out of the manual";
            const QString file = decision.url.toLocalFile();
            EXPECT_TRUE(QFileInfo(file).isFile()) << "no such file";
            if (const QString place = decision.url.fragment(); !place.isEmpty()) {
                // escape makes the fragment's characters literal; the place must be named by an id
                // or name attribute in the target file.
                const QRegularExpression anchor(QStringLiteral(R"re(\b(id|name)\s*=\s*"%1")re")
                                                    .arg(QRegularExpression::escape(place)));
                EXPECT_TRUE(anchor.match(ReadAll(file)).hasMatch())
                    << "no place " << place.toStdString();
            }
        }
    }
    // Guards against an empty or wrong folder, where the loop would find nothing to fail on.
    EXPECT_GT(pages, 0) << "no pages";
}

// The two languages have the same pages, so a link works in both.
TEST(HandbuchContentTest, BothLanguagesHaveTheSamePages) {
    // Sorted html file names of one language's folder.
    const auto names = [](int languageBase) {
        return QDir(ManualFolder(languageBase))
            .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    };
    EXPECT_EQ(names(kGerman), names(kEnglish));
    // The page of context zero is among them, and by the line above it is in English too.
    EXPECT_TRUE(names(kGerman).contains(PageForContext(0)));
}

// Runs each content test once per language, named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, HandbuchContentTest, kBothLanguages, LanguageName);

} // namespace
