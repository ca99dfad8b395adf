#include "engine/seats/Platz.h"

#include "engine/Spielleitung.h"

CKontorixDoc& CPlatz::Doc() const {
    return m_engine.Doc();
}

CSpieler& CPlatz::Self() const {
    return m_engine.Doc().players[m_player];
}

CTurnFrontEnd& CPlatz::Ui() const {
    return m_engine.FrontEnd();
}
