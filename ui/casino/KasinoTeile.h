#pragma once

#include "core/KontorixDoc.h"
#include "models/casino/Einsatz.h"
#include "ui/app/Text.h"

#include <QColor>
#include <QGroupBox>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class CAblauf;
class CBild;
class COberflaeche;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces both casino games show.
namespace kasino {

inline QColor Colour(const CFarbe& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// A read-only field for a name, points or an amount.
QLineEdit* ReadOnlyField(const std::string& text = {}, bool amount = false);

// What each outcome pays, worked out for the stake, under the stake itself. With bothSides
// every line pays the player (first column) or the bank (second column).
QGroupBox* PayoutBox(const CKontorixDoc& doc, int stake, const std::vector<CAuszahlung>& lines,
                     bool bothSides);

// A sound of the game, when the model asked for one.
void Play(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<EKlang>& sound);

// The outcome of the round that lies on the table, shown below it rather than over it: the
// player's face, what it paid and what happened. Empty while a round runs.
class CRundenergebnis : public QGroupBox {
public:
    // As wide as `width` (the table's), so that the longest outcome wraps instead of widening
    // the dialog.
    CRundenergebnis(const CKontorixDoc& doc, int stake, int width);

    void Show(const std::optional<CKasinoAusgang>& outcome);
    QLabel* Message() const { return m_message; }
    QLabel* Amount() const { return m_amount; }

private:
    const CKontorixDoc& m_doc;
    int m_stake;
    CBild* m_face;
    QLabel* m_message;
    QLabel* m_amount;
};

// Leaving refused by the model: its message, the game's steps held meanwhile. True when
// refused.
bool RefuseLeaving(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<int>& refusal,
                   CAblauf& steps);

} // namespace kasino
