#include "ui/app/FensterOberflaeche.h"

#include "core/KontorixDoc.h"
#include "core/texts/Klang.h"
#include "core/texts/Spielzug.h"
#include "engine/Spielleitung.h"
#include "files/Dateisuche.h"
#include "models/Musikwechsel.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/MainFrame.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"
#include "ui/casino/EinsatzDlg.h"
#include "ui/casino/KartenDlg.h"
#include "ui/casino/WuerfelDlg.h"
#include "ui/dialogs/BesuchDlg.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"
#include "ui/dialogs/ZinsenDlg.h"
#include "ui/log/ProtokollFenster.h"
#include "ui/scores/RanglisteDlg.h"
#include "ui/sound/Klang.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

CFensterOberflaeche::CFensterOberflaeche(CKontorixDoc& doc, CKlang& sound)
    : m_doc(doc), m_sound(sound) {}

QWidget* CFensterOberflaeche::DialogParent() {
    if (!m_frame)
        return nullptr;
    m_frame->View().repaint();
    return m_frame;
}

bool CFensterOberflaeche::Aside(int player) const {
    return m_frame && IsValidPlayer(player) && m_frame->Log().NoticesInLog() &&
           !m_frame->Engine().Seat(player).AtThisComputer();
}

void CFensterOberflaeche::NoteAside(const std::string& text) {
    m_frame->Log().AddNotice(m_doc.current, text);
}

// A computer's notices may go aside; the winner is told to everyone.
void CFensterOberflaeche::ShowNotice(const std::string& text, const std::string& title,
                                     const std::string& pictureFile) {
    if (Aside(m_doc.current) && title != m_doc.LoadText(kOffsetWinnerTitle)) {
        NoteAside(text);
        return;
    }
    CNachrichtDlg dialog(m_doc, text, title, pictureFile, DialogParent());
    dialog.exec();
}

