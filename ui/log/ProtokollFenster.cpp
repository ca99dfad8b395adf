/*
 * Shows the running game's event log as a dockable list beside or below the board, with filters by
 * player, event group and text. The log's listener calls Add for each new record, and Add starts
 * the list afresh at a NewGame record. Refill rebuilds the list from the log's records, and Reread
 * drops lines whose records have gone and appends the missing ones. Each line keeps its record
 * index and player in item data, so ApplyFilter and Choose look the record up again; notice lines
 * have no index and are judged by ShowsNotice. The settings file records whether the pane is shown
 * and whether notices go into the log.
 */
#include "ui/log/ProtokollFenster.h"

#include "core/KontorixDoc.h"
#include "core/texts/Protokoll.h"
#include "core/texts/Zugang.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The record a line shows, as its index in the log (a notice's line has none), and its player.
constexpr int kRecordRole = Qt::UserRole;
// Notices leave kRecordRole unset, and that missing value is how the methods here tell a notice
// from an event line.
constexpr int kPlayerRole = Qt::UserRole + 1;

// An icon of the player's colour; for a number that is no valid player the pixmap stays
// transparent, so the texts still line up.
QIcon Swatch(const CKontorixDoc& doc, int player) {
    QPixmap swatch(12, 12);
    swatch.fill(Qt::transparent);
    if (IsValidPlayer(player)) {
        QPainter painter(&swatch);
        painter.setPen(Qt::black);
        painter.setBrush(PlayerColour(doc, player));
        // With a one-pixel pen a rectangle covers width+1 pixels, so 11 fills the 12-pixel square
        // exactly.
        painter.drawRect(0, 0, 11, 11);
    }
    return QIcon(swatch);
}

} // namespace

CProtokollFenster::CProtokollFenster(CKontorixDoc& doc, CProgrammeinstellungen& settings,
                                     std::filesystem::path settingsFile, bool largeLayout,
                                     QWidget* parent)
    : QDockWidget(parent), m_doc(doc), m_settings(settings),
      m_settingsFile(std::move(settingsFile)),
      m_area(largeLayout ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea),
      m_player(new QComboBox), m_group(new QComboBox), m_search(new QLineEdit),
      m_lines(new QListWidget), m_noticesMenu(new QMenu(this)),
      m_noticesChoice(new QActionGroup(this)) {
    setObjectName(QStringLiteral("logPane"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
    auto* body = new QWidget;
    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(0, 0, 0, 0);
    filters->addWidget(m_player, 1);
    filters->addWidget(m_group, 1);
    filters->addWidget(m_search, 1);
    m_search->setClearButtonEnabled(true);
    m_player->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_group->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_player->setMinimumContentsLength(6);
    m_group->setMinimumContentsLength(8);
    // A long line (a mail card, a trade) wraps rather than being cut off.
    m_lines->setWordWrap(true);
    // Adjust lays the items out again when the list resizes, so wrapped lines get new heights.
    m_lines->setResizeMode(QListView::Adjust);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    if (largeLayout) {
        // Beside the board the pane is narrow: the filters stand above one another.
        auto* stacked = new QVBoxLayout;
        stacked->addWidget(m_player);
        stacked->addWidget(m_group);
        stacked->addWidget(m_search);
        // The widgets moved into stacked, so deleting the unused layout leaves them in place.
        delete filters;
        column->addLayout(stacked);
    } else {
        column->addLayout(filters);
    }
    column->addWidget(m_lines, 1);
    setWidget(body);
    if (largeLayout)
        body->setMinimumWidth(240);
    else
        m_lines->setMinimumHeight(3 * m_lines->fontMetrics().height());

    // activated comes only from the player's choice, not from FillFilters' setCurrentIndex, so
    // rebuilding the boxes doesn't refilter.
    connect(m_player, &QComboBox::activated, this, &CProtokollFenster::ApplyFilter);
    connect(m_group, &QComboBox::activated, this, &CProtokollFenster::ApplyFilter);
    connect(m_search, &QLineEdit::textChanged, this, &CProtokollFenster::ApplyFilter);
    connect(m_lines, &QListWidget::itemClicked, this, &CProtokollFenster::Choose);
    connect(m_lines, &QListWidget::itemActivated, this, &CProtokollFenster::Choose);
    // Showing or hiding the pane through its menu action is stored at once.
    connect(toggleViewAction(), &QAction::triggered, this, &CProtokollFenster::Store);
    // Action 0 means notices as dialogs and action 1 notices in the log; the check below and
    // LanguageChanged rely on that order.
    for (const bool inLog : {false, true}) {
        QAction* choice = m_noticesMenu->addAction(QString());
        choice->setCheckable(true);
        m_noticesChoice->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, inLog] { StoreNotices(inLog); });
    }
    m_noticesChoice->actions()[NoticesInLog() ? 1 : 0]->setChecked(true);

    // The log records from now on; each new record becomes a line, and its text goes out with
    // EventAdded.
    m_doc.log.SwitchOn(true);
    m_doc.log.SetListener(
        [this](const CEreignis&) { emit EventAdded(Add(m_doc.log.Records().size() - 1)); });
    LanguageChanged();
}

