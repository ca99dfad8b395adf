/*
 * Routes every help request to one shared help window. F1 presses outside that window and the
 * custom event sent by RequestHelp both reach eventFilter through the application-wide filter,
 * which calls Show with the document's current help context. Show finds the manual folder and
 * rebuilds the window when the language differs. It sizes a new window from the stored settings
 * and parents it to the modal dialog in front, or else to the main window. HandTo moves the window
 * between owners, and KeepSize writes its size back to the settings file on close, on destruction
 * and before a language switch.
 */
#include "ui/help/Hilfe.h"

#include "core/KontorixDoc.h"
#include "core/texts/Hilfe.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/Fensterplatz.h"
#include "ui/app/Text.h"
#include "ui/help/Handbuch.h"
#include "ui/help/HilfeFenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

constexpr const char* kWidthSetting = "helpWidth";
constexpr const char* kHeightSetting = "helpHeight";

// Registers one event type on the first call and returns the same number afterwards, so
// RequestHelp and eventFilter agree on it.
QEvent::Type HelpRequest() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

// The application-wide filter sees the event before the widget does and consumes it, so the widget
// itself never handles it.
void RequestHelp(QWidget* from) {
    QEvent request(HelpRequest());
    QCoreApplication::sendEvent(from, &request);
}

CHilfe::CHilfe(const CKontorixDoc& doc, CProgrammeinstellungen& settings,
               std::filesystem::path settingsFile, QWidget* mainWindow)
    : QObject(mainWindow), m_doc(doc), m_settings(settings),
      m_settingsFile(std::move(settingsFile)), m_mainWindow(mainWindow) {
    // A modal dialog keeps its keys from the main window's shortcuts: F1 is caught on its way.
    qApp->installEventFilter(this);
}

CHilfe::~CHilfe() {
    KeepSize();
}

// Walks up the parent chain, so a widget nested anywhere in the help window counts; a null widget
// gives false.
bool CHilfe::InsideHelp(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget())
        if (widget == m_window)
            return true;
    return false;
}

// leaving is a dialog about to hide and is skipped so the window is not handed back to it; a modal
// dialog inside help is skipped too.
QWidget* CHilfe::Owner(const QWidget* leaving) const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != leaving && !InsideHelp(modal))
        return modal;
    return m_mainWindow;
}

void CHilfe::Show(int context) {
    const std::optional<QString> dir = FindManual(m_doc.dataDirs, m_doc.languageBase);
    if (!dir) {
        QMessageBox::information(Owner(), QStringLiteral("Kontorix"),
                                 Text(m_doc.LoadText(kOffsetHelpFailed)));
        return;
    }
    // After the language command the manual of the new language is shown.
    if (m_window && m_window->LanguageBase() != m_doc.languageBase) {
        // The size is saved before the old window goes; deleting it emits Gone, which clears
        // m_window, so the next step builds a new one.
        KeepSize();
        delete m_window;
    }
    if (!m_window) {
        m_window = new CHilfeFenster(m_doc.languageBase, *dir, Owner());
        QSize size = m_window->size();
        // The stored size replaces the default the window chose for itself, then SizeOnScreen fits
        // it to the window's screen.
        size = QSize(m_settings.Number(kWidthSetting, size.width(), 320, 8000),
                     m_settings.Number(kHeightSetting, size.height(), 240, 8000));
        m_window->resize(SizeOnScreen(size, m_window->screen()));
        // Closed saves the size; Gone, sent from the window's destructor, forgets the pointer so
        // no later call reaches a destroyed window.
        connect(m_window, &CHilfeFenster::Closed, this, &CHilfe::KeepSize);
        connect(m_window, &CHilfeFenster::Gone, this, [this] { m_window = nullptr; });
    } else {
        HandTo(Owner());
    }
    // A context without a page of its own falls back to the contents.
    if (!m_window->ShowPage(PageForContext(context)))
        m_window->ShowPage(PageForContext(0));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// A window becomes another's child hidden; it comes back where it was.
void CHilfe::HandTo(QWidget* owner) {
    if (!m_window || m_window->parentWidget() == owner)
        return;
    const QRect place = m_window->geometry();
    const bool shown = m_window->isVisible();
    // The window flags are passed again so the window stays a separate top-level window instead of
    // being embedded in the owner.
    m_window->setParent(owner, m_window->windowFlags());
    m_window->setGeometry(place);
    if (shown)
        m_window->show();
}

// The settings file is rewritten only when the size differs from the stored one.
void CHilfe::KeepSize() {
    if (!m_window)
        return;
    const QSize size = m_window->size();
    if (m_settings.Number(kWidthSetting, 0, 0, 8000) == size.width() &&
        m_settings.Number(kHeightSetting, 0, 0, 8000) == size.height())
        return;
    m_settings.SetNumber(kWidthSetting, size.width());
    m_settings.SetNumber(kHeightSetting, size.height());
    m_settings.Save(m_settingsFile);
}

// Installed on the application, this sees the events of every object, help requests and key
// presses included.
bool CHilfe::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == HelpRequest()) {
        Show(m_doc.helpContext);
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // F1 with a modifier, or pressed inside the help window, passes on to the widget.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget &&
            !InsideHelp(widget)) {
            Show(m_doc.helpContext);
            return true;
        }
    } else if (type == QEvent::Hide && !event->spontaneous() && m_window) {
        // The dialog the window belongs to is closing: the window must not go with it.
        if (watched == m_window->parentWidget() && watched != m_mainWindow)
            HandTo(Owner(static_cast<QWidget*>(watched)));
        else if (watched == m_mainWindow)
            m_window->close();
    }
    // Every other event goes on as usual.
    return false;
}
