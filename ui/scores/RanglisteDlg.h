#pragma once

#include "files/Rangliste.h"

#include <QDialog>

class CKontorixDoc;
class COberflaeche;

// The ten best final fortunes. Opened for entering at the end of a game (the players still in
// the game are entered and the list is written back) or only for viewing.
class CRanglisteDlg : public QDialog {
public:
    CRanglisteDlg(const CKontorixDoc& doc, bool entering, COberflaeche& ui,
                  QWidget* parent = nullptr);

    const CRangliste& List() const { return m_list; }

private:
    void Delete();

    const CKontorixDoc& m_doc;
    COberflaeche& m_ui;
    CRangliste m_list;
};
