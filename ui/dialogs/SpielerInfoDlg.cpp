/*
 * Shows one block per player in a two-column grid. Each block has a heading with the player's
 * name, a portrait, the fixed deposit, the wealth and a list of insurance lines. The constructor
 * first gathers and measures every player's insurance lines so all lists share one width, then
 * builds the blocks. It sets doc.helpContext to kHelpContext for the dialog's lifetime, and the
 * destructor restores the earlier value.
 */
#include "ui/dialogs/SpielerInfoDlg.h"

#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "models/Anzeige.h"
#include "ui/app/Text.h"
#include "ui/app/Wertfeld.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kPortraitSize = 64;
// The insurance lists show this many lines before they scroll; a longer line than fits the
// widest list two players side by side leave room for on a small screen wraps.
constexpr int kInsuranceLines = 6;
// Pixel bounds for the width all insurance lists share.
constexpr int kWidestList = 320;
constexpr int kNarrowestList = 200;
// The room a list keeps on either side of a line's text.
constexpr int kItemMargin = 4;

QGroupBox* PlayerBlock(const CKontorixDoc& doc, const CSpieler& p,
                       const std::vector<std::string>& lines, int listWidth) {
    auto* block = new QGroupBox(Text(doc.LoadText(PlayerHeadingOffset(p.index))) +
                                QStringLiteral(": ") + Text(p.name));
    auto* portrait = new CBild;
    portrait->setFixedSize(kPortraitSize, kPortraitSize);
    portrait->setVisible(portrait->Load(doc, p.pictureFile));
    auto* form = new QFormLayout;
    form->addRow(Text(doc.LoadText(kOffsetDepositLabel)),
                 new CWertfeld(Text(doc.FormatMoney(p.fixedDeposit)), Qt::AlignRight));
    form->addRow(Text(doc.LoadText(kOffsetWealthLabel)),
                 new CWertfeld(Text(doc.FormatMoney(p.wealth)), Qt::AlignRight));
    auto* top = new QHBoxLayout;
    top->addWidget(portrait, 0, Qt::AlignTop);
    top->addLayout(form, 1);

    auto* insurances = new QListWidget;
    insurances->setAccessibleName(Text(doc.LoadText(kOffsetInsurancesLabel)));
    insurances->setWordWrap(true);
    // Adjust relays the items out when the list is resized, so wrapped lines wrap again. With the
    // horizontal scroll bar off, a long line must wrap instead of scrolling.
    insurances->setResizeMode(QListView::Adjust);
    insurances->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto& line : lines)
        insurances->addItem(Text(line));
    // Sized by its lines, not by the scroll area's default.
    insurances->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    const int frame = 2 * insurances->frameWidth();
    const int scrollBar = insurances->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for the scroll bar is always reserved. For example, a listWidth of 250 with a 1-pixel
    // frame and a 16-pixel scroll bar gives a minimum width of 268. A line spacing of 17 gives a
    // minimum height of 6 × 17 + 2 = 104.
    insurances->setMinimumSize(listWidth + frame + scrollBar,
                               kInsuranceLines * insurances->fontMetrics().lineSpacing() + frame);
    auto* heading = new QLabel(Text(doc.LoadText(kOffsetInsurancesLabel)));
    heading->setBuddy(insurances);

    auto* layout = new QVBoxLayout(block);
    layout->addLayout(top);
    layout->addWidget(heading);
    layout->addWidget(insurances, 1);
    return block;
}

} // namespace

CSpielerInfoDlg::CSpielerInfoDlg(CKontorixDoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_previousHelpContext(doc.helpContext) {
    doc.helpContext = kHelpContext;
    setWindowTitle(Text(doc.LoadText(kOffsetPlayerInfoTitle)));
    std::array<std::vector<std::string>, kPlayerCount> lines;
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const CSpieler& p : doc.players) {
        // lines is indexed by p.index, so every player's index must be below kPlayerCount.
        lines[p.index] = InsuranceLines(doc, p.index);
        for (const std::string& line : lines[p.index])
            widest = std::max(widest, metrics.horizontalAdvance(Text(line)));
    }
    // Every list as wide as the longest line of all, so the four blocks line up.
    const int listWidth = std::clamp(widest + 2 * kItemMargin, kNarrowestList, kWidestList);
    auto* grid = new QGridLayout;
    for (const CSpieler& p : doc.players)
        grid->addWidget(PlayerBlock(doc, p, lines[p.index], listWidth), p.index / 2, p.index % 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

CSpielerInfoDlg::~CSpielerInfoDlg() {
    // Restores the help context saved at construction, so this dialog must be destroyed while the
    // document still exists.
    m_doc.helpContext = m_previousHelpContext;
}
