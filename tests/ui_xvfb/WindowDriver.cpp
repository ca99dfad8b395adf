/*
 * Drives the program's windows without a person: an application-wide event filter and a 200 ms
 * poll both queue a Look, which answers the active modal window through Handle or, once, passes
 * the shown main frame to onFrameShown. Handle names the window's kind from its dialog class and
 * buttons, counts it, keeps a short history and a list of windows off screen, lets onWindow
 * inspect it, then picks a button by kind and random chance and presses it later from the event
 * loop. m_pressPending and m_inHandler stop a second Look from answering a window while a press or
 * a handler is still under way. StartClock and StopClock add up wall and CPU time only while no
 * modal window is open, and SetWatchdog arms a deadline that ends the process with exit code 3.
 */
#include "WindowDriver.h"

#include "ui/app/MainFrame.h"
#include "ui/app/PersonenDlg.h"
#include "ui/app/SpracheDlg.h"
#include "ui/casino/EinsatzDlg.h"
#include "ui/dialogs/BesuchDlg.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"
#include "ui/dialogs/ZinsenDlg.h"
#include "ui/scores/RanglisteDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sys/resource.h>

namespace {

// The poll looks again every 200 ms even when no window event arrives, so an open window is never
// left unanswered.
constexpr int kPollMs = 200;
// The same window in the same state answered this often means its button does nothing.
constexpr int kMaxRepeats = 20;
// How many recent window states the watchdog message prints.
constexpr int kRecentWindows = 12;

// Only visible and enabled buttons count, in findChildren order, which includes buttons nested in
// child widgets.
QList<QPushButton*> VisibleButtons(QWidget* window) {
    QList<QPushButton*> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled())
            buttons.push_back(b);
    return buttons;
}

// Searches every QDialogButtonBox of the window and returns the first visible, enabled button of
// that role, or null when there is none.
QAbstractButton* ButtonWithRole(QWidget* window, QDialogButtonBox::ButtonRole role) {
    for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == role && b->isVisible() && b->isEnabled())
                return b;
    return nullptr;
}

} // namespace

// Process user plus system CPU time in nanoseconds, e.g. 1 s and 250000 microseconds give
// 1250000000 ns.
long long ProcessCpuNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ns = [](const timeval& t) { return t.tv_sec * 1'000'000'000LL + t.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// steady_clock cannot step back, so differences of two readings are never negative.
long long WallNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returns the first top-level widget that is a CMainFrame, or null when none exists.
CMainFrame* FindFrame() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(w))
            return frame;
    return nullptr;
}

WindowDriver::WindowDriver() {
    qApp->installEventFilter(this);
    connect(&m_poll, &QTimer::timeout, this, &WindowDriver::QueueLook);
    m_poll.start(kPollMs);
    m_watchdog.setSingleShot(true);
    // The watchdog fires only once and only after SetWatchdog has started it.
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        std::cerr << "watchdog: the test did not finish in time; open window: "
                  << (modal ? KindOf(modal).toStdString() + " \"" +
                                  modal->windowTitle().toStdString() + "\""
                            : std::string("none"))
                  << "\nlast windows: " << RecentWindows().toStdString() << std::endl;
        // std::_Exit runs no destructors and no event loop, so a hung nested loop cannot hold the
        // process; code 3 marks the timeout.
        std::_Exit(3);
    });
}

WindowDriver::~WindowDriver() {
    qApp->removeEventFilter(this);
}

void WindowDriver::SetWatchdog(int seconds) {
    // Starting again restarts the timer, so a later call replaces the earlier deadline.
    m_watchdog.start(seconds * 1000);
}

int WindowDriver::Count(const QString& kind) const {
    const auto it = m_counts.find(kind);
    // find instead of operator[] leaves m_counts unchanged for a kind never seen, which gives 0.
    return it == m_counts.end() ? 0 : it->second;
}

