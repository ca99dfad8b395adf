#pragma once

#include "core/Frage.h"
#include "models/Quiz.h"

#include <QDialog>
#include <optional>

class COberflaeche;
class QPlainTextEdit;
class QPushButton;

// The quiz: a person judges a statement, then reads the verdict. For a computer player the
// dialog only tells its pretended answer.
class CFrageDlg : public QDialog {
public:
    static constexpr int kHelpContext = 109;

    // A person answers the statement.
    CFrageDlg(CKontorixDoc& doc, const CFrage& question, COberflaeche& ui,
              QWidget* parent = nullptr);
    // A computer's answer, only shown.
    CFrageDlg(CKontorixDoc& doc, const std::string& computerAnswer, QWidget* parent = nullptr);
    ~CFrageDlg() override;

    // Leaving without an answer counts as wrong.
    bool Right() const { return m_quiz && m_quiz->Result(); }

private:
    void Build(const std::string& text);
    void Answer(EAntwort answer);

    CKontorixDoc& m_doc;
    COberflaeche* m_ui = nullptr;
    std::optional<CQuiz> m_quiz;
    int m_previousHelpContext;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_ok = nullptr;
};
