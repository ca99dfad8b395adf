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

// For choices that bind the player (a quiz answer, a proposal): no button of the dialog is the
// default, so Enter chooses nothing; Escape keeps its meaning. It also undoes the default a
// button box gives its first accepting button when it is shown.
void WithoutDefaultButton(QDialog& dialog);
