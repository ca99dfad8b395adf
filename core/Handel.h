#pragma once

#include <vector>

class CKontorixDoc;
class CSpielleitung;

// A deal between two players: shops and cash on both sides.
struct CHandel {
    int proposer = 0;
    int partner = 1;
    std::vector<int> offered;   // the proposer's shops, given to the partner
    std::vector<int> requested; // the partner's shops, given to the proposer
    int proposerCash = 0;       // paid by the proposer to the partner
    int partnerCash = 0;        // paid by the partner to the proposer
};