CProtokollFenster::~CProtokollFenster() {
    // The listener captures this, so it is removed before the pane goes.
    m_doc.log.SetListener({});
}

void CProtokollFenster::ShowAsStored() {
    // A value never stored counts as hidden.
    setVisible(m_settings.Number(kShownSetting, 0, 0, 1) == 1);
}

void CProtokollFenster::Store(bool shown) {
    // An unchanged value doesn't rewrite the settings file; StoreNotices keeps the same rule.
    if (m_settings.Number(kShownSetting, -1, 0, 1) == (shown ? 1 : 0))
        return;
    m_settings.SetNumber(kShownSetting, shown ? 1 : 0);
    m_settings.Save(m_settingsFile);
}

bool CProtokollFenster::NoticesInLog() const {
    return m_settings.Number(kNoticesSetting, 0, 0, 1) == 1;
}

void CProtokollFenster::StoreNotices(bool inLog) {
    if (NoticesInLog() != inLog) {
        m_settings.SetNumber(kNoticesSetting, inLog ? 1 : 0);
        m_settings.Save(m_settingsFile);
    }
}

void CProtokollFenster::closeEvent(QCloseEvent* event) {
    // Closing the dock through its own button stores the pane as hidden.
    QDockWidget::closeEvent(event);
    Store(false);
}

void CProtokollFenster::LanguageChanged() {
    const QString title = Text(m_doc.LoadText(kOffsetLogPane));
    setWindowTitle(title);
    toggleViewAction()->setText(Text(m_doc.LoadText(kOffsetLogPaneMenu)));
    m_noticesMenu->setTitle(Text(m_doc.LoadText(kOffsetLogNoticesMenu)));
    m_noticesMenu->menuAction()->setStatusTip(Text(m_doc.LoadText(kOffsetLogNoticesPrompt)));
    m_noticesChoice->actions()[0]->setText(Text(m_doc.LoadText(kOffsetLogNoticesAsDialogs)));
    m_noticesChoice->actions()[1]->setText(Text(m_doc.LoadText(kOffsetLogNoticesInLog)));
    toggleViewAction()->setStatusTip(Text(m_doc.LoadText(kOffsetLogPanePrompt)));
    m_search->setPlaceholderText(Text(m_doc.LoadText(kOffsetLogSearch)));
    m_search->setAccessibleName(m_search->placeholderText());
    m_player->setAccessibleName(Text(m_doc.LoadText(kOffsetLogPlayerFilter)));
    m_group->setAccessibleName(Text(m_doc.LoadText(kOffsetLogKindFilter)));
    m_lines->setAccessibleName(title);
    m_player->view()->setAccessibleName(m_player->accessibleName());
    m_group->view()->setAccessibleName(m_group->accessibleName());
    // The clear button Qt puts into the field, shown once something is typed.
    for (QToolButton* clear : m_search->findChildren<QToolButton*>())
        clear->setAccessibleName(Text(m_doc.LoadText(kOffsetClearSearch)));
    // Filters and lines are rebuilt so their texts are in the new language.
    FillFilters();
    Refill();
}

void CProtokollFenster::ShowGame() {
    FillFilters();
    Refill();
}

void CProtokollFenster::FillFilters() {
    // The chosen rows are kept by position across the rebuild. A player row past the new end falls
    // back to the last one: row 4 with three players taking part (four rows) becomes row 3.
    const int player = m_player->currentIndex();
    const int group = m_group->currentIndex();
    m_player->clear();
    // Row 0 of each box stands for all: kNobody as the player, kEventGroups as the group.
    m_player->addItem(Text(m_doc.LoadText(kOffsetLogAllPlayers)), kNobody);
    for (const CSpieler& p : m_doc.players)
        if (p.takesPart)
            m_player->addItem(Swatch(m_doc, p.index), Text(p.name), p.index);
    m_group->clear();
    m_group->addItem(Text(m_doc.LoadText(kOffsetLogAllEvents)), kEventGroups);
    for (int g = 0; g < kEventGroups; ++g)
        m_group->addItem(Text(GroupName(m_doc, static_cast<EEreignisgruppe>(g))), g);
    m_player->setCurrentIndex(std::max(0, std::min(player, m_player->count() - 1)));
    // The group box has the same rows in every game, so only -1 from an empty box needs mending.
    m_group->setCurrentIndex(std::max(0, group));
}

// The pane shows the running game: the log keeps the games before it, the pane starts at the
// last new game.
size_t CProtokollFenster::FirstOfThisGame() const {
    const auto& records = m_doc.log.Records();
    // The search runs from the end, so the latest NewGame wins; a log without one starts at record
    // 0.
    for (size_t i = records.size(); i > 0; --i)
        if (records[i - 1].kind == EEreignis::NewGame)
            return i - 1;
    return 0;
}

