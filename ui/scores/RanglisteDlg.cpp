/*
 * Builds and runs the high-score dialog. The constructor either enters the finished game's results
 * through EnterFinalResults, which loads the list and writes it back, or only loads the list from
 * HighScorePath; in both cases a refusal and any message are reported before the table is built
 * from m_list. OfferStatistics adds a button to the box the constructor made, so it can only be
 * called after construction. Delete removes the file after a yes-no question and then closes the
 * dialog.
 */
#include "ui/scores/RanglisteDlg.h"

#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "core/texts/Fenster.h"
#include "core/texts/Statistik.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/RefusalReport.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The resource number of the picture shown to the left of the list, passed to ResourceBitmap.
constexpr int kPicture = 198;

} // namespace

CRanglisteDlg::CRanglisteDlg(const CKontorixDoc& doc, bool entering, COberflaeche& ui,
                             QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetHighScoresTitle)));
    CListeGelesen loaded;
    if (entering) {
        // Entering loads, enters and writes in one step; the load and the save are reported
        // separately, and each is reported only when it names a message above zero.
        CEintragung entered = EnterFinalResults(doc);
        m_list = entered.list;
        loaded = entered.loaded;
        ReportRefusal(HighScorePath(doc), loaded.reason);
        if (loaded.message > 0)
            ui.ShowMessage(doc.LoadText(loaded.message));
        // A failed save shows its text only when it names one; a failed save with message 0 shows
        // nothing.
        if (!entered.saved && entered.saved.message > 0)
            ui.ShowMessage(doc.LoadText(entered.saved.message));
    } else {
        // Viewing only reads the list; nothing is written back.
        loaded = m_list.LoadList(HighScorePath(doc));
        ReportRefusal(HighScorePath(doc), loaded.reason);
        if (loaded.message > 0)
            ui.ShowMessage(doc.LoadText(loaded.message));
    }

    auto* rows = new QTreeWidget;
    rows->setAccessibleName(Text(doc.LoadText(kOffsetHighScoresHeading)));
    rows->setRootIsDecorated(false);
    rows->setSelectionMode(QAbstractItemView::NoSelection);
    // The first column has no heading, the name heading is fixed text, and the other two come from
    // the game's texts.
    rows->setHeaderLabels({QString(), QStringLiteral("Name"), Text(doc.LoadText(kOffsetDate)),
                           Text(doc.LoadText(kOffsetWealth))});
    // One row per place, from 0 to kEntries-1; ShownRow gives its four cells in the order of the
    // headings.
    for (int i = 0; i < CRangliste::kEntries; ++i) {
        const auto shown = m_list.ShownRow(i, doc);
        auto* item =
            new QTreeWidgetItem({Text(shown[0]), Text(shown[1]), Text(shown[2]), Text(shown[3])});
        // The wealth column is right-aligned, so the figures line up.
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(1, item->text(1));
        // Entries marked isNew are bold in all four columns.
        if (m_list.entries[i].isNew)
            for (int c = 0; c < 4; ++c) {
                QFont bold = item->font(c);
                bold.setBold(true);
                item->setFont(c, bold);
            }
        rows->addTopLevelItem(item);
    }
    // Measured without the stretched last column, which would count the default width of a view
    // not yet shown and push the dialog past an 800-pixel screen.
    rows->header()->setStretchLastSection(false);
    for (int c = 0; c < 4; ++c)
        rows->resizeColumnToContents(c);
    // A name as long as the setup takes would push the buttons off the screen: it is cut short
    // with an ellipsis and shown whole as the row's tool tip.
    const int nameWidth = fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M')));
    // A name column measured wider than 24 'M's is cut back to that width; a narrower column keeps
    // its own width.
    rows->setColumnWidth(1, std::min(rows->columnWidth(1), nameWidth));
    // The view asks for the sum of the column widths plus 40 pixels, so the measured columns fit;
    // the last column only stretches again after this.
    rows->setMinimumWidth(rows->header()->length() + 40);
    rows->header()->setStretchLastSection(true);

    auto* picture = PlainLabel();
    picture->setPixmap(ResourceBitmap(kPicture));
    auto* group = new QGroupBox(Text(doc.LoadText(kOffsetHighScoresHeading)));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(rows);

    // Kept in m_buttons, so OfferStatistics can add to it later.
    auto* buttons = m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    auto* remove =
        buttons->addButton(Text(doc.LoadText(kOffsetDeleteList)), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(remove, &QPushButton::clicked, this, &CRanglisteDlg::Delete);

    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(group, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Focus starts on OK rather than on the delete button.
    buttons->button(QDialogButtonBox::Ok)->setFocus();

    // Played only when sound is switched on.
    if (doc.soundOn)
        ui.PlayWave(doc.SoundFile(EKlang::Rank), false);
}

// Each call adds one more button. The show function is moved into the slot and gets the dialog as
// its parent, so what it opens stands over the list.
void CRanglisteDlg::OfferStatistics(std::function<void(QWidget* parent)> show) {
    auto* statistics = m_buttons->addButton(Text(m_doc.LoadText(kOffsetStatsButton)),
                                            QDialogButtonBox::ActionRole);
    connect(statistics, &QPushButton::clicked, this,
            [this, show = std::move(show)] { show(this); });
}

void CRanglisteDlg::Delete() {
    const auto path = HighScorePath(m_doc);
    // Without a file there is nothing to delete, so the dialog just closes.
    if (!HighScoreFileExists(path)) {
        accept();
        return;
    }
    // Answering no leaves the dialog open and the file in place.
    if (!m_ui.AskYesNo(m_doc.LoadText(kHighScoreDeleteQuestion)))
        return;
    const CDateiErgebnis removed = DeleteList(path);
    // On failure the message is shown and the dialog stays open; only a successful delete closes
    // it.
    if (!removed) {
        m_ui.ShowMessage(m_doc.LoadText(removed.message));
        return;
    }
    accept();
}
