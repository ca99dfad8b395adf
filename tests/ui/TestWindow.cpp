/*
 * Builds the whole main window for UI tests and answers every modal dialog that opens during them.
 * CDialogAnswerer polls every 2 ms for the active modal dialog, queues one answer per dialog on
 * the event loop, and records each dialog in seen. A message box gets a scripted reply or a
 * fallback button; any other dialog goes to onDialog and is otherwise rejected. CTestWindow
 * creates the document on its own temporary folder, writes its configuration, loads the settings,
 * then builds the frame and attaches the ui to it. Its destructor detaches the ui before the frame
 * is destroyed.
 */
#include "TestWindow.h"

#include "TestPaths.h"
#include "core/Brett.h"
#include "files/Konfiguration.h"
#include "files/Spielstand.h"
#include "ui/board/KontorixView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

CDialogAnswerer::CDialogAnswerer() {
    // Started here, so answering covers the answerer's whole life.
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, &CDialogAnswerer::Spot);
    m_timer.start();
}

// Keeps the order in which the boxes were seen; a from at or past the end gives an empty list.
std::vector<QString> CDialogAnswerer::Messages(size_t from) const {
    std::vector<QString> texts;
    for (size_t i = from; i < seen.size(); ++i)
        if (seen[i].type == typeid(QMessageBox).name())
            texts.push_back(seen[i].text);
    return texts;
}

// The timer only spots the dialog; it is answered from the event loop, so that the timer can
// fire again for a dialog the answer opens (a timer is not run again from inside its own call).
void CDialogAnswerer::Spot() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    // Dialogs deleted since are dropped, so the list holds only live ones.
    std::erase_if(m_answering, [](const auto& d) { return d.isNull(); });
    // The timer fires again before the queued answer runs, and a dialog already waiting is not
    // queued a second time.
    if (std::find(m_answering.begin(), m_answering.end(), dialog) != m_answering.end())
        return;
    m_answering.emplace_back(dialog);
    // The QPointer turns null if the dialog is deleted before the queued call runs.
    QMetaObject::invokeMethod(
        this, [this, guard = QPointer<QDialog>(dialog)] { Answer(guard); }, Qt::QueuedConnection);
}

void CDialogAnswerer::Answer(QPointer<QDialog> dialog) {
    // The dialog may have closed or been deleted between spotting and answering.
    if (!dialog || !dialog->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
        seen.push_back({typeid(QMessageBox).name(), box->text()});
        // Only a message box takes a scripted reply. With no reply left, or when the box lacks
        // that button, No is tried, then OK, then its first button: a Yes/No question with no
        // script gets No.
        QMessageBox::StandardButton reply = QMessageBox::NoButton;
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        QAbstractButton* button = box->button(reply);
        for (auto fallback : {QMessageBox::No, QMessageBox::Ok})
            if (!button)
                button = box->button(fallback);
        if (!button)
            button = box->buttons().front();
        button->click();
    } else {
        // typeid of the dereferenced pointer names the most derived class, which is what
        // Count<Dialog> compares with.
        seen.push_back({typeid(*dialog).name(), dialog->windowTitle()});
        // The dialog is checked again because onDialog may have closed or deleted it; reject is
        // what Escape does.
        if (!(onDialog && onDialog(dialog)) && dialog && dialog->isVisible())
            dialog->reject();
    }
    std::erase(m_answering, dialog);
}

QPushButton* Button(QWidget& parent, const QString& text, int which) {
    // seen++ compares before it counts: with which 1, the first match compares 0 and the second
    // compares 1, so the second is returned.
    int seen = 0;
    for (auto* button : parent.findChildren<QPushButton*>())
        if (button->text() == text && seen++ == which)
            return button;
    // A failure that lets the test go on; the caller gets nullptr.
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

namespace {

// The document as the program opens it at its first start, in German, with the players and
// switches the tests play with written to the configuration, so a new game keeps them.
CDokumentStart Start(const QTemporaryDir& folder, bool largeLayout, std::uint32_t seed) {
    CDokumentStart start;
    start.configDir = folder.path().toStdString();
    start.dataDirs = {KONTORIX_DATA_DIR};
    start.languageBase = kGerman;
    start.largeLayout = largeLayout;
    start.seed = seed;
    return start;
}

void Prepare(CKontorixDoc& doc) {
    OpenDocument(doc);
    doc.soundOn = false;
    doc.backgroundMusic = false;
    doc.players[1].computer = true;
    doc.players[2].takesPart = doc.players[3].takesPart = false;
    EXPECT_TRUE(CreateFirstConfiguration(doc, kGerman));
}

} // namespace

// m_folder is declared before doc, so the folder exists when Start reads its path; answers is
// declared before both.
CTestWindow::CTestWindow(bool largeLayout, std::uint32_t seed)
    : doc(Start(m_folder, largeLayout, seed)), ui(doc, sound), engine(doc, ui) {
    Prepare(doc);
    // The settings come from the folder just written, and are loaded before the frame that takes
    // them is built.
    const auto settingsFile = doc.ConfigPath(CProgrammeinstellungen::kFileName);
    settings.Load(settingsFile);
    m_frame = std::make_unique<CMainFrame>(doc, engine, ui, settings, settingsFile, largeLayout);
    ui.Attach(m_frame.get());
    // Instant tempo lets turns finish without waiting.
    ui.SetTempo(ETempo::Instant);
    m_frame->show();
    Activate();
}

void CTestWindow::Activate() {
    m_frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
}

CTestWindow::~CTestWindow() {
    // Detached first, so the ui holds no pointer to the frame being destroyed.
    ui.Attach(nullptr);
    m_frame.reset();
}

CKontorixView& CTestWindow::View() {
    return m_frame->View();
}

QLabel& CTestWindow::StatusText() {
    // The status bar's first QLabel child.
    return *m_frame->statusBar()->findChild<QLabel*>();
}

QPoint CTestWindow::FieldCentre(int field) {
    // The field's rectangle in logical pixels for the current layout. Its centre uses integer
    // halves, so left 10 and right 31 give 20.
    const CRect r = FieldRect(field, doc.largeLayout);
    return WidgetPoint(View(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

QPoint WidgetPoint(const CKontorixView& view, int x, int y) {
    // A 1×1 rectangle is mapped, so a scaled view gives the middle of that pixel's area and not
    // its corner.
    return view.ToWidget(QRect(x, y, 1, 1)).center();
}

std::vector<std::string> CTestWindow::GameState() const {
    return SavedGameLines(doc);
}

std::vector<std::string> CTestWindow::WholeState() const {
    return StateLines(doc, engine);
}
