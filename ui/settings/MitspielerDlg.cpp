/*
 * Builds the players dialog: one group box per player, two to a row, each with a picture, name,
 * cash and question file, and for some players the computer and taking-part switches with a
 * strength choice. m_setup turns the document's players into text rows at the start, and on OK it
 * checks and stores the rows entered. accept collects each player's row through Entered. A refusal
 * gives a field number, from which the player and the field to focus are found. UpdateRow keeps
 * the strength choice enabled only where it applies.
 */
#include "ui/settings/MitspielerDlg.h"

#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "core/texts/Versicherung.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/settings/Dateiwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The width and height of each player's picture, in pixels.
constexpr int kPictureSize = 64;
// Room for a file name without a folder.
constexpr int kQuestionFileWidth = 100;
// The number of strength entries; their texts follow one another from kOffsetFirstStrength.
constexpr int kStrengths = 3;
// How far a setting that belongs to the check box above it stands in.
constexpr int kIndent = 20;

} // namespace

CMitspielerDlg::CMitspielerDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(ui), m_setup(doc) {
    setWindowTitle(Text(doc.LoadText(kOffsetPlayersTitle)));
    auto* grid = new QGridLayout;
    for (int i = 0; i < kPlayerCount; ++i)
        grid->addWidget(PlayerBox(i), i / 2, i % 2);

    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::Yes).box;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Run once for each player, so the strength choice starts in the right enabled state before
    // any box is toggled.
    for (int i = 0; i < kPlayerCount; ++i)
        UpdateRow(i);
    // Focus starts in the first player's name, with the text selected so that typing replaces it.
    m_rows[0].name->setFocus();
    m_rows[0].name->selectAll();
}

QWidget* CMitspielerDlg::PlayerBox(int player) {
    // The texts come from m_setup, but the picture file comes straight from the document.
    const CMitspielerZeile& shown = m_setup.Rows()[static_cast<size_t>(player)];
    CPlayerRow& row = m_rows[static_cast<size_t>(player)];
    auto* box = new QGroupBox(Text(m_doc.LoadText(PlayerHeadingOffset(player))));

    auto* picture = new CBild;
    picture->setFixedSize(kPictureSize, kPictureSize);
    // A picture that cannot be read leaves its place empty.
    picture->Load(m_doc, m_doc.players[static_cast<size_t>(player)].pictureFile);

    row.name = new QLineEdit(Text(shown.name));
    row.name->setMaxLength(CMitspieler::kMaxNameLength);
    row.cash = new QLineEdit(Text(shown.cash));
    row.cash->setAlignment(Qt::AlignRight);
    row.questionFile = new QLineEdit(Text(shown.questionFile));
    row.questionFile->setMaxLength(kMaxFileNameLength);
    row.questionFile->setMinimumWidth(kQuestionFileWidth);
    auto* choose = new QPushButton(Text(m_doc.LoadText(kOffsetChoose)));
    // Enter in any field means OK.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this, player] { ChooseQuestionFile(player); });

    // The picture stands beside the name and the cash; the question file takes the whole width,
    // so that two players side by side fit a small screen.
    auto* form = new QGridLayout;
    form->setColumnStretch(2, 1);
    // The picture spans rows 0 and 1 in column 0. Name and cash span columns 2 and 3, the
    // question-file label spans columns 0 and 1, and its field takes only column 2, leaving column
    // 3 for the choose button.
    form->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    const std::array<std::pair<int, QLineEdit*>, 3> fields{
        std::pair{kOffsetName, row.name}, std::pair{kOffsetCashLabel, row.cash},
        std::pair{kOffsetQuestionFileLabel, row.questionFile}};
    for (int r = 0; r < 3; ++r) {
        auto* label = PlainLabel(Text(m_doc.LoadText(fields[r].first)));
        label->setBuddy(fields[r].second);
        if (r < 2) {
            form->addWidget(label, r, 1);
            form->addWidget(fields[r].second, r, 2, 1, 2);
        } else {
            form->addWidget(label, r, 0, 1, 2);
            form->addWidget(fields[r].second, r, 2);
        }
    }
    form->addWidget(choose, 2, 3);

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(form);

    // Only players for whom ComputerChoosable holds get the computer box and the strength list;
    // for the others both stay null, which UpdateRow and Entered test for.
    if (CMitspieler::ComputerChoosable(player)) {
        row.computer = new QCheckBox(Text(m_doc.LoadText(kOffsetComputerControlled)));
        row.computer->setChecked(shown.computer);
        row.strength = new QComboBox;
        for (int s = 0; s < kStrengths; ++s)
            row.strength->addItem(Text(m_doc.LoadText(kOffsetFirstStrength + s)));
        // The stored strength is used as the list index, so the strength texts must be in EStaerke
        // order.
        row.strength->setCurrentIndex(static_cast<int>(shown.strength));
        auto* strengthLabel = PlainLabel(Text(m_doc.LoadText(kOffsetStrength)));
        strengthLabel->setBuddy(row.strength);
        // The strength below the box it belongs to, indented: beside it the box would be too wide.
        auto* strengthRow = new QHBoxLayout;
        strengthRow->addSpacing(kIndent);
        strengthRow->addWidget(strengthLabel);
        strengthRow->addWidget(row.strength);
        strengthRow->addStretch(1);
        layout->addWidget(row.computer);
        layout->addLayout(strengthRow);
        connect(row.computer, &QCheckBox::toggled, this, [this, player] { UpdateRow(player); });
    }
    // Players for whom TakingPartChoosable fails get no box, so takesPart stays null and they
    // always take part.
    if (CMitspieler::TakingPartChoosable(player)) {
        row.takesPart = new QCheckBox(Text(m_doc.LoadText(kOffsetPlaysAlong)));
        row.takesPart->setChecked(shown.takesPart);
        layout->addWidget(row.takesPart);
        connect(row.takesPart, &QCheckBox::toggled, this, [this, player] { UpdateRow(player); });
    }
    layout->addStretch(1);
    return box;
}

