#pragma once

#include <QDialog>

class QRadioButton;

// The choice of the game's language: German (1000) or English (3000). There is no cancel;
// closing the dialog otherwise keeps the language it was opened with.
class CSpracheDlg : public QDialog {
public:
    CSpracheDlg(int languageBase, QWidget* parent = nullptr);

    int LanguageBase() const { return m_base; }

private:
    int m_base;
    QRadioButton* m_german;
};
