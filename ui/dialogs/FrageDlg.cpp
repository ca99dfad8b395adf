/*
 * Shows a question card in one of two ways: with a CFrage, as a quiz whose Yes and No buttons hand
 * the answer to the model, or with a computer player's answer text and only OK. Both constructors
 * share Build, which sets the document's help context, and the destructor puts back the context
 * saved at construction.
 */
#include "ui/dialogs/FrageDlg.h"

#include "core/texts/Fenster.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFrageDlg::CFrageDlg(CKontorixDoc& doc, const CFrage& question, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(&ui), m_quiz(std::in_place, doc, question),
      m_previousHelpContext(doc.helpContext) {
    Build(m_quiz->Text());
    m_ok->hide();
    // Either answer counts: Enter gives none, and Space, the roll key, finds no button in focus.
    WithoutDefaultButton(*this);
    m_text->setFocus();
}

CFrageDlg::CFrageDlg(CKontorixDoc& doc, const std::string& computerAnswer, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_previousHelpContext(doc.helpContext) {
    Build(computerAnswer);
    m_yes->hide();
    m_no->hide();
    m_ok->setFocus();
}

CFrageDlg::~CFrageDlg() {
    m_doc.helpContext = m_previousHelpContext;
}

void CFrageDlg::Build(const std::string& text) {
    m_doc.helpContext = kHelpContext;
    setWindowTitle(Text(m_doc.LoadText(kOffsetQuestionTitle)));
    // Without the close button, the question has to be answered or acknowledged.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_text = new QPlainTextEdit(GameText(text));
    m_text->setReadOnly(true);
    m_text->setFont(MessageFont(m_doc));
    m_text->setMinimumSize(380, 160);
    auto* picture = new CBild;
    picture->setFixedSize(120, 120);
    // Hidden when the picture file doesn't load.
    picture->setVisible(picture->Load(m_doc, FieldPictureFile(feld::kQuestion1)));

    m_ok = new QPushButton(Text(m_doc.LoadText(kOffsetOk)));
    m_yes = new QPushButton(Text(m_doc.LoadText(kOffsetAnswerYes)));
    m_no = new QPushButton(Text(m_doc.LoadText(kOffsetAnswerNo)));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_yes, &QPushButton::clicked, this, [this] { Answer(EAntwort::Ja); });
    connect(m_no, &QPushButton::clicked, this, [this] { Answer(EAntwort::Nein); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addWidget(m_ok);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void CFrageDlg::Answer(EAntwort answer) {
    // Without a quiz, or once answered, further presses do nothing, so an answer counts only once.
    if (!m_quiz || m_quiz->Answered())
        return;
    const CUrteil& verdict = m_quiz->Answer(answer);
    m_yes->hide();
    m_no->hide();
    // OK replaces the answers as the only button, default and focused, so Enter closes the dialog.
    m_ok->show();
    m_ok->setDefault(true);
    m_ok->setFocus();
    // With the sound played to its end, the verdict appears after it.
    if (verdict.sound && m_ui)
        m_ui->PlayWave(m_doc.SoundFile(*verdict.sound), m_doc.soundPlayFully);
    // The verdict text replaces the question in the same field.
    m_text->setPlainText(GameText(verdict.text));
}
