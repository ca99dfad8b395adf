#pragma once

#include "models/Protokollzeilen.h"

#include <QDockWidget>
#include <filesystem>

class CKontorixDoc;
class CProgrammeinstellungen;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QActionGroup;

// The log pane: the events of the running game, one line each in the game's language, newest at
// the bottom, tinted with the player's colour; filters by player and by kind of event and a search
// field. A click on a line about a field asks the board to show that field. Whether it is shown
// is stored in Kontorix.conf ("logPane"); the View menu switches it (toggleViewAction()). It also
// owns the View menu's choice where computer players' notices go ("computerNotices": 0 as
// dialogs, the default, 1 in the log).
class CProtokollFenster : public QDockWidget {
    Q_OBJECT
public:
    static constexpr const char* kShownSetting = "logPane";
    static constexpr const char* kNoticesSetting = "computerNotices";

    CProtokollFenster(CKontorixDoc& doc, CProgrammeinstellungen& settings,
                      std::filesystem::path settingsFile, bool largeLayout,
                      QWidget* parent = nullptr);
    ~CProtokollFenster() override;

    // Where the pane docks first: at the bottom of the small layout, beside the large board.
    Qt::DockWidgetArea Area() const { return m_area; }
    // Shows or hides the pane as stored.
    void ShowAsStored();
    // The title, the filters and every line in the game's language, after it changed.
    void LanguageChanged();
    // The filters and the lines of a game put in place with its log (a game continued).
    void ShowGame();
    // Follows the log after undo or redo took records off its end or put them back: their lines
    // go or come, the notices between stay.
    void Reread();

    // The View menu's submenu: computer players' notices as dialogs or in the log.
    QMenu* NoticesMenu() const { return m_noticesMenu; }
    bool NoticesInLog() const;
    // A notice the window shows here instead of in a dialog, as a line of its player.
    void AddNotice(int player, const std::string& text);

    // For tests: the lines shown, oldest first, and a click on one.
    QListWidget* Lines() const { return m_lines; }
    QComboBox* PlayerFilter() const { return m_player; }
    QComboBox* GroupFilter() const { return m_group; }
    QLineEdit* SearchField() const { return m_search; }

signals:
    void FieldChosen(int field);
    // Every line as it comes, events and notices.
    void LineAdded(const QString& line);
    // A new event of the game, as its line; not sent when the list is filled anew.
    void EventAdded(const QString& line);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The record's line, added to the list.
    QString Add(size_t record);
    void Refill();
    void FillFilters();
    void ApplyFilter();
    void Choose(QListWidgetItem* item);
    void Store(bool shown);
    void StoreNotices(bool inLog);
    QListWidgetItem* NewLine(int player, const QString& text);
    bool ShowsNotice(int player, const std::string& line) const;
    size_t FirstOfThisGame() const;

    CKontorixDoc& m_doc;
    CProgrammeinstellungen& m_settings;
    std::filesystem::path m_settingsFile;
    Qt::DockWidgetArea m_area;
    QComboBox* m_player;
    QComboBox* m_group;
    QLineEdit* m_search;
    QListWidget* m_lines;
    QMenu* m_noticesMenu;
    QActionGroup* m_noticesChoice;
    CProtokollfilter m_filter;
};
