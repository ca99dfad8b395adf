#pragma once

#include <QDir>
#include <QTimer>

class CFensterOberflaeche;
class CKontorixDoc;
class QPixmap;
class QWidget;

// Writes the pictures into one folder and notes every one that could not be written.
class CShots {
public:
    explicit CShots(QDir folder);

    void Save(const QPixmap& picture, const char* name);
    // A dialog alone, once it is on the screen with its layout done.
    void Take(QWidget& dialog, const char* name);
    // Shows the window and waits until the X server has drawn it.
    static void Show(QWidget& window);

    int Failures() const { return m_failures; }

private:
    void CloseStrayWindow();

    QDir m_folder;
    QTimer m_watch;
    int m_failures = 0;
};

// The stake, the card game during a hand and the dice game with two dice held.
void TakeCasinoDialogs(CShots& shots, CKontorixDoc& doc, CFensterOberflaeche& ui, QWidget* frame);
