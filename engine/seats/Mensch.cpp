/*
 * Hands each question of a person's own turn to the front end and returns what it reports. Only
 * the statement draw and the casino's sound happen here.
 */
#include "engine/seats/Mensch.h"

#include "ai/Rechner.h"
#include "core/Katastrophe.h"
#include "engine/Spielleitung.h"
#include "files/Postkarte.h"

bool CMensch::BuysShop(int field) {
    return Ui().OfferShop(field);
}

void CMensch::AnnounceVisit(int field) {
    Ui().ShowVisit(field);
}

std::string CMensch::MailText(const CPostkarte& card) {
    return card.text;
}

CQuizAnswer CMensch::AnswerQuestion() {
    const CFrage question = DrawStatement();
    return {Ui().AskQuestion(question), question.statement};
}

std::optional<CCasinoGame> CMensch::PlayCasino(ECasino casino) {
    // The casino kind picks its field, so that field's sound plays before the front end runs the
    // game.
    const int field = casino == ECasino::Dice ? feld::kDiceCasino : feld::kCardCasino;
    Engine().Sound(Doc().fieldSounds[field], Doc().soundPlayFully);
    return Ui().PlayCasino(casino);
}

void CMensch::AtNewspaperStand() {
    Ui().ShowNewspaper(WarningsList(Doc()));
}

// Both proposal forms use the same dialog. The dialog's answer carries no reason.
bool CMensch::AnswerTurnProposal(const CHandel& deal) {
    return Ui().ShowProposal(deal, EVorschlagsantwort::PersonDecides);
}

CAntwort CMensch::AnswerProposal(const CHandel& deal) {
    return {Ui().ShowProposal(deal, EVorschlagsantwort::PersonDecides), {}};
}
