#pragma once

class CKontorixDoc;

// Money rules shared by the turn engine, the computer players and the dialogs.

// The current player's withdrawal fee: free on field 10, else three times the interest.
int WithdrawalFee(const CKontorixDoc& doc, int withdrawal);
