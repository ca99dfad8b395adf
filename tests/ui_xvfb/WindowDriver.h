#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <random>

class CMainFrame;
class QAbstractButton;
class QWidget;

// Stands in for the person at the table: answers every modal window the program opens (the
// first-start message, the language dialog, deeds, quizzes, notices, message boxes, the
// high-score list) and reports the main window once it is on screen. It looks whenever a window
// is shown and, as a fallback, a few times a second; buttons are pressed from the event loop,
// so a window opened by a press is answered in turn.
class WindowDriver : public QObject {
public:
    // How a kind of window is answered; each returns the button to press, or null to leave the
    // window to the driver's default (its OK or accepting button).
    using Answer = std::function<QAbstractButton*(QWidget* window)>;

    WindowDriver();
    ~WindowDriver() override;

    // Runs once, from the event loop, when the main window is first visible.
    std::function<void(CMainFrame&)> onFrameShown;
    // Runs before a window is answered; tests record what they see.
    std::function<void(QWidget* window, const QString& kind)> onWindow;
    // How a yes-or-no question is answered; without it, or when it gives null, "No".
    Answer question;
    // Chance of buying a shop that a deed offers, and of answering "yes" in the quiz.
    double buyChance = 0.5;
    double yesChance = 0.5;

    // Every window seen, by kind ("message", "language", "deed offer", "quiz", ...).
    const std::map<QString, int>& Counts() const { return m_counts; }
    int Count(const QString& kind) const;
    int ShopsBought() const { return m_bought; }
    // Windows the driver did not know; a test fails on any.
    const QStringList& Unknown() const { return m_unknown; }
    // Windows that did not fit on the screen, with where they stood.
    const QStringList& OffScreen() const { return m_offScreen; }
    // The last windows seen, oldest first, for a failure report.
    QString RecentWindows() const { return m_recent.join(QStringLiteral(" | ")); }

    // Wall and CPU time of the process while no modal window is open: the animations.
    void StartClock();
    void StopClock();
    double ClockWallSeconds() const { return m_wallNs / 1e9; }
    double ClockCpuSeconds() const { return m_cpuNs / 1e9; }

    // Ends the process with a report when the test takes longer than this.
    void SetWatchdog(int seconds);

    // The kind of a modal window as the driver answers it.
    static QString KindOf(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QueueLook();
    void Look();
    void Handle(QWidget* window);
    void Press(QAbstractButton* button);
    QAbstractButton* DefaultButton(QWidget* window) const;
    bool Chance(double p);
    void ModalOpened();
    void ModalClosed();

    bool m_lookQueued = false;
    bool m_pressPending = false;
    bool m_inHandler = false;
    bool m_frameSeen = false;
    QTimer m_poll;
    QTimer m_watchdog;
    std::mt19937 m_random{20240611};
    std::map<QString, int> m_counts;
    QStringList m_unknown;
    QStringList m_offScreen;
    QStringList m_recent;
    int m_bought = 0;
    QPointer<QWidget> m_lastHandled;
    QWidget* m_lastProposal = nullptr;
    QString m_lastState;
    int m_repeats = 0;

    bool m_clockRunning = false;
    int m_openModals = 0;
    long long m_wallNs = 0;
    long long m_cpuNs = 0;
    long long m_wallStart = 0;
    long long m_cpuStart = 0;
};

// The process's CPU time (user and system) and a monotonic wall clock, in nanoseconds.
long long ProcessCpuNs();
long long WallNs();

// The main window, once it exists.
CMainFrame* FindFrame();
