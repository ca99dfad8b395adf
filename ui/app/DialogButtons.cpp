/*
 * Builds the game's dialog buttons and controls which button Enter presses. OkButtons makes a
 * button box whose OK is the default and tied to accept, and adds Cancel tied to reject on
 * request. The caller must place the returned box in the dialog's layout. WithoutDefaultButton
 * clears auto-default on the buttons already there. It also installs a filter, owned by the
 * dialog, that clears default and auto-default on every push button whenever the dialog is shown.
 */
#include "ui/app/DialogButtons.h"

#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "ui/app/Text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>

COkButtons OkButtons(QDialog& dialog, const CKontorixDoc& doc, EAbbrechen cancel) {
    // Created without a parent; it gets one when the caller adds it to the dialog's layout.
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

namespace {

class CNoDefault : public QObject {
public:
    using QObject::QObject;

protected:
    // The dialog's own show event comes after its button box has chosen a default.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            for (QPushButton* button : watched->findChildren<QPushButton*>()) {
                button->setDefault(false);
                button->setAutoDefault(false);
            }
        // Returning false lets the show event continue to the dialog.
        return false;
    }
};

} // namespace

void WithoutDefaultButton(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // The filter has the dialog as parent, so it is deleted with it.
    dialog.installEventFilter(new CNoDefault(&dialog));
}
