#pragma once

#include "files/Rangliste.h"

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class CKontorixDoc;
class COberflaeche;

// The ten best final fortunes. Opened for entering at the end of a game (the players still in
// the game are entered and the list is written back) or only for viewing.
class CRanglisteDlg : public QDialog {
public:
    CRanglisteDlg(const CKontorixDoc& doc, bool entering, COberflaeche& ui,
                  QWidget* parent = nullptr);

    const CRangliste& List() const { return m_list; }
    // At the end of a game: a button that shows the game's statistics over the list.
    void OfferStatistics(std::function<void(QWidget* parent)> show);

private:
    void Delete();

    const CKontorixDoc& m_doc;
    COberflaeche& m_ui;
    CRangliste m_list;
    QDialogButtonBox* m_buttons;
};
