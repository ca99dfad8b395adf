/*
 * Gives seats the engine's document, their own player and the front end, and draws the question
 * field's statement for persons.
 */
#include "engine/seats/Platz.h"

#include "core/texts/Sonderfelder.h"
#include "engine/Spielleitung.h"
#include "files/Fragedatei.h"

CKontorixDoc& CPlatz::Doc() const {
    return m_engine.Doc();
}

CSpieler& CPlatz::Self() const {
    return m_engine.Doc().players[m_player];
}

CTurnFrontEnd& CPlatz::Ui() const {
    return m_engine.FrontEnd();
}

CFrage CPlatz::DrawStatement() {
    CSpielleitung& e = Engine();
    const CSpieler& p = Self();
    e.Sound(Doc().fieldSounds[p.position], Doc().soundPlayFully);
    auto question = DrawQuestion(e.DataFileLines(p.questionFile, kQuestionFileBytes), Doc().random);
    // A file that cannot be read still yields a value: an empty statement, after the notice.
    if (!question) {
        Ui().ShowMessage(Doc().LoadText(kOffsetQuestionFileMissing));
        question = CFrage{};
    }
    return *question;
}
