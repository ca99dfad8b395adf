/*
 * Shows the document's ignorance pot amount read-only beside the ignorance field's picture, with a
 * single OK button that accepts.
 */
#include "ui/dialogs/KasseDlg.h"

#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CKasseDlg::CKasseDlg(const CKontorixDoc& doc, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString(doc.LoadText(kOffsetPotTitle)));
    auto* group = new QGroupBox(QString::fromStdString(doc.LoadText(kOffsetPotHolds)));
    auto* amount = new QLineEdit(QString::fromStdString(doc.FormatMoney(doc.ignorancePot)));
    amount->setReadOnly(true);
    auto* picture = new CBild;
    picture->setFixedSize(120, 90);
    // The picture stays hidden when Load reports failure, so a missing file leaves only the amount
    // in the row.
    picture->setVisible(picture->Load(doc, FieldPictureFile(feld::kIgnorance)));
    auto* row = new QHBoxLayout(group);
    row->addWidget(picture);
    row->addWidget(amount, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Focus starts on OK rather than on the read-only amount, so the first key press acts on the
    // button.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}
