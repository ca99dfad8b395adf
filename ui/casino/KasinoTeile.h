#pragma once

#include "core/KontorixDoc.h"
#include "models/casino/Einsatz.h"
#include "ui/app/Text.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class CAblauf;
class COberflaeche;
class QGroupBox;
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

// The end of a hand or a game: its sound, then its message over the game's dialog.
void ShowOutcome(const CKontorixDoc& doc, COberflaeche& ui, const CKasinoAusgang& outcome,
                 QWidget* parent);

// Leaving refused by the model: its message, the game's steps held meanwhile. True when
// refused.
bool RefuseLeaving(const CKontorixDoc& doc, COberflaeche& ui, const std::optional<int>& refusal,
                   CAblauf& steps);

} // namespace kasino
