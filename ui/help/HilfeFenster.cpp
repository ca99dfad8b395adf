/*
 * Shows the manual's HTML pages of one language in a main window, with a search panel beside them.
 * CManualBrowser and FollowLink pass every address through JudgeLink. Pages inside the language
 * folder load, outside addresses open in the desktop browser only after the player says yes, and
 * the rest are refused. Search reads all pages once, asks SearchManual for hits and lists them as
 * links in the results panel. Clicking a hit or pressing Enter opens that page and selects the
 * first search word. The owner learns of closing through Closed and of destruction through Gone.
 */
#include "ui/help/HilfeFenster.h"

#include "core/Texte.h"
#include "core/texts/Hilfe.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The contents page's file name, relative to the language folder; the toolbar's contents action
// shows it.
const QString kContents = QStringLiteral("index.html");

// A page view that loads the page, its stylesheet and its pictures only from the manual.
class CManualBrowser : public QTextBrowser {
public:
    explicit CManualBrowser(QString languageDir) : m_dir(std::move(languageDir)) {}

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        // The stylesheet is fetched while the new page is read, before it becomes the source.
        m_loading = name;
        QTextBrowser::doSetSource(name, type);
        m_loading.clear();
    }

    QVariant loadResource(int type, const QUrl& name) override {
        // Relative names are judged against the page being read if there is one, else the page
        // shown, so a stylesheet beside a new page resolves against that page.
        const QUrl page = m_loading.isEmpty() ? source() : m_loading;
        const CLinkDecision decision = JudgeLink(name, page, m_dir);
        // An empty value would make the document read the file itself: a refused name gets an
        // empty picture or text instead.
        if (decision.target != ELinkTarget::Manual)
            return type == QTextDocument::ImageResource ? QVariant(QImage()) : QVariant(QString());
        // Only the URL JudgeLink returns is loaded, not the name that was asked for.
        return QTextBrowser::loadResource(type, decision.url);
    }

private:
    QString m_dir;
    QUrl m_loading;
};

// The desktop theme's icon if it has one, else the style's built-in picture.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

// The words of the query in bold inside an escaped snippet.
QString MarkWords(const QString& snippet, const QString& query) {
    // Each word is escaped the same way as the snippet before matching, so a word holding & still
    // finds &amp; in the escaped text.
    QString html = snippet.toHtmlEscaped();
    for (const QString& word : query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression match(
            QLatin1Char('(') + QRegularExpression::escape(word.toHtmlEscaped()) + QLatin1Char(')'),
            QRegularExpression::CaseInsensitiveOption);
        // The captured group keeps the text's own case: query "kontor" on the snippet "Das Kontor"
        // gives "Das <b>Kontor</b>".
        html.replace(match, QStringLiteral("<b>\\1</b>"));
    }
    return html;
}

} // namespace

