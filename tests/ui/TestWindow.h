#pragma once

#include "Kredit.h"
#include "engine/Spielleitung.h"
#include "files/Programmeinstellungen.h"
#include "tools/state/Zustand.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/MainFrame.h"
#include "ui/sound/Klang.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

class CKontorixView;
class QLabel;
class QPushButton;

// GoogleTest prints Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The `which`-th push button labelled `text` inside `parent`; a test failure when there is none.
QPushButton* Button(QWidget& parent, const QString& text, int which = 0);

// Answers every modal dialog and message box that opens while it lives, as a person at the
// screen would, and notes each one. Message boxes get the next scripted reply, else "No" or
// "OK"; other dialogs go to onDialog first and are otherwise closed with Escape (a deed then
// buys nothing, a question counts as wrong).
class CDialogAnswerer : public QObject {
public:
    struct CSeen {
        std::string type; // typeid name of the dialog's class
        QString text;     // a message box's text, else the window title
    };

    CDialogAnswerer();

    std::vector<CSeen> seen;
    std::deque<QMessageBox::StandardButton> replies;
    // Answers the dialog itself when it returns true; it may look inside first.
    std::function<bool(QDialog*)> onDialog;

    // The message boxes seen from index `from` on, by text.
    std::vector<QString> Messages(size_t from = 0) const;
    // How many dialogs of this class were seen.
    template <typename Dialog> int Count() const {
        int count = 0;
        for (const auto& s : seen)
            count += s.type == typeid(Dialog).name();
        return count;
    }

private:
    void Spot();
    void Answer(QPointer<QDialog> dialog);

    QTimer m_timer;
    std::vector<QPointer<QDialog>> m_answering;
};

// The whole window as main() builds it, on a configuration folder of its own: German, sound and
// music off, instant speed, player 1 a person and player 2 a computer, players 3 and 4 out.
class CTestWindow {
public:
    explicit CTestWindow(bool largeLayout = true, std::uint32_t seed = 20240611);
    ~CTestWindow();

    CMainFrame& Frame() { return *m_frame; }
    CKontorixView& View();
    QLabel& StatusText();
    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }

    // Keys go to the active window; the offscreen platform gives the window no focus back when
    // a dialog closes, as a desktop would.
    void Activate();
    // A turn of the person and the computer turns after it, through the window.
    void Roll() { m_frame->Roll(); }
    // Where a click at the middle of the field lands on the view.
    QPoint FieldCentre(int field);
    // The saved-game lines: the board and the players, as a file keeps them.
    std::vector<std::string> GameState() const;
    // Everything a command can change (StateLines): the saved game's values and what a file
    // leaves out, such as the random stream, the engine's flags and the settings. Compared
    // with FirstDifference, which names the first value that differs.
    std::vector<std::string> WholeState() const;

    CDialogAnswerer answers;

private:
    QTemporaryDir m_folder;

public:
    CKontorixDoc doc;
    CKlang sound;
    CFensterOberflaeche ui;
    CSpielleitung engine;
    CProgrammeinstellungen settings;

private:
    std::unique_ptr<CMainFrame> m_frame;
};

// The widget pixel the view shows the logical pixel (x, y) in.
QPoint WidgetPoint(const CKontorixView& view, int x, int y);

// Texts of the game the tests look for.
inline const QString kWaitForTurn = QStringLiteral(
    "Bitte lassen Sie Ihren Computer erst seinen Zug fertigstellen und rufen diese Funktion dann "
    "nochmal auf....");
inline const QString kAbortQuestion =
    QStringLiteral("Durch den Aufruf dieser Funktion muss das aktuelle Spiel abgebrochen werden. "
                   "Möchten Sie dennoch fortfahren?");
inline const QString kSaveBeforeQuit =
    QStringLiteral("Möchten Sie das laufende Spiel speichern, bevor Kontorix beendet wird?");
