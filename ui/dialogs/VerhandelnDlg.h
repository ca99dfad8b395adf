#pragma once

#include "core/Handel.h"
#include "models/HelpContext.h"
#include "models/Verhandeln.h"

#include <QDialog>

class COberflaeche;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The negotiation: the proposer's shops and cash above, the partner's below. A person types
// the amounts of an own proposal; a computer's proposal is shown with its amounts fixed.
class CVerhandelnDlg : public QDialog {
public:
    static constexpr int kHelpContext = 119;

    CVerhandelnDlg(CKontorixDoc& doc, const CHandel& deal, EVerhandlungsart mode, COberflaeche& ui,
                   QWidget* parent = nullptr);

    // The amounts agreed, valid once the dialog was accepted.
    int ProposerCash() const { return m_proposerCash; }
    int PartnerCash() const { return m_partnerCash; }

    // Why the computer decided as it did; the line stays hidden while there is none.
    void ShowReason(const std::string& reason);
    // Between computers: whether the partner took the deal.
    void ShowAnswer(bool accepted);

    QTreeWidget* OfferedList() const { return m_offered; }
    QTreeWidget* RequestedList() const { return m_requested; }
    QLineEdit* ProposerCashField() const { return m_proposerField; }
    QLineEdit* PartnerCashField() const { return m_partnerField; }
    QLabel* ProposerProblem() const { return m_proposerProblem; }
    QLabel* PartnerProblem() const { return m_partnerProblem; }
    QLabel* Reason() const { return m_reason; }
    QLabel* Answer() const { return m_answer; }
    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

private:
    QWidget* Side(const std::string& heading, int player, const std::vector<int>& shops, int cash,
                  QTreeWidget*& list, QLineEdit*& field, QLabel*& problem);
    // The complaint about one side's amount as it stands; empty when it is fine.
    CMeldung SideProblem(bool proposerSide) const;
    void CheckLive();
    void ShowDeed(int field);
    void Refuse(QLineEdit* field, const std::string& text);

    CKontorixDoc& m_doc;
    CHandel m_deal;
    COberflaeche& m_ui;
    CHelpContext m_help;
    bool m_editable;
    bool m_informs;
    int m_proposerCash;
    int m_partnerCash;
    QTreeWidget* m_offered = nullptr;
    QTreeWidget* m_requested = nullptr;
    QLineEdit* m_proposerField = nullptr;
    QLineEdit* m_partnerField = nullptr;
    QLabel* m_proposerProblem = nullptr;
    QLabel* m_partnerProblem = nullptr;
    QLabel* m_reason = nullptr;
    QLabel* m_answer = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
};
