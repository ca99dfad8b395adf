#include "ui/app/DialogButtons.h"

#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "ui/app/Text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

COkButtons OkButtons(QDialog& dialog, const CKontorixDoc& doc, EAbbrechen cancel) {
    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(Text(doc.LoadText(kOffsetOk)), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    if (cancel == EAbbrechen::Yes) {
        box->addButton(Text(doc.LoadText(kOffsetCancel)), QDialogButtonBox::RejectRole);
        QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    }
    return {box, ok};
}