void CProtokollFenster::Refill() {
    m_lines->clear();
    const size_t end = m_doc.log.Records().size();
    for (size_t i = FirstOfThisGame(); i < end; ++i)
        Add(i);
}

QString CProtokollFenster::Add(size_t record) {
    const CEreignis& event = m_doc.log.Records()[record];
    // A NewGame record arriving while lines are listed clears them, notices included, and
    // refreshes the player box for the new game.
    if (event.kind == EEreignis::NewGame && m_lines->count() > 0) {
        m_lines->clear();
        FillFilters();
    }
    const std::string line = EventLine(m_doc, event);
    QListWidgetItem* item = NewLine(event.player, Text(line));
    // Stored as qulonglong so any size_t index fits the QVariant.
    item->setData(kRecordRole, static_cast<qulonglong>(record));
    item->setToolTip(Text(FillIn(m_doc.LoadText(kOffsetLogTurn), {std::to_string(event.turn)})) +
                     QStringLiteral(": ") + Text(line));
    // The line is hidden rather than left out, so a later filter change can show it.
    item->setHidden(!m_filter.Shows(event, line));
    // The listener sends this text out with EventAdded.
    return item->text();
}

void CProtokollFenster::Reread() {
    const size_t records = m_doc.log.Records().size();
    size_t shown = FirstOfThisGame();
    // Runs from the end, so removing an item only moves rows already seen; notices are kept.
    for (int i = m_lines->count() - 1; i >= 0; --i) {
        const QVariant record = m_lines->item(i)->data(kRecordRole);
        if (!record.isValid())
            continue;
        if (record.toULongLong() >= records)
            delete m_lines->takeItem(i);
        else
            shown = std::max<size_t>(shown, record.toULongLong() + 1);
    }
    // Records after the highest kept index are added: with lines for records 10 to 14 and a log of
    // 17 records, records 15 and 16 are added.
    for (size_t i = shown; i < records; ++i)
        Add(i);
}

void CProtokollFenster::AddNotice(int player, const std::string& text) {
    // simplified turns line breaks and runs of spaces into single spaces.
    const QString line = Text(text).simplified();
    QListWidgetItem* item = NewLine(player, line);
    QFont italic = item->font();
    italic.setItalic(true);
    item->setFont(italic);
    item->setToolTip(line);
    item->setHidden(!ShowsNotice(player, line.toStdString()));
}

// Notices belong to no kind of event: only "all events" shows them.
bool CProtokollFenster::ShowsNotice(int player, const std::string& line) const {
    // An event with only the player set lets the ordinary player and text checks judge a notice.
    const CEreignis about{.player = player};
    return m_filter.group == EEreignisgruppe::Count && m_filter.Shows(about, line);
}

// A line at the bottom, tinted with the player's colour; the list follows it unless the reader
// scrolled up.
QListWidgetItem* CProtokollFenster::NewLine(int player, const QString& text) {
    auto* item = new QListWidgetItem(Swatch(m_doc, player), text);
    item->setData(kPlayerRole, player);
    if (IsValidPlayer(player)) {
        QColor tint = PlayerColour(m_doc, player);
        tint.setAlpha(60);
        item->setBackground(tint);
    }
    // The test comes before addItem, since adding raises the maximum; only a list already at its
    // bottom follows the new line.
    const bool atBottom =
        m_lines->verticalScrollBar()->value() == m_lines->verticalScrollBar()->maximum();
    m_lines->addItem(item);
    if (atBottom)
        m_lines->scrollToBottom();
    emit LineAdded(text);
    return item;
}

void CProtokollFenster::ApplyFilter() {
    // The filter comes from the boxes' item data, not their row numbers.
    m_filter.player = m_player->currentData().toInt();
    m_filter.group = static_cast<EEreignisgruppe>(m_group->currentData().toInt());
    m_filter.text = m_search->text().toStdString();
    const auto& records = m_doc.log.Records();
    for (int row = 0; row < m_lines->count(); ++row) {
        QListWidgetItem* item = m_lines->item(row);
        const std::string line = item->text().toStdString();
        const QVariant record = item->data(kRecordRole);
        if (!record.isValid())
            item->setHidden(!ShowsNotice(item->data(kPlayerRole).toInt(), line));
        else if (record.toULongLong() < records.size())
            item->setHidden(!m_filter.Shows(records[record.toULongLong()], line));
    }
    // After refiltering, the list jumps to the newest line.
    m_lines->scrollToBottom();
}

void CProtokollFenster::Choose(QListWidgetItem* item) {
    if (!item->data(kRecordRole).isValid())
        return;
    const auto record = item->data(kRecordRole).toULongLong();
    if (record >= m_doc.log.Records().size())
        return;
    // A negative field means the record has nothing to show on the board, and nothing is sent.
    if (const int field = m_doc.log.Records()[record].ShownField(); field >= 0)
        emit FieldChosen(field);
}