namespace {

// Messages carry players' names and texts from files: shown as they are, never as markup.
// A `safe` answer is what Escape says, and then Enter answers nothing.
int PlainMessage(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                 QMessageBox::StandardButtons buttons,
                 QMessageBox::StandardButton safe = QMessageBox::NoButton) {
    QMessageBox box(icon, QStringLiteral("Kontorix"), GameText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (safe != QMessageBox::NoButton) {
        box.setEscapeButton(safe);
        WithoutDefaultButton(box);
    }
    return box.exec();
}

} // namespace

void CFensterOberflaeche::ShowMessage(const std::string& text) {
    PlainMessage(DialogParent(), QMessageBox::Information, text, QMessageBox::Ok);
}

// Every yes-or-no question of the game commits the player to something (aborting the game,
// selling a shop, paying a fee or for warnings, accepting a trade, deleting the high scores):
// Enter must not say yes by reflex, and Escape is the safe answer.
bool CFensterOberflaeche::AskYesNo(const std::string& text) {
    return PlainMessage(DialogParent(), QMessageBox::Question, text,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool CFensterOberflaeche::AskOkCancel(const std::string& text) {
    return PlainMessage(DialogParent(), QMessageBox::Information, text,
                        QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QMessageBox::StandardButton CFensterOberflaeche::AskYesNoCancel(const std::string& text) {
    return QMessageBox::question(DialogParent(), QStringLiteral("Kontorix"), GameText(text),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes);
}

bool CFensterOberflaeche::OfferShop(int field) {
    CUrkundeDlg deed(m_doc, field, EUrkundeModus::Buying, *this, DialogParent());
    return deed.exec() == QDialog::Accepted;
}

// Aside only when no person is paid: a person sees the fee coming in.
void CFensterOberflaeche::ShowVisit(int field) {
    if (Aside(m_doc.current) && IsValidField(field) && Aside(m_doc.fields[field].owner))
        return;
    CBesuchDlg dialog(m_doc, field, *this, DialogParent());
    dialog.exec();
}

bool CFensterOberflaeche::AskQuestion(const CFrage& question) {
    CFrageDlg dialog(m_doc, question, *this, DialogParent());
    dialog.exec();
    return dialog.Right();
}

void CFensterOberflaeche::ShowComputerAnswer(const std::string& text) {
    if (Aside(m_doc.current)) {
        NoteAside(text);
        return;
    }
    CFrageDlg dialog(m_doc, text, DialogParent());
    dialog.exec();
}

// The stake first; cancelling it leaves the casino without a game.
std::optional<CCasinoGame> CFensterOberflaeche::PlayCasino(ECasino casino) {
    QWidget* parent = DialogParent();
    int stake = 0;
    {
        CEinsatzDlg stakeDialog(m_doc, *this, parent);
        if (stakeDialog.exec() != QDialog::Accepted)
            return std::nullopt;
        stake = stakeDialog.Stake();
    }
    if (casino == ECasino::Cards) {
        CKartenDlg game(m_doc, stake, *this, parent);
        game.exec();
        return CCasinoGame{stake, game.NetResult()};
    }
    CWuerfelDlg game(m_doc, stake, *this, parent);
    game.exec();
    return CCasinoGame{stake, game.NetResult()};
}

bool CFensterOberflaeche::ShowProposal(const CHandel& deal, EVorschlagsantwort answer) {
    const bool personDecides = answer == EVorschlagsantwort::PersonDecides;
    if (!personDecides && Aside(deal.proposer) && Aside(deal.partner))
        return false;
    CVerhandelnDlg dialog(m_doc, deal,
                          personDecides ? EVerhandlungsart::ComputerProposal
                                        : EVerhandlungsart::Information,
                          *this, DialogParent());
    if (!personDecides)
        dialog.ShowAnswer(answer == EVorschlagsantwort::Accepted);
    return dialog.exec() == QDialog::Accepted;
}

void CFensterOberflaeche::ShowNewspaper(const std::vector<std::string>& warnings) {
    CZeitungDlg dialog(m_doc, warnings, DialogParent());
    dialog.exec();
}

void CFensterOberflaeche::ShowDisaster(const CKatastrophe& disaster, bool insured) {
    if (Aside(m_doc.current))
        return;
    CKatastropheDlg dialog(m_doc, disaster, insured, DialogParent());
    dialog.exec();
}

void CFensterOberflaeche::ShowInterest(int player, int bonus, int interest) {
    if (Aside(player))
        return;
    CZinsenDlg dialog(m_doc, player, bonus, interest, DialogParent());
    dialog.exec();
}

void CFensterOberflaeche::ShowHighScores() {
    CRanglisteDlg dialog(m_doc, true, *this, DialogParent());
    // The game is not reset yet: the statistics show the one that just ended.
    if (m_frame)
        dialog.OfferStatistics([this](QWidget* parent) { m_frame->ShowStatistics(parent); });
    dialog.exec();
}

void CFensterOberflaeche::InvalidateOwnerStrip(int field) {
    if (m_frame)
        m_frame->View().InvalidateOwnerStrip(field);
}

void CFensterOberflaeche::InvalidateLevelStrip(int field) {
    if (m_frame)
        m_frame->View().InvalidateLevelStrip(field);
}

void CFensterOberflaeche::InvalidateField(int field) {
    if (m_frame)
        m_frame->View().InvalidateField(field);
}

void CFensterOberflaeche::RefreshPanel() {
    if (m_frame)
        m_frame->RefreshPanel();
}

void CFensterOberflaeche::InvalidateAll() {
    if (m_frame)
        m_frame->View().update();
}

void CFensterOberflaeche::PlacePiece(int player) {
    if (m_frame)
        m_frame->View().PlacePiece(player);
}

void CFensterOberflaeche::SelectPicture(int player, bool) {
    if (m_frame)
        m_frame->View().InvalidatePiece(player);
}

void CFensterOberflaeche::ShowDice(int, int) {
    if (m_frame)
        m_frame->View().InvalidateDice();
}

void CFensterOberflaeche::SetRollEnabled(bool enabled) {
    if (m_frame)
        m_frame->View().RollButton()->setEnabled(enabled);
}

// A nested event loop ended by a timer: the window stays alive and the CPU idles.
void CFensterOberflaeche::WaitPumping(int ms) {
    const int wait = ScaledWait(ms, m_tempo);
    if (wait <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
}

void CFensterOberflaeche::PlayWave(const std::string& file, bool playFully) {
    if (file.empty())
        return;
    m_sound.Play(FindFile(m_doc.dataDirs, file).string(), playFully);
}

void CFensterOberflaeche::Attach(CMainFrame* frame) {
    if (m_frame && !frame && m_doc.backgroundMusic)
        StopMusic();
    m_frame = frame;
    // While computers play with their notices aside, the newest line stands in the status bar.
    if (frame)
        QObject::connect(&frame->Log(), &CProtokollFenster::LineAdded, frame,
                         [this, frame](const QString& line) {
                             if (m_frame == frame && Aside(m_doc.current))
                                 frame->statusBar()->showMessage(line);
                         });
    // The player learns once, where he looks, why the game is silent.
    m_sound.OnMissing(!frame ? std::function<void()>() : [this, frame] {
        if (m_frame == frame)
            frame->statusBar()->showMessage(Text(m_doc.LoadText(kOffsetNoSoundDevice)));
    });
    // Started from the event loop, so that loading the synthesizer does not hold up the first
    // picture of the board. A failure here stays on standard error.
    if (frame)
        QTimer::singleShot(0, frame, [this, frame] {
            if (m_frame == frame && m_doc.backgroundMusic)
                PlayMusic(m_doc.musicFile);
        });
}

bool CFensterOberflaeche::SoundMissing() const {
    return m_sound.Missing();
}

bool CFensterOberflaeche::PlayMusic(const std::string& file) {
    return !file.empty() && m_sound.PlayMusic(FindFile(m_doc.dataDirs, file).string());
}

void CFensterOberflaeche::StopMusic() {
    m_sound.StopMusic();
}

void CFensterOberflaeche::ApplyMusicSettings(bool wasOn, const std::string& oldFile) {
    const CMusikwechsel change =
        MusicChange(wasOn, oldFile, m_doc.backgroundMusic, m_doc.musicFile);
    if (change.stopOld || change.stop)
        StopMusic();
    if (change.start && !PlayMusic(m_doc.musicFile)) {
        m_doc.backgroundMusic = false;
        ShowMessage(m_doc.LoadText(kOffsetMusicFailed));
    }
}

void CFensterOberflaeche::SetVolumes(int sound, int music) {
    m_sound.SetVolumes(sound, music);
}
