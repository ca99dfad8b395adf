/*
 * Maps help contexts to manual pages, finds the manual folder for a language, judges where links
 * on manual pages may lead, and reads and searches the pages' plain text. FindManual supplies the
 * canonical language folder that JudgeLink and ReadManualPages take, and ReadManualPages yields
 * the pages that SearchManual scores. Apart from the static page table and regular expressions,
 * nothing is kept between calls.
 */
#include "ui/help/Handbuch.h"

#include "core/Texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace {

// The contents page: FindManual tests for it and PageForContext falls back to it.
const QString kContents = QStringLiteral("index.html");

// Reads a page for its text only: no stylesheet or picture is fetched on the way.
class CTextOnlyDocument : public QTextDocument {
protected:
    // An empty answer for every resource means setHtml loads no file; only the page's own text is
    // read.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Some text on either side of the match, cut at spaces, marked where it was cut.
QString SnippetAround(const QString& text, qsizetype pos, qsizetype length) {
    // The window starts 60 characters before the match and ends 110 after it, clipped to the text.
    // A cut moves to a space only if the match stays whole: a match at 100 of length 5 starts at
    // 40, then just past the first space from 40 on if that lies before 100, and ends at the last
    // space up to 215 if that lies beyond 105.
    constexpr qsizetype kBefore = 60;
    constexpr qsizetype kAfter = 110;
    qsizetype start = std::max<qsizetype>(0, pos - kBefore);
    qsizetype end = std::min(text.size(), pos + length + kAfter);
    if (start > 0) {
        const qsizetype space = text.indexOf(QLatin1Char(' '), start);
        if (space >= 0 && space < pos)
            start = space + 1;
    }
    if (end < text.size()) {
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end);
        if (space > pos + length)
            end = space;
    }
    // simplified folds the line breaks of the plain text into single spaces.
    QString snippet = text.mid(start, end - start).simplified();
    if (start > 0)
        snippet.prepend(QStringLiteral("… "));
    if (end < text.size())
        snippet.append(QStringLiteral(" …"));
    return snippet;
}

} // namespace

const std::map<int, QString>& ContextPages() {
    // Built once, on the first call.
    static const std::map<int, QString> pages{
        {102, QStringLiteral("expand.html")},
        {103, QStringLiteral("visit.html")},
        {104, QStringLiteral("casino-stake.html")},
        {105, QStringLiteral("settings-game.html")},
        {106, QStringLiteral("settings-colours.html")},
        {107, QStringLiteral("setup-game.html")},
        {108, QStringLiteral("deposit.html")},
        {109, QStringLiteral("quiz.html")},
        {110, QStringLiteral("card-game.html")},
        {111, QStringLiteral("dice-game.html")},
        {112, QStringLiteral("settings-casino.html")},
        {113, QStringLiteral("disaster.html")},
        {114, QStringLiteral("deed.html")},
        {115, QStringLiteral("setup-prices.html")},
        {116, QStringLiteral("settings-rules.html")},
        {117, QStringLiteral("player-info.html")},
        {118, QStringLiteral("players.html")},
        {119, QStringLiteral("trade.html")},
        {120, QStringLiteral("insurance.html")},
        {121, QStringLiteral("newspaper.html")},
        {122, QStringLiteral("settings-sound.html")},
        {130, QStringLiteral("statistics.html")},
    };
    return pages;
}

QString PageForContext(int context) {
    const auto& pages = ContextPages();
    const auto it = pages.find(context);
    return it == pages.end() ? kContents : it->second;
}

QString ManualLanguage(int languageBase) {
    // Every base other than kGerman gets the English manual.
    return languageBase == kGerman ? QStringLiteral("de") : QStringLiteral("en");
}

std::optional<QString> FindManual(const std::vector<std::filesystem::path>& dataDirs,
                                  int languageBase) {
    for (const auto& dir : dataDirs) {
        // Data folders are tried in order as <dir>/manual/<language>; the first holding the
        // contents page wins, returned canonical so JudgeLink's prefix test compares like with
        // like.
        const QDir folder(QString::fromStdString((dir / "manual").string()) + QLatin1Char('/') +
                          ManualLanguage(languageBase));
        if (QFileInfo::exists(folder.filePath(kContents)))
            return QFileInfo(folder.path()).canonicalFilePath();
    }
    return std::nullopt;
}

