#pragma once

#include "models/casino/Wuerfel.h"
#include "ui/casino/Ablauf.h"

#include <QDialog>
#include <array>

class CFensterOberflaeche;
namespace kasino {
class CRundenergebnis;
}
class QLabel;
class QLineEdit;
class QPushButton;

// The dice game of the dice casino: six dice a side, up to three throws with held dice, then
// the bank. A view of CWuerfel; the rolling dice and the bank's pauses are timed here.
class CWuerfelDlg : public QDialog {
public:
    CWuerfelDlg(CKontorixDoc& doc, int stake, CFensterOberflaeche& ui, QWidget* parent = nullptr);

    // The sum of all games, to be booked when the dialog has closed.
    int NetResult() const { return m_model.NetResult(); }
    const CWuerfel& Model() const { return m_model; }

    // The value a die shows now (0: the question mark), which may still be rolling.
    int Shown(int die) const { return m_shown[die]; }
    QPushButton* HoldBox(int die) const { return m_holds[die]; }
    QPushButton* ThrowButton() const { return m_throw; }
    QPushButton* HandOverButton() const { return m_handOver; }
    QPushButton* LeaveButton() const { return m_leave; }
    QLineEdit* PointsEdit(ETischseite side) const;
    QLineEdit* NetResultEdit() const { return m_net; }
    QLabel* ThrowsLeftLabel() const { return m_throwsLeft; }
    const kasino::CRundenergebnis& Result() const { return *m_result; }
    // Dice are rolling or the bank is playing.
    bool Busy() const { return m_steps.Running(); }

    // Escape, "&Beenden" and the window frame: refused while a game runs.
    void reject() override;

private:
    void Throw();
    void HandOver();
    void BankThrows();
    // The passes of a throw, kPassWaitMs apart, the first after `firstWait`.
    void Roll(const CWurf& thrown, int firstWait);
    void EndGame();
    // The dice, holds and points as the model has them, once the dice have settled.
    void Settle();
    // The buttons and the net result.
    void Refresh();

    CKontorixDoc& m_doc;
    CFensterOberflaeche& m_ui;
    CWuerfel m_model;
    CAblauf m_steps;
    std::array<int, CWuerfel::kDiceCount> m_shown{};
    std::array<QWidget*, CWuerfel::kDiceCount> m_dice{};
    std::array<QPushButton*, CWuerfel::kDiceCount> m_holds{};
    QPushButton* m_throw = nullptr;
    QPushButton* m_handOver = nullptr;
    QPushButton* m_leave = nullptr;
    QLineEdit* m_playerPoints = nullptr;
    QLineEdit* m_bankPoints = nullptr;
    QLineEdit* m_net = nullptr;
    QLabel* m_throwsLeft = nullptr;
    kasino::CRundenergebnis* m_result = nullptr;
};
