#pragma once

#include "models/HelpContext.h"
#include "models/Statistik.h"

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <functional>

class COberflaeche;
class CProgrammeinstellungen;
class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;

// The statistics of the running game, or of the one just finished: net worth over the rounds,
// income and spending by source, the dice against fair dice, and the fields landed on over the
// board. Each chart saves as a PNG picture, all figures together as a CSV table; the file
// dialogs open in the folder of the last export ("exportFolder" in Kontorix.conf).
class CStatistikDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 130;
    static constexpr const char* kFolderSetting = "exportFolder";

    CStatistikDlg(CKontorixDoc& doc, const QImage& board, bool largeLayout, COberflaeche& ui,
                  CProgrammeinstellungen& settings, std::filesystem::path settingsFile,
                  QWidget* parent = nullptr);

    // What the export asks for a file with: the suggested file and the filter's text offset in,
    // the chosen path out (empty when cancelled). Tests put their own choice in place of the
    // file dialog.
    using CChooser = std::function<QString(const QString& suggested, int filterOffset)>;
    void SetChooser(CChooser chooser) { m_choose = std::move(chooser); }

    const CStatistik& Figures() const { return m_figures; }
    QTabWidget* Tabs() const { return m_tabs; }
    QChartView* Chart(int tab) const;
    QLabel* Verdict() const { return m_verdict; }
    // Save the chart in front as a picture, or every figure as CSV; false when not written.
    bool SavePicture();
    bool SaveCsv();

private:
    QWidget* WealthPage();
    QWidget* MoneyPage();
    QWidget* DicePage();
    QWidget* LandingsPage(const QImage& board, bool largeLayout);
    QString Choose(const QString& suggested, int filterOffset);
    bool Write(const QString& file, const std::string& content);

    CKontorixDoc& m_doc;
    CHelpContext m_help;
    COberflaeche& m_ui;
    CProgrammeinstellungen& m_settings;
    std::filesystem::path m_settingsFile;
    CStatistik m_figures;
    QTabWidget* m_tabs;
    QLabel* m_verdict = nullptr;
    QPushButton* m_savePicture;
    QPushButton* m_saveCsv;
    CChooser m_choose;
};
