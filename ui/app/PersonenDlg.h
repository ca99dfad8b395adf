#pragma once

#include <QDialog>
#include <array>

class QRadioButton;

// Asked once, on the first start: how many people play at this computer. The other seats
// are taken by computer players of normal strength. There is no cancel; closing the dialog
// keeps the choice shown.
class CPersonenDlg : public QDialog {
public:
    static constexpr int kChoices = 4;

    CPersonenDlg(int languageBase, int people, QWidget* parent = nullptr);

    int People() const;

private:
    std::array<QRadioButton*, kChoices> m_choices{};
};
