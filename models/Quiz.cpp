#include "models/Quiz.h"

#include "core/texts/Sonderfelder.h"

namespace {

int VerdictOffset(bool truth, EAntwort answer) {
    if (answer == EAntwort::Ja)
        return truth ? kOffsetRightAfterYes : kOffsetWrongAfterYes;
    return truth ? kOffsetWrongAfterNo : kOffsetRightAfterNo;
}

} // namespace

CUrteil JudgeAnswer(const CKontorixDoc& doc, const CFrage& question, EAntwort answer) {
    CUrteil verdict;
    verdict.right = question.truth == (answer == EAntwort::Ja);
    verdict.offset = VerdictOffset(question.truth, answer);
    verdict.text = doc.LoadText(verdict.offset);
    // A false statement is always followed by its correct fact; a true one by its
    // explanation when the question file gives one, so the player learns something either way.
    if (!question.truth || !question.rightAnswer.empty())
        verdict.text += "\r\n\r\n" + question.rightAnswer;
    if (doc.soundOn)
        verdict.sound = verdict.right ? EKlang::Right : EKlang::Wrong;
    return verdict;
}

CQuiz::CQuiz(const CKontorixDoc& doc, CFrage question)
    : m_doc(doc), m_question(std::move(question)) {}

const std::string& CQuiz::Text() const {
    return m_verdict ? m_verdict->text : m_question.statement;
}

const CUrteil& CQuiz::Answer(EAntwort answer) {
    if (!m_verdict)
        m_verdict = JudgeAnswer(m_doc, m_question, answer);
    return *m_verdict;
}
