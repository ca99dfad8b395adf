#pragma once

class CKontorixDoc;
class QDialog;
class QDialogButtonBox;
class QPushButton;

// The game's OK button, the default one, and on request its Cancel button, labelled from the
// string table in force and tied to the dialog's accept and reject.
struct COkButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
};
enum class EAbbrechen { No, Yes };
COkButtons OkButtons(QDialog& dialog, const CKontorixDoc& doc, EAbbrechen cancel);
