#pragma once

#include "models/Einstellungen.h"

#include <QDialog>
#include <vector>

class CFensterOberflaeche;
class CProgrammeinstellungen;
class CSeite;
class QTabWidget;

// "Regeln und Einstellungen": five pages that edit the game's rules and settings directly.
// A page is read when first shown and written back when it is left, by another tab or by OK;
// a page with a refused number keeps the focus. OK leaves the settings to be stored and applied
// by the caller; Cancel keeps what pages already wrote.
class CMyPropertySheet : public QDialog {
public:
    CMyPropertySheet(CKontorixDoc& doc, CFensterOberflaeche& ui, CProgrammeinstellungen& settings,
                     QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return m_tabs; }
    CSeite* Page(ESeite which) const { return m_pages[static_cast<size_t>(which)]; }

    void accept() override;

private:
    void TabChanged(int index);
    // False, with the field's message shown and the field focused, when the page stays.
    bool LeavePage(int index);

    CKontorixDoc& m_doc;
    CFensterOberflaeche& m_ui;
    CHelpContext m_help;
    QTabWidget* m_tabs;
    std::vector<CSeite*> m_pages;
    int m_current = 0;
    bool m_turningBack = false;
};
