#pragma once

#include "core/KontorixDoc.h"

#include <string>

// The start field's transfer to a player: the bonus and the deposit interest, as the notice
// shows them.
struct CZinsen {
    std::string recipient;
    std::string picture;
    std::string bonus;
    std::string interest;
};

CZinsen InterestNotice(const CKontorixDoc& doc, int player, int bonus, int interest);
