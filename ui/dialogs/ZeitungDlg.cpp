/*
 * Shows the newspaper dialog: a group with a picture and one wrapped list row per warning passed
 * in, plus an OK button. The dialog keeps only its help context; everything shown comes from the
 * caller's strings.
 */
#include "ui/dialogs/ZeitungDlg.h"

#include "core/Katalog.h"
#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CZeitungDlg::CZeitungDlg(CKontorixDoc& doc, const std::vector<std::string>& warnings,
                         QWidget* parent)
    : QDialog(parent), m_help(doc, kHelpContext) {
    setWindowTitle(Text(doc.LoadText(kOffsetNewspaperTitle)));

    auto* news = new QGroupBox(Text(doc.LoadText(kOffsetImportantNews)));
    auto* rumours = PlainLabel(Text(doc.LoadText(kOffsetRumours)));
    rumours->setWordWrap(true);
    // A long rumour wraps rather than hiding its end.
    auto* list = new QListWidget;
    list->setAccessibleName(news->title());
    list->setWordWrap(true);
    // Adjust lays the rows out again when the width changes, and with no horizontal scroll bar the
    // wrapped text must fit the visible width.
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& warning : warnings)
        list->addItem(Text(warning));
    list->setMinimumSize(300, 140);
    auto* picture = new CBild;
    picture->setFixedSize(120, 120);
    // A picture that fails to load is hidden, leaving its space to the text.
    picture->setVisible(picture->Load(doc, FieldPictureFile(feld::kNewspaper)));
    auto* text = new QVBoxLayout;
    text->addWidget(rumours);
    text->addWidget(list, 1);
    auto* newsLayout = new QHBoxLayout(news);
    newsLayout->addWidget(picture, 0, Qt::AlignTop);
    newsLayout->addLayout(text, 1);

    const auto [buttons, ok] = OkButtons(*this, doc, EAbbrechen::No);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(news);
    layout->addWidget(buttons);
    // Focus on OK lets Return close the dialog at once.
    ok->setFocus();
}
