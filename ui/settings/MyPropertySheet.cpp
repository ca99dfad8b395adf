/*
 * Builds the settings sheet: a tab widget of five pages above OK, Cancel and Help. A page is left
 * only once its Leave has accepted what was entered. For that check, each tab switch is undone and
 * then redone, and m_turningBack keeps those programmatic switches from re-entering TabChanged.
 * m_current tracks the page the user is on, and OK runs the same check on it before closing.
 */
#include "ui/settings/MyPropertySheet.h"

#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/help/Hilfe.h"
#include "ui/settings/EinstellPage.h"
#include "ui/settings/FarbenPage.h"
#include "ui/settings/KasinoPage.h"
#include "ui/settings/RegelPage.h"
#include "ui/settings/SoundPage.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Loads a text from the document by its offset and converts it for Qt.
QString Text(const CKontorixDoc& doc, int offset) {
    return QString::fromStdString(doc.LoadText(offset));
}

} // namespace

CMyPropertySheet::CMyPropertySheet(CKontorixDoc& doc, CFensterOberflaeche& ui,
                                   CProgrammeinstellungen& settings, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(ui), m_help(doc, PageHelpContext(ESeite::Einstellungen)),
      m_tabs(new QTabWidget) {
    setWindowTitle(Text(doc, kOffsetSettingsTitle));
    m_pages = {new CEinstellPage(doc), new CRegelPage(doc), new CKasinoPage(doc),
               new CFarbenPage(doc, ui), new CSoundPage(doc, ui, settings)};
    // These titles must stay in the order of m_pages, which Page() indexes by ESeite.
    const std::array<int, kSettingsPages> titles{kOffsetGeneralPage, kOffsetRulesPage,
                                                 kOffsetCasinoPage, kOffsetColoursPage,
                                                 kOffsetSoundPage};
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_tabs->addTab(m_pages[i], Text(doc, titles[i]));

    // Enter always means OK, also when a page's button has the focus.
    for (auto* button : m_tabs->findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Text(doc, kOffsetOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(doc, kOffsetCancel), QDialogButtonBox::RejectRole);
    buttons->addButton(Text(doc, kOffsetHelpButton), QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMyPropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMyPropertySheet::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { RequestHelp(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // The first page is entered by hand, and the signal is connected only afterwards, so that
    // adding the tabs above does not run TabChanged.
    m_pages.front()->Enter();
    connect(m_tabs, &QTabWidget::currentChanged, this, &CMyPropertySheet::TabChanged);
}

bool CMyPropertySheet::LeavePage(int index) {
    CSeite* page = m_pages[static_cast<size_t>(index)];
    const std::optional<CSeitenfehler> refusal = page->Leave();
    if (!refusal)
        return true;
    m_ui.ShowMessage(refusal->message);
    // Pages without number fields answer nullptr; then only the message is shown.
    if (QLineEdit* field = page->Field(refusal->field)) {
        field->setFocus();
        field->selectAll();
    }
    return false;
}

void CMyPropertySheet::TabChanged(int index) {
    if (m_turningBack)
        return;
    // Example: the user is on the rules page (1) and picks sound (4). The bar is set back to 1 and
    // page 1 is checked. Only if page 1 accepts does the bar go to 4, m_current become 4 and the
    // sound page get entered.
    const int left = m_current;
    // The tab bar has already moved on: the page being left is shown again while it is checked,
    // so that a refusal points at a field the player can see.
    m_turningBack = true;
    m_tabs->setCurrentIndex(left);
    m_turningBack = false;
    // On a refusal the old page stays current and m_current is unchanged.
    if (!LeavePage(left))
        return;
    m_turningBack = true;
    m_tabs->setCurrentIndex(index);
    m_turningBack = false;
    m_current = index;
    m_pages[static_cast<size_t>(index)]->Enter();
}

// Only the current page is checked here, because pages left earlier have already written back and
// pages never entered write nothing.
void CMyPropertySheet::accept() {
    if (LeavePage(m_current))
        QDialog::accept();
}