QString WindowDriver::KindOf(QWidget* window) {
    // QMessageBox is tested first; message boxes, deeds and quizzes are split further by their
    // buttons, and any other class becomes "unknown <class>", which Handle rejects.
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->button(QMessageBox::Yes) ? QStringLiteral("question")
                                             : QStringLiteral("message");
    if (dynamic_cast<CSpracheDlg*>(window))
        return QStringLiteral("language");
    if (dynamic_cast<CPersonenDlg*>(window))
        return QStringLiteral("people");
    if (dynamic_cast<CUrkundeDlg*>(window))
        return ButtonWithRole(window, QDialogButtonBox::RejectRole) ? QStringLiteral("deed offer")
                                                                    : QStringLiteral("deed");
    if (dynamic_cast<CFrageDlg*>(window))
        return VisibleButtons(window).size() > 1 ? QStringLiteral("quiz")
                                                 : QStringLiteral("quiz verdict");
    if (dynamic_cast<CNachrichtDlg*>(window) || dynamic_cast<CZinsenDlg*>(window) ||
        dynamic_cast<CKatastropheDlg*>(window) || dynamic_cast<CZeitungDlg*>(window))
        return QStringLiteral("notice");
    if (dynamic_cast<CBesuchDlg*>(window))
        return QStringLiteral("visit");
    if (dynamic_cast<CEinsatzDlg*>(window))
        return QStringLiteral("stake");
    if (dynamic_cast<CVerhandelnDlg*>(window))
        return QStringLiteral("proposal");
    if (dynamic_cast<CRanglisteDlg*>(window))
        return QStringLiteral("high scores");
    return QStringLiteral("unknown ") + QString::fromLatin1(window->metaObject()->className());
}

bool WindowDriver::eventFilter(QObject* watched, QEvent* event) {
    // Never consumes an event; it only watches Show and Hide of top-level windows.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    // Every shown window queues a look, but only modal windows change the open-modal count that
    // pauses the clock.
    if (event->type() == QEvent::Show) {
        if (widget->isModal())
            ModalOpened();
        QueueLook();
    } else if (event->type() == QEvent::Hide && widget->isModal()) {
        ModalClosed();
    }
    return false;
}

void WindowDriver::QueueLook() {
    // Many shows and poll ticks before the event loop runs again result in one Look.
    if (m_lookQueued)
        return;
    m_lookQueued = true;
    QTimer::singleShot(0, this, &WindowDriver::Look);
}

void WindowDriver::Look() {
    m_lookQueued = false;
    // A test looking at a window may wait with events flowing; the window is still its own.
    if (m_pressPending || m_inHandler)
        return;
    // An open modal window always comes first; the main frame is reported only while none is open.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal->isVisible())
            Handle(modal);
        return;
    }
    // The frame is reported once per driver.
    if (m_frameSeen)
        return;
    CMainFrame* frame = FindFrame();
    if (!frame || !frame->isVisible())
        return;
    m_frameSeen = true;
    QPointer<CMainFrame> shown(frame);
    // Reported on a later loop pass; the QPointer skips the call if the frame has been deleted in
    // between.
    QTimer::singleShot(0, this, [this, shown] {
        if (shown && onFrameShown)
            onFrameShown(*shown);
    });
}

bool WindowDriver::Chance(double p) {
    // Draws from [0, 1), so p = 0 never returns true and p = 1 always does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p;
}

QAbstractButton* WindowDriver::DefaultButton(QWidget* window) const {
    // For a message box No wins over the default and escape buttons, so a question left to the
    // default is declined.
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        if (QAbstractButton* no = box->button(QMessageBox::No))
            return no;
        if (QAbstractButton* b = box->defaultButton())
            return b;
        if (QAbstractButton* b = box->escapeButton())
            return b;
        // A notice with a lone button that is no default: that button is the only answer.
        const auto buttons = box->buttons();
        return buttons.size() == 1 ? buttons.first() : nullptr;
    }
    // Other windows prefer a visible OK, then any accept-role button, then a default push button,
    // then the first visible one.
    for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok); ok && ok->isVisible())
            return ok;
    if (QAbstractButton* accept = ButtonWithRole(window, QDialogButtonBox::AcceptRole))
        return accept;
    const auto buttons = VisibleButtons(window);
    for (QPushButton* b : buttons)
        if (b->isDefault())
            return b;
    return buttons.isEmpty() ? nullptr : buttons.front();
}

