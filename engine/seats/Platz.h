#pragma once

#include "core/Handel.h"
#include "engine/Oberflaeche.h"

#include <optional>
#include <string>

class CSpielleitung;

// A statement of the question field answered: whether right, and the statement if one was shown.
struct CQuizAnswer {
    bool right = false;
    std::string statement;
};
class CSpieler;
class CKontorixDoc;
class CTurnFrontEnd;
struct CAntwort;
struct CPostkarte;

// A player's seat at the table: every question a turn asks of the player who sits there. The
// engine asks the seat and never what kind of player sits in it: a person at this computer
// (CMensch), a computer player of a strength (CRechnerLeicht, CRechnerNormal, CRechnerStark), a
// person at another computer.
// An answer may take its time (a person thinks, the strong player looks ahead, a player at
// another computer answers over the network); every call may run the front end's event loop,
// so the engine reads the state afresh after it. A seat that waits does so through the front end
// (Ui()), so that a game replaced meanwhile abandons the running turn. A seat that no longer fits
// its player's settings is replaced at the next question, so a player can be handed to a computer
// in the middle of a game.
class CPlatz {
public:
    CPlatz(CSpielleitung& engine, int player) : m_engine(engine), m_player(player) {}
    virtual ~CPlatz() = default;
    CPlatz(const CPlatz&) = delete;
    CPlatz& operator=(const CPlatz&) = delete;

    int Player() const { return m_player; }
    // A person sits here: the engine stops for the roll button before this seat's turn, and a
    // game ends when no such seat is left in it.
    virtual bool Person() const = 0;
    // A person sits here at this computer, so notices about the player are for someone in front
    // of this screen; false for a computer player and for a person at another computer.
    virtual bool AtThisComputer() const { return false; }

    // ---- Inside the seat's own turn ----
    // Buy the unowned shop the piece stands on?
    virtual bool BuysShop(int field) = 0;
    // The shop was bought.
    virtual void ShopBought(int /*field*/) {}
    // The visit on another player's shop is shown.
    virtual void AnnounceVisit(int field) = 0;
    // The text of the mail card drawn.
    virtual std::string MailText(const CPostkarte& card) = 0;
    // Answer a statement of the question field.
    virtual CQuizAnswer AnswerQuestion() = 0;
    // Stake and play a casino: the stake and net result, or nothing when declined.
    virtual std::optional<CCasinoGame> PlayCasino(ECasino casino) = 0;
    // On the newspaper stand, and on any other field where warnings may be bought.
    virtual void AtNewspaperStand() = 0;
    virtual void AwayFromNewspaper() {}
    // A disaster struck an insured chain of the seat's.
    virtual void InsuredDisaster(int /*kind*/) {}

    // ---- Money that is short ----
    // A payment of amount is due: raise what is missing, if this seat does so.
    virtual void RaiseFunds(long long /*amount*/) {}
    // A visit fee is due after RaiseFunds: the last resorts before bankruptcy.
    virtual void CoverFee(int /*fee*/) {}
    // The seat's player goes bankrupt; need was the last payment asked for.
    virtual void GoesBankrupt(long long /*need*/) {}

    // ---- Between turns ----
    // What a player does when the turn comes to it: trades, selling, building, deposits.
    virtual void StartOfTurn() {}

    // ---- Proposals ----
    // A computer's proposal to this seat in the computer's turn, shown at the table.
    virtual bool AnswerTurnProposal(const CHandel& deal) = 0;
    // A proposal made to this seat through the trade dialog, with the reason of the answer.
    virtual CAntwort AnswerProposal(const CHandel& deal) = 0;
    // Whether the seat would probably take the deal, without deciding anything.
    virtual bool LikelyAccepts(const CHandel& deal) = 0;
    // Whether the seat takes every computer's proposal unseen.
    virtual bool TakesEveryTurnProposal() const { return false; }

protected:
    // The statement of the question field for a person, with the field's sound; an empty one,
    // after telling so, when the question file cannot be read.
    CFrage DrawStatement();

    CSpielleitung& Engine() const { return m_engine; }
    CKontorixDoc& Doc() const;
    CSpieler& Self() const;
    CTurnFrontEnd& Ui() const;

private:
    CSpielleitung& m_engine;
    int m_player;
};