// The strength only means something for a computer player who plays.
void CMitspielerDlg::UpdateRow(int player) {
    const CPlayerRow& row = m_rows[static_cast<size_t>(player)];
    // Without a strength list there is no computer choice, so there is nothing to enable.
    if (!row.strength)
        return;
    // A player without a taking-part box always plays.
    const bool plays = !row.takesPart || row.takesPart->isChecked();
    row.strength->setEnabled(plays && row.computer->isChecked());
}

void CMitspielerDlg::ChooseQuestionFile(int player) {
    QLineEdit* edit = m_rows[static_cast<size_t>(player)].questionFile;
    // A function set in m_chooseFile takes the place of the file dialog; otherwise ChooseDataFile
    // opens one with the kxf suffix.
    const QString file = m_chooseFile
                             ? m_chooseFile(edit->text(), kOffsetQuestionFileFilter)
                             : ChooseDataFile(this, m_doc, edit->text(), kOffsetQuestionFileFilter,
                                              QStringLiteral("kxf"));
    // Cancelling leaves the field as it was.
    if (!file.isEmpty())
        edit->setText(file);
}

CMitspielerZeile CMitspielerDlg::Entered(int player) const {
    const CPlayerRow& row = m_rows[static_cast<size_t>(player)];
    CMitspielerZeile entered;
    entered.name = row.name->text().toStdString();
    entered.cash = row.cash->text().toStdString();
    entered.questionFile = row.questionFile->text().toStdString();
    // Missing boxes give fixed answers: no computer box means a human player, no taking-part box
    // means taking part, and no strength list means EStaerke::Normal.
    entered.computer = row.computer && row.computer->isChecked();
    entered.takesPart = !row.takesPart || row.takesPart->isChecked();
    entered.strength =
        row.strength ? static_cast<EStaerke>(row.strength->currentIndex()) : EStaerke::Normal;
    return entered;
}

void CMitspielerDlg::accept() {
    std::array<CMitspielerZeile, kPlayerCount> rows;
    for (int i = 0; i < kPlayerCount; ++i)
        rows[static_cast<size_t>(i)] = Entered(i);
    // Store either takes all the rows or refuses; on a refusal the dialog stays open.
    if (const auto refusal = m_setup.Store(rows)) {
        m_ui.ShowMessage(refusal->message);
        const CPlayerRow& row =
            m_rows[static_cast<size_t>(refusal->field / CMitspieler::kRowFields)];
        QLineEdit* field = refusal->field % CMitspieler::kRowFields == CMitspieler::Cash
                               ? row.cash
                               : row.questionFile;
        field->setFocus();
        field->selectAll();
        return;
    }
    // Only rows that Store accepted close the dialog.
    QDialog::accept();
}
