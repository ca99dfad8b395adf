// Every sound of the game, one function each, grouped by theme in the recipes_*.cpp files.
#pragma once

#include "dsp.h"

namespace synth {

// Dice, cards and the dice-game hold button.
Signal diceRoll();    // Wuerfel.wav
Signal diceCup();     // Wuerfeln.wav
Signal cardTurn();    // Karte.wav
Signal cardShuffle(); // Karten.wav
Signal pop();         // Pop.wav

// Money.
Signal coinsDropped(); // Geld1.wav
Signal cashRegister(); // Geld2.wav
Signal jackpot();      // Geld3.wav
Signal coinsStacked(); // Geld4.wav

// Jingles for winning, losing, the quiz and the high-score list.
Signal cheer();       // Jipee.wav
Signal sadTrombone(); // Verlierer.wav
Signal slideDown();   // Leider.wav
Signal fanfare();     // Rang.wav
Signal infoChime();   // Info.wav
Signal rightAnswer(); // Richtig.wav
Signal wrongAnswer(); // Falsch.wav
Signal mystery();     // Frage.wav

// Voices.
Signal thinking(); // Hmm.wav
Signal sneeze();   // Niesen.wav
Signal dogBark();  // Hund.wav

// Shops and fields.
Signal siren();       // Krank.wav
Signal handSaw();     // Saege.wav
Signal carEngine();   // Auto.wav
Signal shower();      // Dusche.wav
Signal typing();      // Tastatur.wav
Signal dotMatrix();   // Drucker.wav
Signal pianoPhrase(); // Klavier.wav
Signal steelBand();   // Urlaub.wav
Signal seaside();     // Meer.wav
Signal tennisRally(); // Tennis.wav

} // namespace synth
