#pragma once

class CKontorixDoc;

// Money rules shared by the turn engine, the computer players and the dialogs.

// The current player's withdrawal fee: free on field 10, else three times the interest.
int WithdrawalFee(const CKontorixDoc& doc, int withdrawal);

// Pays payIn from the current player's money into his fixed deposit, then takes withdrawal out
// of it less WithdrawalFee. Cash and deposit move; the wealth, which counts the deposit, stays
// as it was, fee included. All or nothing: false, and nothing changed, for a negative amount, a
// withdrawal above the deposit as it stood, a payment-in not covered by cash and credit limit, or
// a deposit or cash that would leave the int range.
bool BookDeposit(CKontorixDoc& doc, int payIn, int withdrawal);

// An insurance covers one kind of disaster for a whole chain; the chain's last field in board
// order tells whether it is in force.
bool ChainInsured(const CKontorixDoc& doc, int chain, int kind);
// The player insures the chain against a kind at InsurancePrice; the premium counts as property,
// so it leaves cash and stays in the wealth. False, nothing changed, when it is in force already
// or cash and credit limit do not cover it.
bool TakeOutInsurance(CKontorixDoc& doc, int player, int chain, int kind);
// Ends the insurance and refunds InsurancePrice as property coming back: cash grows, wealth stays.
// False, nothing changed, when none is in force or the player cannot take the refund.
bool EndInsurance(CKontorixDoc& doc, int player, int chain, int kind);

// The owner builds the shop up to level, paying PriceSum of the stages on top of its level; the
// stages count as property. False, nothing changed, unless the level is higher than now and cash
// and credit limit cover the cost.
bool ExpandShop(CKontorixDoc& doc, int field, int level);
// The owner sells the shop's top stage back at its full price: cash grows, wealth stays, as the
// stage was counted in it. False, nothing changed, without a stage or when the cash would leave
// the int range.
bool SellTopStage(CKontorixDoc& doc, int field);
// The player pays the price of the disaster warnings; false, nothing paid, when cash and credit
// limit do not cover it.
bool PayForWarnings(CKontorixDoc& doc, int player);
