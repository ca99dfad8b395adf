#pragma once

#include "engine/Oberflaeche.h"
#include "ui/app/Tempo.h"

#include <QMessageBox>

class CKontorixDoc;
class CMainFrame;
class CKlang;
class QWidget;

// The hand-over interface for the window: each call of the game goes to the widget or dialog
// that shows it. It owns nothing but that mapping.
class CFensterOberflaeche : public COberflaeche {
public:
    CFensterOberflaeche(CKontorixDoc& doc, CKlang& sound);

    // The window the game is shown in. The background music starts once the window is up and
    // stops when it goes.
    void Attach(CMainFrame* frame);
    void SetTempo(ETempo tempo) { m_tempo = tempo; }
    ETempo Tempo() const { return m_tempo; }

    void ShowNotice(const std::string& text, const std::string& title,
                    const std::string& pictureFile) override;
    void ShowMessage(const std::string& text) override;
    // No default answer: Enter does nothing, Escape says No.
    bool AskYesNo(const std::string& text) override;
    // A notice that can be declined: OK and Cancel; true for OK.
    bool AskOkCancel(const std::string& text);
    // Yes, No or Cancel; Escape and closing the box answer Cancel.
    QMessageBox::StandardButton AskYesNoCancel(const std::string& text);
    bool OfferShop(int field) override;
    void ShowVisit(int field) override;
    bool AskQuestion(const CFrage& question) override;
    void ShowComputerAnswer(const std::string& text) override;
    std::optional<CCasinoGame> PlayCasino(ECasino casino) override;
    bool ShowProposal(const CHandel& deal, EVorschlagsantwort answer) override;
    void ShowNewspaper(const std::vector<std::string>& warnings) override;
    void ShowDisaster(const CKatastrophe& disaster, bool insured) override;
    void ShowInterest(int player, int bonus, int interest) override;
    void ShowHighScores() override;

    void InvalidateOwnerStrip(int field) override;
    void InvalidateLevelStrip(int field) override;
    void InvalidateField(int field) override;
    void RefreshPanel() override;
    void InvalidateAll() override;
    void PlacePiece(int player) override;
    void SelectPicture(int player, bool mies) override;
    void ShowDice(int dieA, int dieB) override;
    void SetRollEnabled(bool enabled) override;

    void WaitPumping(int ms) override;
    void PlayWave(const std::string& file, bool playFully) override;

    // The background music by the file name of the settings; false when it cannot start.
    bool PlayMusic(const std::string& file);
    void StopMusic();
    // After the settings sheet was taken over: the music as the new settings say. When it
    // cannot start it is switched off, and the player is told.
    void ApplyMusicSettings(bool wasOn, const std::string& oldFile);
    // Loudness of the sounds and of the music, 0 to 100.
    void SetVolumes(int sound, int music);
    // No sound can be played here: no sound device was found.
    bool SoundMissing() const;

private:
    // The board is brought up to date before a dialog covers part of it.
    QWidget* DialogParent();
    // Whether a notice about the player goes to the log pane and the status bar instead of a
    // dialog: the player chose so in the View menu, and no person at this computer plays the
    // player (a computer or a person at another computer does).
    bool Aside(int player) const;
    // A notice shown aside: a line of the log pane and the status bar.
    void NoteAside(const std::string& text);

    CKontorixDoc& m_doc;
    CKlang& m_sound;
    CMainFrame* m_frame = nullptr;
    ETempo m_tempo = ETempo::Normal;
};
