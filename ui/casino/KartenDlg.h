#pragma once

#include "models/casino/Karten.h"
#include "ui/casino/Ablauf.h"

#include <QDialog>
#include <QRect>
#include <array>

class CFensterOberflaeche;
namespace kasino {
class CRundenergebnis;
}
class QLineEdit;
class QPushButton;

// The card game of the card casino: the player turns cards over by clicking the places, hands
// over to the bank, and leaves between hands. A view of CKarten; the bank's pauses are timed
// here.
class CKartenDlg : public QDialog {
public:
    CKartenDlg(CKontorixDoc& doc, int stake, CFensterOberflaeche& ui, QWidget* parent = nullptr);

    // The sum of all hands, to be booked when the dialog has closed.
    int NetResult() const { return m_model.NetResult(); }
    const CKarten& Model() const { return m_model; }

    // The table the cards lie on and where a place lies on it.
    QWidget* Table() const { return m_table; }
    static QRect PlaceRect(int place);
    QPushButton* TurnCardButton() const { return m_turnCard; }
    QPushButton* HandOverButton() const { return m_handOver; }
    QPushButton* LeaveButton() const { return m_leave; }
    QLineEdit* PlayerPointsEdit() const { return m_playerPoints; }
    QLineEdit* BankPointsEdit() const { return m_bankPoints; }
    QLineEdit* NetResultEdit() const { return m_net; }
    const kasino::CRundenergebnis& Result() const { return *m_result; }
    // The bank is drawing or its pause runs.
    bool BankPlaying() const { return m_steps.Running(); }

    // A click on the table: a free place of the player gets a card.
    void ClickAt(QPoint point);
    // "Karte aufdecken": the next free place of the player gets a card, for the keyboard.
    void TurnNextCard();

    // Escape, "&Beenden" and the window frame: refused while a hand runs.
    void reject() override;

private:
    void ShowCard(const CKartenzug& dealt);
    void HandOver();
    void BankDraws();
    void EndHand();
    void Refresh();

    CKontorixDoc& m_doc;
    CFensterOberflaeche& m_ui;
    CKarten m_model;
    CAblauf m_steps;
    QWidget* m_table = nullptr;
    QPushButton* m_turnCard = nullptr;
    QPushButton* m_handOver = nullptr;
    QPushButton* m_leave = nullptr;
    QLineEdit* m_playerPoints = nullptr;
    QLineEdit* m_bankPoints = nullptr;
    QLineEdit* m_net = nullptr;
    kasino::CRundenergebnis* m_result = nullptr;
};
