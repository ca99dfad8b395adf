/*
 * Runs queued steps one at a time on a single-shot timer whose wait is scaled by the window's
 * tempo. A step's pause starts only after the step before it has run, so steps queued from inside
 * a running step wait their turn.
 */
#include "ui/casino/Ablauf.h"

#include "ui/app/FensterOberflaeche.h"

CAblauf::CAblauf(const CFensterOberflaeche& ui, QObject* parent) : QObject(parent), m_ui(ui) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CAblauf::RunNext);
}

void CAblauf::Then(int ms, std::function<void()> step) {
    m_steps.push_back({ms, std::move(step)});
    StartNext();
}

void CAblauf::Hold() {
    m_held = true;
    m_timer.stop();
}

void CAblauf::Resume() {
    m_held = false;
    StartNext();
}

void CAblauf::StartNext() {
    // The timer check keeps a second Then from restarting a pause that is already running.
    if (m_held || m_inStep || m_timer.isActive() || m_steps.empty())
        return;
    m_timer.start(ScaledWait(m_steps.front().ms, m_ui.Tempo()));
}

void CAblauf::RunNext() {
    if (m_steps.empty())
        return;
    // The step is moved out and popped before it runs, so any steps it queues join the end of the
    // deque.
    const std::function<void()> step = std::move(m_steps.front().step);
    m_steps.pop_front();
    m_inStep = true;
    step();
    m_inStep = false;
    if (m_steps.empty() && m_idle)
        m_idle();
    StartNext();
}