void WindowDriver::Handle(QWidget* window) {
    QString kind = KindOf(window);
    // A quiz window with only its OK button shows the verdict on the person's answer, or from
    // the start a computer player's answer.
    if (kind == QLatin1String("quiz verdict") && window != m_lastHandled)
        kind = QStringLiteral("computer answer");
    const QString state = kind + QLatin1Char('/') + window->windowTitle();
    // A quiz turns into its verdict in the same window; anything else answered again and again
    // is stuck.
    m_repeats = (window == m_lastHandled && state == m_lastState) ? m_repeats + 1 : 0;
    m_lastHandled = window;
    m_lastState = state;
    // Only the first look at a state is counted, recorded and passed to onWindow.
    if (m_repeats == 0) {
        ++m_counts[kind];
        m_recent.push_back(state);
        if (m_recent.size() > kRecentWindows)
            m_recent.pop_front();
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        // Uses the frame geometry, decorations included, against the screen's available area.
        if (!screen.contains(frame))
            m_offScreen.push_back(state + QStringLiteral(" at %1,%2 %3x%4")
                                              .arg(frame.x())
                                              .arg(frame.y())
                                              .arg(frame.width())
                                              .arg(frame.height()));
        if (onWindow) {
            // While onWindow runs, Look does nothing, so a handler that waits with events flowing
            // keeps its window.
            m_inHandler = true;
            onWindow(window, kind);
            m_inHandler = false;
        }
    }
    if (kind.startsWith(QLatin1String("unknown")) || m_repeats >= kMaxRepeats) {
        m_unknown.push_back(state);
        // The reject runs from the event loop, and the dialog as context drops it if the dialog is
        // deleted first.
        if (auto* dialog = qobject_cast<QDialog*>(window))
            QTimer::singleShot(0, dialog, &QDialog::reject);
        else
            window->close();
        return;
    }

    QAbstractButton* press = nullptr;
    if (kind == QLatin1String("deed offer")) {
        QAbstractButton* buy = ButtonWithRole(window, QDialogButtonBox::AcceptRole);
        // With no buy button or a failed draw the offer is declined.
        if (buy && Chance(buyChance)) {
            press = buy;
            ++m_bought;
        } else {
            press = ButtonWithRole(window, QDialogButtonBox::RejectRole);
        }
    } else if (kind == QLatin1String("stake")) {
        // The casinos are played by the widget tests; here the person walks past.
        press = ButtonWithRole(window, QDialogButtonBox::RejectRole);
    } else if (kind == QLatin1String("proposal")) {
        // A proposal the person cannot pay is refused with a message and stays open: the person
        // then declines it.
        if (window == m_lastProposal)
            press = ButtonWithRole(window, QDialogButtonBox::RejectRole);
        m_lastProposal = window;
    } else if (kind == QLatin1String("question") && question) {
        // A null answer from question falls back to DefaultButton, which picks No.
        press = question(window);
    } else if (kind == QLatin1String("quiz")) {
        auto answers = VisibleButtons(window);
        // The OK button is not an answer; the rest are sorted left to right, and only with exactly
        // two answers the left one is taken with yesChance.
        answers.removeIf([](QPushButton* b) { return b->text() == QLatin1String("&OK"); });
        std::sort(answers.begin(), answers.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        if (answers.size() == 2)
            press = answers[Chance(yesChance) ? 0 : 1];
    }
    if (!press)
        press = DefaultButton(window);
    // A window with no button to press is recorded and closed.
    if (!press) {
        m_unknown.push_back(state + QStringLiteral(" (no button)"));
        window->close();
        return;
    }
    Press(press);
}

// From the event loop, so a window the press opens is answered while the press still runs.
void WindowDriver::Press(QAbstractButton* button) {
    // Until the click runs, Look leaves windows alone; afterwards a new look finds whatever window
    // the click left or opened.
    m_pressPending = true;
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, this, [this, target] {
        m_pressPending = false;
        if (target)
            target->click();
        QueueLook();
    });
}

void WindowDriver::StartClock() {
    // With a modal window open the start time is taken later, by ModalClosed.
    m_clockRunning = true;
    if (m_openModals == 0) {
        m_wallStart = WallNs();
        m_cpuStart = ProcessCpuNs();
    }
}

void WindowDriver::StopClock() {
    // With a modal window open the running interval was already added by ModalOpened, so nothing
    // is added twice.
    if (m_clockRunning && m_openModals == 0) {
        m_wallNs += WallNs() - m_wallStart;
        m_cpuNs += ProcessCpuNs() - m_cpuStart;
    }
    m_clockRunning = false;
}

void WindowDriver::ModalOpened() {
    // Only the first of nested modal windows ends the interval; the others raise the count.
    if (m_clockRunning && m_openModals == 0) {
        m_wallNs += WallNs() - m_wallStart;
        m_cpuNs += ProcessCpuNs() - m_cpuStart;
    }
    ++m_openModals;
}

void WindowDriver::ModalClosed() {
    // Clamped at zero, so an extra Hide cannot make the count negative; the clock resumes when the
    // last modal window closes.
    m_openModals = std::max(0, m_openModals - 1);
    if (m_clockRunning && m_openModals == 0) {
        m_wallStart = WallNs();
        m_cpuStart = ProcessCpuNs();
    }
}
