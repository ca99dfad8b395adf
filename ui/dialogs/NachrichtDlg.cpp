/*
 * Shows a game message in the document's message font in a read-only edit beside an optional
 * picture, with one OK button. The file also provides the font and line-ending helpers that the
 * negotiation dialog reuses.
 */
#include "ui/dialogs/NachrichtDlg.h"

#include "core/KontorixDoc.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QFont MessageFont(const CKontorixDoc& doc) {
    QFont font(QString::fromStdString(doc.messageFont.face));
    // The size is stored in tenths of a point: 120 becomes 12.0 points, and zero or a negative
    // value becomes 1, that is 0.1 point.
    font.setPointSizeF(std::max(1, doc.messageFont.size) / 10.0);
    // The weight is rounded down to a multiple of ten and clamped to 100..900. For example, 455
    // becomes 450, 55 becomes 50 and then 100, and 1000 becomes 900.
    font.setWeight(
        static_cast<QFont::Weight>(std::clamp(doc.messageFont.weight / 10 * 10, 100, 900)));
    font.setItalic(doc.messageFont.italic != 0);
    return font;
}

QString GameText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // Only CR LF pairs are folded, so a lone CR stays in the text.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

CNachrichtDlg::CNachrichtDlg(const CKontorixDoc& doc, const std::string& text,
                             const std::string& caption, const std::string& pictureFile,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(GameText(caption));
    auto* edit = new QPlainTextEdit(GameText(text));
    edit->setReadOnly(true);
    edit->setFont(MessageFont(doc));
    edit->setMinimumSize(320, 140);
    auto* picture = new CBild;
    picture->setFixedSize(120, 120);
    // When the picture fails to load it is hidden, and the text edit takes the whole row.
    const bool shown = picture->Load(doc, pictureFile);
    picture->setVisible(shown);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(edit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}