CLinkDecision JudgeLink(const QUrl& link, const QUrl& page, const QString& languageDir) {
    // A relative link is resolved against its page first, so "../x.html" is judged by where it
    // really points.
    const QUrl url = link.isRelative() ? page.resolved(link) : link;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        return {ELinkTarget::Browser, url};
    // Other schemes can start any program the desktop has registered for them.
    if (scheme != QLatin1String("file") || !url.host().isEmpty())
        return {ELinkTarget::Refused, url};
    // cleanPath removes ".." steps before the prefix test; a file that does not exist keeps its
    // cleaned path, which must still lie inside the folder.
    QString path = QDir::cleanPath(url.toLocalFile());
    // A link inside the folder can still lead out of it through a symbolic link.
    if (const QFileInfo file(path); file.exists())
        path = file.canonicalFilePath();
    // The shared stylesheet beside the language folders is the one file outside them let through,
    // compared canonically too.
    QString sharedStyle = QDir::cleanPath(languageDir + QStringLiteral("/../manual.css"));
    if (const QFileInfo style(sharedStyle); style.exists())
        sharedStyle = style.canonicalFilePath();
    // The trailing slash stops a sibling folder whose name merely begins with the language
    // folder's name. An allowed link gets the local URL with its fragment put back; a refused one
    // keeps the resolved URL.
    const bool inside = path.startsWith(languageDir + QLatin1Char('/')) || path == sharedStyle;
    QUrl local = QUrl::fromLocalFile(path);
    local.setFragment(url.fragment());
    return {inside ? ELinkTarget::Manual : ELinkTarget::Refused, inside ? local : url};
}

QString PageTitle(const QString& documentTitle) {
    // Strips a trailing dash or en dash between whitespace followed by the program's name.
    static const QRegularExpression program(QStringLiteral("\\s+[–-]\\s+Kontorix$"));
    return QString(documentTitle).remove(program).trimmed();
}

std::vector<CManualPage> ReadManualPages(const QString& languageDir) {
    // Non-greedy across lines, so each navigation paragraph goes on its own instead of everything
    // from the first to the last.
    static const QRegularExpression navigation(QStringLiteral("<p class=\"nav\">.*?</p>"),
                                               QRegularExpression::DotMatchesEverythingOption |
                                                   QRegularExpression::CaseInsensitiveOption);
    std::vector<CManualPage> pages;
    const QDir folder(languageDir);
    // Sorted by name for a stable order; a file that cannot be opened is skipped.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        CTextOnlyDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()).remove(navigation));
        QString title = PageTitle(document.metaInformation(QTextDocument::DocumentTitle));
        // A page without a title uses its file name, so every hit has a title to show and sort by.
        if (title.isEmpty())
            title = name;
        pages.push_back({name, title, document.toPlainText()});
    }
    return pages;
}

std::vector<CSearchHit> SearchManual(const std::vector<CManualPage>& pages, const QString& query) {
    // A blank query finds nothing.
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    struct CScored {
        CSearchHit hit;
        qsizetype score;
    };
    std::vector<CScored> found;
    for (const CManualPage& page : pages) {
        qsizetype score = 0;
        bool all = true;
        for (const QString& word : words) {
            // count takes every occurrence, inside longer words too; a word found 3 times in the
            // text and also in the title scores 3 + 10 = 13.
            const qsizetype inText = page.text.count(word, Qt::CaseInsensitive);
            const bool inTitle = page.title.contains(word, Qt::CaseInsensitive);
            all = all && (inText > 0 || inTitle);
            // A page named after the word is the best answer.
            score += inText + (inTitle ? 10 : 0);
        }
        if (!all)
            continue;
        // The snippet surrounds the first query word's first place in the text; if that word is
        // only in the title, the snippet is the page's start.
        const qsizetype pos = page.text.indexOf(words.front(), 0, Qt::CaseInsensitive);
        const QString snippet = pos >= 0 ? SnippetAround(page.text, pos, words.front().size())
                                         : SnippetAround(page.text, 0, 0);
        found.push_back({{page.file, page.title, snippet}, score});
    }
    // Higher score first; equal scores by title in the locale's order.
    std::stable_sort(found.begin(), found.end(), [](const CScored& a, const CScored& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.hit.title.localeAwareCompare(b.hit.title) < 0;
    });
    std::vector<CSearchHit> hits;
    for (auto& f : found)
        hits.push_back(std::move(f.hit));
    return hits;
}
