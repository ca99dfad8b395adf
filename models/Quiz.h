#pragma once

#include "core/Frage.h"
#include "core/KontorixDoc.h"

#include <optional>
#include <string>

enum class EAntwort {
    Ja,   // "&Ja, das stimmt!"
    Nein, // "&Nein, das ist Quark!"
};

// The verdict on a person's answer, shown in place of the statement.
struct CUrteil {
    bool right = false;
    int offset = 0; // 76..79
    std::string text;
    std::optional<EKlang> sound; // nothing when sound is switched off
};

CUrteil JudgeAnswer(const CKontorixDoc& doc, const CFrage& question, EAntwort answer);

// The question dialog of a person: the statement until the first answer, then its verdict.
// The computer's pretended answer is the turn engine's; it never reaches this dialog.
class CQuiz {
public:
    CQuiz(const CKontorixDoc& doc, CFrage question);

    const std::string& Text() const;
    bool Answered() const { return m_verdict.has_value(); }
    // Only the first answer counts: the answer buttons are gone once it is given.
    const CUrteil& Answer(EAntwort answer);
    // Leaving the dialog without an answer counts as wrong, so there is no dodging the
    // ignorance pot by closing it.
    bool Result() const { return m_verdict && m_verdict->right; }

private:
    const CKontorixDoc& m_doc;
    CFrage m_question;
    std::optional<CUrteil> m_verdict;
};
