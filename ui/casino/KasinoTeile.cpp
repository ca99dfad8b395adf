/*
 * Provides shared pieces for the casino dialogs: read-only value fields without keyboard focus,
 * and a payout box listing each outcome's label and amounts for one or both sides. It also holds
 * optional sound playback, the round result box with face, amount and message, and a refusal to
 * leave that holds the timed steps while its message is shown.
 */
#include "ui/casino/KasinoTeile.h"

#include "core/texts/Kasino.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Wertfeld.h"
#include "ui/board/Bilder.h"
#include "ui/casino/Ablauf.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QVBoxLayout>

namespace kasino {

QLineEdit* ReadOnlyField(const std::string& text, bool amount) {
    auto* field = new CWertfeld(Text(text), amount ? Qt::AlignRight : Qt::AlignLeft);
    // NoFocus keeps Tab from stopping at fields the player cannot edit.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// Each outcome's name stands on a line of its own above its amounts, so the box stays narrow
// enough to stand beside the table on a small screen. The amounts line up in equal fields.
QGroupBox* PayoutBox(const CKontorixDoc& doc, int stake, const std::vector<CAuszahlung>& lines,
                     bool bothSides) {
    auto* box = new QGroupBox(Text(doc.LoadText(kOffsetPayouts)));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    QList<CWertfeld*> amounts;
    QStringList texts;
    // Every amount field and its text are collected, so that at the end all fields can be sized
    // from the full list.
    const auto amount = [&](const std::string& text) {
        auto* field = new CWertfeld(Text(text), Qt::AlignRight);
        field->setFocusPolicy(Qt::NoFocus);
        amounts.push_back(field);
        texts.push_back(field->text());
        return field;
    };
    // A little room above each outcome tells the pairs of lines apart.
    const auto gap = [grid](int row) { grid->setRowMinimumHeight(row, 6); };
    // With both sides, the labels span two columns, and the amounts go in column 0 for the player
    // and column 1 for the bank. With one side, everything is in column 0.
    const int columns = bothSides ? 2 : 1;
    int row = 0;
    // With two columns the stake stands beside its label; with one, below it like the amounts.
    grid->addWidget(PlainLabel(Text(doc.LoadText(kOffsetStakeLabel))), row, 0);
    if (!bothSides)
        ++row;
    // columns - 1 puts the stake in column 1 beside its label when there are two columns, and in
    // column 0, one row lower, when there is one.
    grid->addWidget(amount(doc.FormatMoney(stake)), row++, columns - 1, Qt::AlignRight);
    if (bothSides) {
        gap(row++);
        for (int column : {0, 1}) {
            // Column 0 is headed by the player's win and column 1 by the bank's.
            const int side = column == 0 ? kOffsetPayYouWin : kOffsetPayBankWins;
            auto* heading = PlainLabel(Text(doc.LoadText(side)));
            heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            grid->addWidget(heading, row, column);
        }
        ++row;
    }
    for (const CAuszahlung& line : lines) {
        gap(row++);
        // The label spans all columns on its own row, and its amounts follow on the next row.
        grid->addWidget(PlainLabel(Text(doc.LoadText(line.labelOffset))), row++, 0, 1, columns);
        grid->addWidget(amount(kasino::StakesText(doc, line.stakes, stake)), row, 0,
                        Qt::AlignRight);
        if (bothSides)
            grid->addWidget(amount(kasino::StakesText(doc, -line.stakes, stake)), row, 1,
                            Qt::AlignRight);
        ++row;
    }
    // This runs only after every row is built, since each field is given the texts of all the
    // amounts.
    for (CWertfeld* field : amounts)
        field->SetWidest(texts);
    // The stretch row under the last line takes any spare height, which keeps the rows at the top.
    grid->setRowStretch(row, 1);
    return box;
}

void Play(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<EKlang>& sound) {
    // An empty optional plays nothing. The document's soundPlayFully setting is passed on with the
    // file.
    if (sound)
        ui.PlayWave(doc.SoundFile(*sound), doc.soundPlayFully);
}

CRundenergebnis::CRundenergebnis(const CKontorixDoc& doc, int stake, int width)
    : QGroupBox(Text(doc.LoadText(kOffsetRoundResult))), m_doc(doc), m_stake(stake),
      m_face(new CBild), m_message(new QLabel), m_amount(new QLabel) {
    setFixedWidth(width);
    constexpr int kFace = 48;
    m_face->setFixedSize(kFace, kFace);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest outcome, so that the dialog keeps its size when a round ends.
    constexpr int kMessageLines = 4;
    m_message->setMinimumHeight(kMessageLines * m_message->fontMetrics().lineSpacing());
    QFont bold = m_amount->font();
    bold.setBold(true);
    m_amount->setFont(bold);
    auto* text = new QVBoxLayout;
    text->addWidget(m_amount);
    text->addWidget(m_message, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_face, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    // The box starts empty, showing no outcome.
    Show(std::nullopt);
}

void CRundenergebnis::Show(const std::optional<CKasinoAusgang>& outcome) {
    // The face is shown only when there is an outcome and its picture loads. A failed Load hides
    // it.
    m_face->setVisible(outcome && m_face->Load(m_doc, outcome->Picture(m_doc.Current())));
    m_message->setText(outcome ? Text(m_doc.LoadText(outcome->textOffset)) : QString());
    m_amount->setText(outcome ? Text(StakesText(m_doc, outcome->stakes, m_stake)) : QString());
    QPalette palette = this->palette();
    // No outcome, or zero stakes, keeps the box's own text colour. A gain is drawn dark green and
    // a loss dark red.
    if (outcome && outcome->stakes != 0)
        palette.setColor(QPalette::WindowText,
                         outcome->stakes > 0 ? QColor(0, 110, 0) : QColor(160, 0, 0));
    // The palette starts from the box's own palette each time, so a colour from an earlier round
    // does not remain after a neutral one.
    m_amount->setPalette(palette);
}

bool RefuseLeaving(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<int>& refusal,
                   CAblauf& steps) {
    // Without a refusal, the caller goes on closing.
    if (!refusal)
        return false;
    // Hold stops the step timer while the modal message is up. Resume then starts the waiting
    // step's full pause again.
    steps.Hold();
    ui.ShowMessage(doc.LoadText(*refusal));
    steps.Resume();
    return true;
}

} // namespace kasino
