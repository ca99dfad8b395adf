#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

// The manual: HTML pages in one folder per language under <data folder>/manual, and the shared
// stylesheet beside those folders.

// The page of a help context; the contents page for 0 and for a number without a page.
QString PageForContext(int context);
// Every help context with a page of its own, and that page.
const std::map<int, QString>& ContextPages();

// "de" or "en": the manual's folder for a language base.
QString ManualLanguage(int languageBase);
// The manual's folder of the language in the first data folder that has its contents page.
std::optional<QString> FindManual(const std::vector<std::filesystem::path>& dataDirs,
                                  int languageBase);

// Where a link of a manual page leads. Only the manual's own files open in the help window;
// web and mail addresses go to the desktop's browser once the player agrees; anything else,
// above all a local file outside the manual, is refused.
enum class ELinkTarget { Manual, Browser, Refused };
struct CLinkDecision {
    ELinkTarget target;
    QUrl url; // resolved against the page; a manual file by its canonical path
};
// `page` is the file URL of the page the link is on, `languageDir` the canonical path of the
// manual's folder of the game's language.
CLinkDecision JudgeLink(const QUrl& link, const QUrl& page, const QString& languageDir);

// One page of the manual as the search reads it.
struct CManualPage {
    QString file; // name inside the language folder
    QString title;
    QString text; // the plain text, without the navigation line
};
std::vector<CManualPage> ReadManualPages(const QString& languageDir);
// The page's title without the program's name after it.
QString PageTitle(const QString& documentTitle);

struct CSearchHit {
    QString file;
    QString title;
    QString snippet; // plain text around the first match
};
// The pages that hold every word of the query, ignoring case; the most matches first.
std::vector<CSearchHit> SearchManual(const std::vector<CManualPage>& pages, const QString& query);
