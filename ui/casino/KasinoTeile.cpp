#include "ui/casino/KasinoTeile.h"

#include "core/texts/Kasino.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/casino/Ablauf.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace kasino {

QLineEdit* ReadOnlyField(const std::string& text, bool amount) {
    auto* field = new QLineEdit(Text(text));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    if (amount)
        field->setAlignment(Qt::AlignRight);
    return field;
}

QGroupBox* PayoutBox(const CKontorixDoc& doc, int stake, const std::vector<CAuszahlung>& lines,
                     bool bothSides) {
    auto* box = new QGroupBox(Text(doc.LoadText(kOffsetPayouts)));
    auto* grid = new QGridLayout(box);
    int row = 0;
    grid->addWidget(PlainLabel(Text(doc.LoadText(kOffsetStakeLabel))), row, 0);
    grid->addWidget(ReadOnlyField(doc.FormatMoney(stake), true), row++, 1);
    if (bothSides) {
        for (int column : {1, 2}) {
            const int side = column == 1 ? kOffsetPayYouWin : kOffsetPayBankWins;
            auto* heading = PlainLabel(Text(doc.LoadText(side)));
            heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            grid->addWidget(heading, row, column);
        }
        ++row;
    }
    for (const CAuszahlung& line : lines) {
        grid->addWidget(PlainLabel(Text(doc.LoadText(line.labelOffset))), row, 0);
        grid->addWidget(ReadOnlyField(kasino::StakesText(doc, line.stakes, stake), true), row, 1);
        if (bothSides)
            grid->addWidget(ReadOnlyField(kasino::StakesText(doc, -line.stakes, stake), true), row,
                            2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return box;
}

void Play(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<EKlang>& sound) {
    if (sound)
        ui.PlayWave(doc.SoundFile(*sound), doc.soundPlayFully);
}

void ShowOutcome(const CKontorixDoc& doc, COberflaeche& ui, const CKasinoAusgang& outcome,
                 QWidget* parent) {
    Play(doc, ui, outcome.sound);
    CNachrichtDlg message(doc, doc.LoadText(outcome.textOffset), doc.LoadText(kOffsetCasino),
                          outcome.Picture(doc.Current()), parent);
    message.exec();
}

bool RefuseLeaving(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<int>& refusal,
                   CAblauf& steps) {
    if (!refusal)
        return false;
    steps.Hold();
    ui.ShowMessage(doc.LoadText(*refusal));
    steps.Resume();
    return true;
}

} // namespace kasino