CHilfeFenster::CHilfeFenster(int languageBase, QString languageDir, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_languageBase(languageBase), m_dir(std::move(languageDir)),
      m_page(new CManualBrowser(m_dir)), m_resultsPanel(new QWidget), m_resultsHeading(new QLabel),
      m_results(new QTextBrowser), m_search(new QLineEdit),
      m_startBrowser([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("help"));
    // The view follows no link by itself; every click goes through FollowLink and its checks.
    m_page->setOpenLinks(false);
    m_page->setFrameShape(QFrame::NoFrame);
    connect(m_page, &QTextBrowser::anchorClicked, this, &CHilfeFenster::FollowLink);
    connect(m_page, &QTextBrowser::sourceChanged, this, &CHilfeFenster::UpdateTitle);
    connect(m_page, &QTextBrowser::highlighted, this, &CHilfeFenster::ShowLinkTarget);

    m_resultsHeading->setWordWrap(true);
    m_resultsHeading->setContentsMargins(6, 6, 6, 0);
    // Clicks in the result list go to OpenHit, with the hit's file name as the link.
    m_results->setOpenLinks(false);
    m_results->setFrameShape(QFrame::NoFrame);
    connect(m_results, &QTextBrowser::anchorClicked, this, &CHilfeFenster::OpenHit);
    auto* results = new QVBoxLayout(m_resultsPanel);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(m_resultsHeading);
    results->addWidget(m_results, 1);
    // The panel stays hidden until a search has some text.
    m_resultsPanel->hide();

    auto* split = new QSplitter;
    split->addWidget(m_resultsPanel);
    split->addWidget(m_page);
    // Only the page grows with the window; the result list keeps its width.
    split->setStretchFactor(1, 1);
    split->setSizes({260, 640});
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    BuildToolbar();
    BuildShortcuts();
    statusBar()->setSizeGripEnabled(true);

    // Wide enough for the manual's pictures of the whole window at their own size.
    QSize size(1100, 760);
    // Without a parent the primary screen is used. The window takes at most nine tenths of the
    // available area: on 1280×800 the limit is 1152×720, so 1100×760 becomes 1100×720.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    // The title is set before any page is loaded, so it is never empty.
    UpdateTitle();
}

CHilfeFenster::~CHilfeFenster() {
    emit Gone();
}

// Texts come from this window's own language, fixed when it was built.
QString CHilfeFenster::Text(int offset) const {
    return QString::fromStdString(LoadText(m_languageBase, offset));
}

void CHilfeFenster::BuildToolbar() {
    QToolBar* bar = addToolBar(Text(kOffsetHelpTitle));
    bar->setObjectName(QStringLiteral("helpToolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(22, 22));
    const QStyle* look = style();
    m_back =
        bar->addAction(ThemeIcon("go-previous", QStyle::SP_ArrowBack, look), Text(kOffsetHelpBack));
    m_forward = bar->addAction(ThemeIcon("go-next", QStyle::SP_ArrowForward, look),
                               Text(kOffsetHelpForward));
    m_contents = bar->addAction(ThemeIcon("go-home", QStyle::SP_DirHomeIcon, look),
                                Text(kOffsetHelpContents));
    // Both start disabled; backwardAvailable and forwardAvailable enable them once there is
    // history.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_page, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_page, &QTextBrowser::forward);
    connect(m_contents, &QAction::triggered, this, [this] { ShowPage(kContents); });
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    // An expanding spacer pushes the search field to the right end of the bar.
    auto* gap = new QWidget;
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(gap);
    m_search->setPlaceholderText(Text(kOffsetHelpSearchField));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(240);
    const QIcon find = QIcon::fromTheme(QStringLiteral("edit-find"));
    // Without a themed find icon the field shows none.
    if (!find.isNull())
        m_search->addAction(find, QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this, &CHilfeFenster::Search);
    // Enter opens the best page.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (!m_hits.empty())
            OpenHit(QUrl(m_hits.front().file));
    });
    bar->addWidget(m_search);
}

void CHilfeFenster::BuildShortcuts() {
    // Alt with the arrows, and the back and forward keys some keyboards and mice have.
    m_back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    m_forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    m_contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Each tooltip shows the first shortcut in the platform's notation, as in "Back (Alt+Left)".
    for (QAction* a : {m_back, m_forward, m_contents})
        a->setToolTip(QStringLiteral("%1 (%2)").arg(
            a->text(), a->shortcut().toString(QKeySequence::NativeText)));
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    // Escape closes the window through closeEvent, so Closed is sent.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool CHilfeFenster::ShowPage(const QString& file) {
    // file is relative to the language folder; a missing file, or one that is no regular file,
    // leaves the shown page unchanged.
    const QFileInfo page(m_dir + QLatin1Char('/') + file);
    if (!page.isFile())
        return false;
    // The canonical path gives one source URL for a page, however it was reached.
    m_page->setSource(QUrl::fromLocalFile(page.canonicalFilePath()));
    return true;
}

QString CHilfeFenster::PageFile() const {
    return QFileInfo(m_page->source().toLocalFile()).fileName();
}

void CHilfeFenster::FollowLink(const QUrl& link) {
    // Relative links resolve against the page shown.
    const CLinkDecision decision = JudgeLink(link, m_page->source(), m_dir);
    switch (decision.target) {
    case ELinkTarget::Manual:
        // A manual link to a file that isn't there keeps the page and names the link as written.
        if (QFileInfo(decision.url.toLocalFile()).isFile()) {
            m_page->setSource(decision.url);
        } else {
            QMessageBox::information(
                this, Text(kOffsetHelpTitle),
                QString::fromStdString(FillIn(LoadText(m_languageBase, kOffsetHelpPageMissing),
                                              {link.toString().toStdString()})));
        }
        break;
    case ELinkTarget::Browser: {
        const std::string address = decision.url.toString().toStdString();
        // No is the default answer, so Enter alone never opens the browser.
        const auto answer = QMessageBox::question(
            this, Text(kOffsetHelpTitle),
            QString::fromStdString(
                FillIn(LoadText(m_languageBase, kOffsetHelpOpenInBrowser), {address})),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Answering No does nothing; a browser start that fails shows a warning with the address.
        if (answer == QMessageBox::Yes && !m_startBrowser(decision.url))
            QMessageBox::warning(
                this, Text(kOffsetHelpTitle),
                QString::fromStdString(
                    FillIn(LoadText(m_languageBase, kOffsetHelpBrowserFailed), {address})));
        break;
    }
    case ELinkTarget::Refused:
        QMessageBox::warning(this, Text(kOffsetHelpTitle),
                             QString::fromStdString(FillIn(
                                 LoadText(m_languageBase, kOffsetHelpRefused),
                                 {decision.url.toString(QUrl::PreferLocalFile).toStdString()})));
        break;
    }
}

void CHilfeFenster::ShowLinkTarget(const QUrl& link) {
    // Where a link leaves the manual, the player sees where it goes before clicking.
    if (!link.isEmpty() && JudgeLink(link, m_page->source(), m_dir).target != ELinkTarget::Manual)
        statusBar()->showMessage(link.toString());
    else
        statusBar()->clearMessage();
}

void CHilfeFenster::UpdateTitle() {
    const QString title = PageTitle(m_page->documentTitle());
    setWindowTitle(title.isEmpty() ? Text(kOffsetHelpTitle)
                                   : title + QStringLiteral(" – ") + Text(kOffsetHelpTitle));
}

void CHilfeFenster::Search(const QString& query) {
    // A query from outside is put into the field, whose textChanged calls Search again with the
    // same text; only that second call searches.
    if (m_search->text() != query) {
        m_search->setText(query); // comes back here through textChanged
        return;
    }
    // A blank query hides the panel and drops the hits, so Enter then does nothing.
    if (query.trimmed().isEmpty()) {
        m_hits.clear();
        m_resultsPanel->hide();
        return;
    }
    // The pages are read from disk on the first real search and kept for every later one.
    if (!m_pagesRead) {
        m_pages = ReadManualPages(m_dir);
        m_pagesRead = true;
    }
    m_hits = SearchManual(m_pages, query);
    const std::string words = query.simplified().toStdString();
    m_resultsHeading->setText(QString::fromStdString(FillIn(
        LoadText(m_languageBase, m_hits.empty() ? kOffsetHelpNothingFound : kOffsetHelpFound),
        {words})));
    QString html;
    // The href is the escaped file name, which OpenHit gets back as the URL's path; the snippet is
    // escaped inside MarkWords.
    for (const CSearchHit& hit : m_hits)
        html += QStringLiteral("<p style=\"margin-bottom: 10px\"><a href=\"%1\"><b>%2</b></a><br>"
                               "<span style=\"color: #555555\">%3</span></p>")
                    .arg(hit.file.toHtmlEscaped(), hit.title.toHtmlEscaped(),
                         MarkWords(hit.snippet, query));
    m_results->setHtml(html);
    m_resultsPanel->show();
}

void CHilfeFenster::OpenHit(const QUrl& link) {
    // A hit whose file has gone does nothing.
    if (!ShowPage(link.path()))
        return;
    // The first place on the page where the first word stands, selected.
    const QStringList words = m_search->text().simplified().split(QLatin1Char(' '));
    if (!words.front().isEmpty())
        m_page->find(words.front());
}

void CHilfeFenster::closeEvent(QCloseEvent* event) {
    // Closed goes out before the close is carried out, while the window still has its size.
    emit Closed();
    QMainWindow::closeEvent(event);
}
