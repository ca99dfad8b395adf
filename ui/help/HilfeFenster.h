#pragma once

#include "ui/help/Handbuch.h"

#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QWidget;

// The game's help window: the manual's pages of one language with contents, back and forward
// and a search through every page. It shows only the manual's own files; a link to anything
// else goes to the desktop's browser after a question, or is refused.
class CHilfeFenster : public QMainWindow {
    Q_OBJECT
public:
    CHilfeFenster(int languageBase, QString languageDir, QWidget* parent = nullptr);
    ~CHilfeFenster() override;

    int LanguageBase() const { return m_languageBase; }
    // A page of the language folder by its file name; false when it is not there.
    bool ShowPage(const QString& file);
    // What a click on a link of the page does.
    void FollowLink(const QUrl& link);
    // Lists the pages holding every word, as typing into the search field does.
    void Search(const QString& query);

    QTextBrowser& Page() const { return *m_page; }
    QLineEdit& SearchField() const { return *m_search; }
    const std::vector<CSearchHit>& Hits() const { return m_hits; }
    // The file name of the page shown.
    QString PageFile() const;

    // Hands an outside address to the desktop; a test puts its own in its place.
    using CBrowserStart = std::function<bool(const QUrl&)>;
    void SetBrowserStart(CBrowserStart start) { m_startBrowser = std::move(start); }

signals:
    void Closed();
    // Sent first thing when the window is destroyed, while it is still whole.
    void Gone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString Text(int offset) const;
    void BuildToolbar();
    void BuildShortcuts();
    void ShowLinkTarget(const QUrl& link);
    void UpdateTitle();
    void OpenHit(const QUrl& link);

    int m_languageBase;
    QString m_dir;
    QTextBrowser* m_page;
    QWidget* m_resultsPanel;
    QLabel* m_resultsHeading;
    QTextBrowser* m_results;
    QLineEdit* m_search;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_contents = nullptr;
    std::vector<CManualPage> m_pages; // read at the first search
    bool m_pagesRead = false;
    std::vector<CSearchHit> m_hits;
    CBrowserStart m_startBrowser;
};
