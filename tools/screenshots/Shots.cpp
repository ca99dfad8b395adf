/*
 * Grabs windows and dialogs into PNG files in one folder and counts each failure. A 500 ms timer
 * started in the constructor closes any modal window that shows up, since the pictures never
 * expect one, and also counts it as a failure. The timer only fires while events are processed,
 * which the QTest waits in Show provide. TakeCasinoDialogs drives three casino dialogs into a
 * chosen state before each one is taken.
 */
#include "Shots.h"

#include "core/KontorixDoc.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/casino/EinsatzDlg.h"
#include "ui/casino/KartenDlg.h"
#include "ui/casino/WuerfelDlg.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <iostream>

CShots::CShots(QDir folder) : m_folder(std::move(folder)) {
    m_watch.setInterval(500);
    QObject::connect(&m_watch, &QTimer::timeout, [this] { CloseStrayWindow(); });
    m_watch.start();
}

// Every dialog is shown without a loop of its own; a modal window means something asked a
// question the pictures did not plan for.
void CShots::CloseStrayWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        return;
    QString text = window->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(window))
        text += QStringLiteral(": ") + box->text();
    std::cerr << "kontorix-screenshots: closed an unexpected window " << text.toStdString() << '\n';
    ++m_failures;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

void CShots::Save(const QPixmap& picture, const char* name) {
    const QString path = m_folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    // A null picture counts as a failure and no file is written. main relies on this to record a
    // picture it could not make.
    if (picture.isNull() || !picture.save(path)) {
        std::cerr << "kontorix-screenshots: could not write " << path.toStdString() << '\n';
        ++m_failures;
    }
}

void CShots::Take(QWidget& dialog, const char* name) {
    Show(dialog);
    Save(dialog.grab(), name);
    dialog.hide();
}

void CShots::Show(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::cerr << "kontorix-screenshots: a window did not appear\n";
    // Activating the layout settles the widget sizes before the short wait and the grab.
    if (window.layout())
        window.layout()->activate();
    QTest::qWait(100);
}

void TakeCasinoDialogs(CShots& shots, CKontorixDoc& doc, CFensterOberflaeche& ui, QWidget* frame) {
    constexpr int kStake = 2000;
    {
        doc.defaultStake = kStake;
        CEinsatzDlg dialog(doc, ui, frame);
        shots.Take(dialog, "casino-stake");
    }
    {
        CKartenDlg dialog(doc, kStake, ui, frame);
        CShots::Show(dialog);
        // Jack, queen and king: a hand under way that has not gone bust.
        doc.random.QueueDraws({12, 20, 6});
        for (int place : {0, 1, 2})
            QTest::mouseClick(dialog.Table(), Qt::LeftButton, {},
                              CKartenDlg::PlaceRect(place).center());
        shots.Take(dialog, "card-game");
    }
    {
        CWuerfelDlg dialog(doc, kStake, ui, frame);
        CShots::Show(dialog);
        dialog.ThrowButton()->click();
        // The dice roll to a stop on the dialog's timers.
        for (int i = 0; i < 1000 && dialog.Busy(); ++i)
            QTest::qWait(5);
        dialog.HoldBox(0)->click();
        dialog.HoldBox(1)->click();
        shots.Take(dialog, "dice-game");
    }
}
