#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class CFensterOberflaeche;

// The timed steps of a casino game: each step runs its pause after the one before, at the
// window's speed. Steps may queue further steps; a step that shows a modal message holds the
// steps queued meanwhile until it returns.
class CAblauf : public QObject {
public:
    explicit CAblauf(const CFensterOberflaeche& ui, QObject* parent = nullptr);

    // Queues a step to run `ms` after the step before it (or after now).
    void Then(int ms, std::function<void()> step);
    // A step is waiting or running.
    bool Running() const { return m_inStep || !m_steps.empty(); }
    // Called each time the last queued step has run.
    void OnIdle(std::function<void()> idle) { m_idle = std::move(idle); }
    // A message on top holds the game still; Resume starts the pause of the next step anew.
    void Hold();
    void Resume();

private:
    struct CSchritt {
        int ms;
        std::function<void()> step;
    };

    void StartNext();
    void RunNext();

    const CFensterOberflaeche& m_ui;
    QTimer m_timer;
    std::deque<CSchritt> m_steps;
    std::function<void()> m_idle;
    bool m_inStep = false;
    bool m_held = false;
};
