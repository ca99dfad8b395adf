/*
 * Lists every sound file the game plays, each with its time limit and the argument-free recipe
 * that synthesises it. The table is built once, on the first call, as a function-local static, and
 * the same vector is returned on every later call. The dice and card sounds, which play with every
 * roll and card, get kQuick; all other sounds get kLong.
 */
#include "catalogue.h"

#include "recipes.h"

namespace synth {

namespace {

// Dice and cards come with every roll and every card, so they stay under a second.
constexpr double kQuick = 0.95;
// The limit for every other sound: just under two seconds.
constexpr double kLong = 1.95;

} // namespace

const std::vector<SoundEntry>& soundCatalogue() {
    // Each entry holds a file name, its longest allowed length in seconds, and a recipe function.
    // Because the recipes take no arguments, each file's content depends only on its function.
    static const std::vector<SoundEntry> catalogue = {
        {"Wuerfel.wav", kQuick, diceRoll},
        {"Verlierer.wav", kLong, sadTrombone},
        {"Geld4.wav", kLong, coinsStacked},
        {"Karte.wav", kQuick, cardTurn},
        {"Jipee.wav", kLong, cheer},
        {"Leider.wav", kLong, slideDown},
        {"Pop.wav", kLong, pop},
        {"Rang.wav", kLong, fanfare},
        {"Hmm.wav", kLong, thinking},
        {"Info.wav", kLong, infoChime},
        {"Richtig.wav", kLong, rightAnswer},
        {"Falsch.wav", kLong, wrongAnswer},
        {"Geld1.wav", kLong, coinsDropped},
        {"Niesen.wav", kLong, sneeze},
        {"Frage.wav", kLong, mystery},
        {"Krank.wav", kLong, siren},
        {"Geld2.wav", kLong, cashRegister},
        {"Hund.wav", kLong, dogBark},
        {"Saege.wav", kLong, handSaw},
        {"Auto.wav", kLong, carEngine},
        {"Geld3.wav", kLong, jackpot},
        {"Dusche.wav", kLong, shower},
        {"Tastatur.wav", kLong, typing},
        {"Klavier.wav", kLong, pianoPhrase},
        {"Urlaub.wav", kLong, steelBand},
        {"Drucker.wav", kLong, dotMatrix},
        {"Wuerfeln.wav", kQuick, diceCup},
        {"Karten.wav", kQuick, cardShuffle},
        {"Meer.wav", kLong, seaside},
        {"Tennis.wav", kLong, tennisRally},
    };
    return catalogue;
}

} // namespace synth
