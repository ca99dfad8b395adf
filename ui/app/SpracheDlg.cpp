/*
 * Offers German and English as two radio buttons and writes the chosen base into m_base only when
 * OK is pressed. Closing the dialog any other way leaves the base it was opened with.
 */
#include "ui/app/SpracheDlg.h"

#include "core/Texte.h"
#include "core/texts/Fenster.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSpracheDlg::CSpracheDlg(int languageBase, QWidget* parent)
    : QDialog(parent), m_base(languageBase) {
    auto text = [languageBase](int offset) {
        return QString::fromStdString(LoadText(languageBase, offset));
    };
    setWindowTitle(text(kOffsetLanguage));
    auto* group = new QGroupBox(text(kOffsetLanguage));
    m_german = new QRadioButton(text(kOffsetGerman));
    auto* english = new QRadioButton(text(kOffsetEnglish));
    (languageBase == kGerman ? m_german : english)->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(m_german);
    choices->addWidget(english);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(text(kOffsetOk));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Only the German button is kept as a member, because with two exclusive buttons its state
        // alone decides the choice.
        m_base = m_german->isChecked() ? kGerman : kEnglish;
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}
