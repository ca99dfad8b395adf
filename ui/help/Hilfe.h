#pragma once

#include "ui/help/HilfeFenster.h"

#include <QObject>
#include <filesystem>

class CKontorixDoc;
class CProgrammeinstellungen;
class QWidget;

// Opens the manual at the page of a help context: for the help command, for F1 in any dialog
// and for the help buttons of dialogs. There is one help window. While a modal dialog is open
// the window belongs to it, since no other window takes input then; when the dialog closes the
// window goes back to the main window and stays open.
class CHilfe : public QObject {
public:
    CHilfe(const CKontorixDoc& doc, CProgrammeinstellungen& settings,
           std::filesystem::path settingsFile, QWidget* mainWindow);
    ~CHilfe() override;

    // The page of the context, the contents for 0. Tells the player when there is no manual.
    void Show(int context);
    CHilfeFenster* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InsideHelp(const QWidget* widget) const;
    // The modal dialog in front, else the main window.
    QWidget* Owner(const QWidget* leaving = nullptr) const;
    void HandTo(QWidget* owner);
    void KeepSize();

    const CKontorixDoc& m_doc;
    CProgrammeinstellungen& m_settings;
    std::filesystem::path m_settingsFile;
    QWidget* m_mainWindow;
    // Set to null while the window is being destroyed, before its parts go.
    CHilfeFenster* m_window = nullptr;
};

// Asks for the help of the dialog in front, as F1 does: for the help buttons of dialogs.
void RequestHelp(QWidget* from);
