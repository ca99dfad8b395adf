/*
 * Builds the first-start dialog with one radio button per possible number of people at this
 * computer, preselects the count passed in, and afterwards reads back whichever button is checked.
 * The constructor fills m_choices in order, so index count-1 holds the button for count, and
 * People() relies on that order.
 */
#include "ui/app/PersonenDlg.h"

#include "core/Texte.h"
#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "ui/app/PlainLabel.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPersonenDlg::CPersonenDlg(int languageBase, int people, QWidget* parent) : QDialog(parent) {
    auto text = [languageBase](int offset) {
        return QString::fromStdString(LoadText(languageBase, offset));
    };
    setWindowTitle(text(kOffsetPlayersTitle));
    auto* group = new QGroupBox(text(kOffsetHowManyPeople));
    auto* choices = new QVBoxLayout(group);
    for (int count = 1; count <= kChoices; ++count) {
        auto*& choice = m_choices[static_cast<size_t>(count - 1)];
        // Count 1 takes the singular text and the others the plural; the arg "&%1" turns the digit
        // into the button's shortcut, so count 3 becomes "&3" and Alt+3 picks it.
        choice = new QRadioButton(text(count == 1 ? kOffsetOnePerson : kOffsetSeveralPeople)
                                      .arg(QStringLiteral("&%1").arg(count)));
        // A people value outside 1 to kChoices leaves every button unchecked.
        choice->setChecked(count == people);
        choices->addWidget(choice);
    }
    auto* note = PlainLabel(text(kOffsetOtherSeatsComputers));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(text(kOffsetOk));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

int CPersonenDlg::People() const {
    for (int count = 1; count <= kChoices; ++count)
        if (m_choices[static_cast<size_t>(count - 1)]->isChecked())
            return count;
    // Reached only when no button is checked, for instance after opening with an out-of-range
    // count and pressing OK without choosing.
    return 1;
}
