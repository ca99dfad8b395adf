/*
 * Builds the statistics dialog from one CStatistik computed when it opens. It has four tab pages:
 * net-worth lines, stacked income and spending bars, dice sums against their expected counts, and
 * the landing map. Two buttons export the front page as PNG or all figures as CSV. Both exports
 * get a path through Choose, which prefers an injected chooser over the file dialog, and then go
 * through Write. Write stores the file atomically and, on success, remembers its folder in the
 * settings.
 */
#include "ui/stats/StatistikDlg.h"

#include "core/KontorixDoc.h"
#include "core/Texte.h"
#include "core/texts/Statistik.h"
#include "engine/Oberflaeche.h"
#include "files/Dateiausgabe.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"
#include "ui/stats/LandingMap.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One colour per source of money, distinct on the charts' dark background.
const std::array<QColor, kMoneySources> kSourceColours = {
    QColor(230, 80, 60),   // visits
    QColor(240, 190, 40),  // start bonus
    QColor(60, 190, 170),  // interest
    QColor(170, 110, 220), // quiz
    QColor(70, 130, 230),  // mail
    QColor(230, 90, 170),  // casino
    QColor(90, 190, 80),   // trade
    QColor(170, 120, 70),  // shops
    QColor(150, 170, 200), // deposits
    QColor(130, 130, 130), // the rest
};

enum ETab { kWealthTab, kMoneyTab, kDiceTab, kLandingsTab };

QChart* NewChart() {
    auto* chart = new QChart;
    // The player colours (cyan, yellow) read well only on a dark ground.
    chart->setTheme(QChart::ChartThemeDark);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QChartView* NewView(QChart* chart) {
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 220);
    return view;
}

// Indices of the seats whose plays flag is set, in seat order. The wealth and money pages use this
// so seats not in the game get no line, bar or category.
std::vector<int> Playing(const CStatistik& s) {
    std::vector<int> players;
    for (int p = 0; p < kPlayerCount; ++p)
        if (s.plays[p])
            players.push_back(p);
    return players;
}

QColor Colour(CFarbe c) {
    return {c.r, c.g, c.b};
}

QLabel* Caption(const std::string& text) {
    auto* label = new QLabel(Text(text));
    label->setWordWrap(true);
    return label;
}

// A chart or the board with a line of words above or below it.
QWidget* Page(QLabel* above, QWidget* body, QLabel* below) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    if (above)
        layout->addWidget(above);
    layout->addWidget(body, 1);
    if (below)
        layout->addWidget(below);
    return page;
}

// Drops every '&', so a tab or window title that marks a shortcut key reads as plain words in file
// names.
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

CStatistikDlg::CStatistikDlg(CKontorixDoc& doc, const QImage& board, bool largeLayout,
                             COberflaeche& ui, CProgrammeinstellungen& settings,
                             std::filesystem::path settingsFile, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_help(doc, kHelpContext), m_ui(ui), m_settings(settings),
      m_settingsFile(std::move(settingsFile)), m_figures(ComputeStatistics(doc)),
      m_tabs(new QTabWidget) {
    setWindowTitle(Text(doc.LoadText(kOffsetStatsTitle)));
    // Pages are added in the order wealth, money, dice, landings; Chart takes a tab index in this
    // order.
    m_tabs->addTab(WealthPage(), Text(doc.LoadText(kOffsetStatsWealthTab)));
    m_tabs->addTab(MoneyPage(), Text(doc.LoadText(kOffsetStatsMoneyTab)));
    m_tabs->addTab(DicePage(), Text(doc.LoadText(kOffsetStatsDiceTab)));
    m_tabs->addTab(LandingsPage(board, largeLayout), Text(doc.LoadText(kOffsetStatsLandingsTab)));

    // The box has only OK, no Cancel; the two export buttons join it with ActionRole.
    const COkButtons ok = OkButtons(*this, doc, EAbbrechen::No);
    m_savePicture = ok.box->addButton(Text(doc.LoadText(kOffsetStatsSavePicture)),
                                      QDialogButtonBox::ActionRole);
    m_saveCsv =
        ok.box->addButton(Text(doc.LoadText(kOffsetStatsSaveCsv)), QDialogButtonBox::ActionRole);
    connect(m_savePicture, &QPushButton::clicked, this, [this] { SavePicture(); });
    connect(m_saveCsv, &QPushButton::clicked, this, [this] { SaveCsv(); });

    auto* layout = new QVBoxLayout(this);
    // With no rolls yet, a note above the tabs says so; the pages are still built from the figures
    // as they stand.
    if (m_figures.rolls == 0)
        layout->addWidget(Caption(doc.LoadText(kOffsetStatsNoRolls)));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(ok.box);

    // As large as the layout's board allows, never larger than the screen.
    QSize size = largeLayout ? QSize(1000, 780) : QSize(760, 520);
    // The parent's screen is preferred, else the dialog's own. The size is capped at 92% of its
    // available area in each direction, so 1000×780 on a 1024×768 area becomes 942×707.
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);
}

// The wealth page is a chart view itself, while the money and dice pages wrap one. The landing
// page has none, so it gives nullptr, as does an index out of range.
QChartView* CStatistikDlg::Chart(int tab) const {
    QWidget* page = m_tabs->widget(tab);
    if (auto* view = qobject_cast<QChartView*>(page))
        return view;
    return page ? page->findChild<QChartView*>() : nullptr;
}

QWidget* CStatistikDlg::WealthPage() {
    QChart* chart = NewChart();
    const auto& wealth = m_figures.wealth;
    // The range starts at 0 to 1 and only widens, so the money axis always includes zero and is
    // never empty.
    long long low = 0;
    long long high = 1;
    for (const int p : Playing(m_figures)) {
        auto* line = new QLineSeries;
        line->setName(Text(m_doc.players[p].name));
        // A player with a lastEntry of 0 or more is drawn up to that round, clamped to the rounds
        // recorded; a negative lastEntry draws every round.
        const std::size_t end =
            m_figures.lastEntry[p] >= 0
                ? std::min<std::size_t>(wealth.size(), m_figures.lastEntry[p] + 1)
                : wealth.size();
        for (std::size_t round = 0; round < end; ++round) {
            line->append(static_cast<double>(round), static_cast<double>(wealth[round][p]));
            low = std::min(low, wealth[round][p]);
            high = std::max(high, wealth[round][p]);
        }
        line->setPen(QPen(Colour(PlayerColour(m_doc.palette, p)), 3));
        line->setPointsVisible(wealth.size() < 30);
        chart->addSeries(line);
    }
    auto* rounds = new QValueAxis;
    rounds->setTitleText(Text(m_doc.LoadText(kOffsetStatsRound)));
    rounds->setLabelFormat(QStringLiteral("%d"));
    // The round axis spans at least 0 to 1, even with a single round.
    const int last = std::max<int>(1, static_cast<int>(wealth.size()) - 1);
    rounds->setRange(0, last);
    // Whole rounds only, at most about ten marks.
    int step = 1;
    // The step moves to the next nice value while the previous step still gives more than ten
    // marks. For 37 rounds the step goes 1, 2, then 5, and stops because 37/5 is 7.
    for (const int nice : {2, 5, 10, 20, 50, 100, 200, 500})
        if (last / step > 10)
            step = nice;
    rounds->setTickType(QValueAxis::TicksDynamic);
    rounds->setTickAnchor(0);
    rounds->setTickInterval(step);
    auto* money = new QValueAxis;
    money->setTitleText(Text(m_doc.LoadText(kOffsetStatsWealth)));
    money->setLabelFormat(QStringLiteral("%.0f"));
    // 5% headroom above the highest value; applyNiceNumbers then widens both ends to round marks.
    money->setRange(static_cast<double>(low), static_cast<double>(high) * 1.05);
    money->applyNiceNumbers();
    chart->addAxis(rounds, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    for (auto* series : chart->series()) {
        series->attachAxis(rounds);
        series->attachAxis(money);
    }
    return NewView(chart);
}

QWidget* CStatistikDlg::MoneyPage() {
    QChart* chart = NewChart();
    const std::vector<int> players = Playing(m_figures);
    auto* bars = new QStackedBarSeries;
    // Starting at 1 and -1 keeps zero inside the axis when nothing was earned or spent.
    double high = 1;
    double low = -1;
    // up and down sum each player's income and negated spending, which are the heights of the
    // stacked bars above and below zero and so set the axis range.
    std::vector<double> up(players.size()), down(players.size());
    for (int source = 0; source < kMoneySources; ++source) {
        const QString name = Text(SourceName(m_doc, static_cast<EGeldquelle>(source)));
        auto* income = new QBarSet(name);
        auto* spending = new QBarSet(name);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const double in = static_cast<double>(m_figures.income[players[i]][source]);
            const double out = static_cast<double>(m_figures.spending[players[i]][source]);
            *income << in;
            *spending << -out;
            up[i] += in;
            down[i] -= out;
        }
        // A source's income and spending share one colour; a darker border separates the stacked
        // pieces.
        for (QBarSet* set : {income, spending}) {
            set->setColor(kSourceColours[source]);
            set->setBorderColor(kSourceColours[source].darker(150));
        }
        bars->append(income);
        bars->append(spending);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        high = std::max(high, up[i]);
        low = std::min(low, down[i]);
    }
    bars->setBarWidth(0.6);
    chart->addSeries(bars);
    // A source shows once in the legend, with the colour of both its bars: the markers come in
    // the order of the sets, income then spending.
    const auto markers = chart->legend()->markers(bars);
    // Hides every second marker, the spending ones; this relies on income being appended before
    // spending for each source.
    for (qsizetype i = 1; i < markers.size(); i += 2)
        markers[i]->setVisible(false);

    auto* names = new QBarCategoryAxis;
    for (const int p : players)
        names->append(Text(m_doc.players[p].name));
    auto* money = new QValueAxis;
    money->setTitleText(Text(m_doc.LoadText(kOffsetStatsMoneyAxis)));
    money->setLabelFormat(QStringLiteral("%.0f"));
    // 5% headroom on both sides of zero.
    money->setRange(low * 1.05, high * 1.05);
    money->applyNiceNumbers();
    chart->addAxis(names, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    bars->attachAxis(names);
    bars->attachAxis(money);
    // For this chart only, the legend moves from the bottom, where NewChart put it, to the right.
    chart->legend()->setAlignment(Qt::AlignRight);

    return Page(Caption(m_doc.LoadText(kOffsetStatsMoneyCaption)), NewView(chart), nullptr);
}

QWidget* CStatistikDlg::DicePage() {
    QChart* chart = NewChart();
    auto* rolled = new QBarSet(Text(m_doc.LoadText(kOffsetStatsRolled)));
    rolled->setColor(QColor(70, 130, 230));
    auto* expected = new QLineSeries;
    expected->setName(Text(m_doc.LoadText(kOffsetStatsExpected)));
    expected->setPen(QPen(QColor(240, 190, 40), 3));
    expected->setPointsVisible(true);
    auto* sums = new QBarCategoryAxis;
    double high = 1;
    // Category i stands for the sum kLowestDiceSum + i. The expected line uses i as x, so each
    // point sits on its bar's category.
    for (int i = 0; i < kDiceSums; ++i) {
        const double share = DiceSumShare(kLowestDiceSum + i);
        *rolled << m_figures.diceSums[i];
        // The expected count is the number of rolls times the sum's share from DiceSumShare.
        expected->append(i, m_figures.rolls * share);
        sums->append(QString::number(kLowestDiceSum + i));
        high =
            std::max({high, static_cast<double>(m_figures.diceSums[i]), m_figures.rolls * share});
    }
    auto* bars = new QBarSeries;
    bars->append(rolled);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);
    chart->addSeries(expected);
    sums->setTitleText(Text(m_doc.LoadText(kOffsetStatsDiceSum)));
    auto* counts = new QValueAxis;
    counts->setTitleText(Text(m_doc.LoadText(kOffsetStatsRolls)));
    counts->setLabelFormat(QStringLiteral("%d"));
    // The axis reaches 10% above the tallest bar or expected point, rounded up; with no rolls high
    // stays 1, so the top is ceil(1.1) = 2.
    counts->setRange(0, std::ceil(high * 1.1));
    counts->applyNiceNumbers();
    chart->addAxis(sums, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(sums);
        series->attachAxis(counts);
    }

    // The verdict is kept in m_verdict for Verdict() and shown in bold under the chart.
    m_verdict = Caption(DiceVerdictText(m_doc, JudgeDice(m_figures)));
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    return Page(nullptr, NewView(chart), m_verdict);
}

QWidget* CStatistikDlg::LandingsPage(const QImage& board, bool largeLayout) {
    // The scale's top, so the colours read as numbers.
    const auto& landings = m_figures.landings;
    // max_element gives the first field with the highest count. When every count is 0, the line
    // under the map is left out.
    const auto most = std::max_element(landings.begin(), landings.end());
    QLabel* scale = nullptr;
    if (*most > 0)
        scale = Caption(FillIn(
            m_doc.LoadText(kOffsetStatsMostLandings),
            {m_doc.FieldName(static_cast<int>(most - landings.begin())), std::to_string(*most)}));
    // CLandingMap stores its own copy of the counts.
    return Page(Caption(m_doc.LoadText(kOffsetStatsLandingsCaption)),
                new CLandingMap(m_doc, board, largeLayout, landings), scale);
}

QString CStatistikDlg::Choose(const QString& suggested, int filterOffset) {
    // An injected chooser replaces the dialog entirely, including the folder choice below.
    if (m_choose)
        return m_choose(suggested, filterOffset);
    // The folder falls back from the last export folder to the game folder, then to the user's
    // Documents. Each one is used only if it names an existing directory.
    QString folder = QString::fromStdString(m_settings.Text(kFolderSetting));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QString::fromStdString(m_settings.GameFolder().string());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder);
    dialog.selectFile(suggested);
    dialog.setNameFilter(Text(m_doc.LoadText(filterOffset)));
    // The suggested name's suffix, png or csv, is added when the user types a name without one.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    // Cancelling, or accepting with no file, gives an empty string, which both exports treat as
    // not saving.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

bool CStatistikDlg::Write(const QString& file, const std::string& content) {
    const std::filesystem::path path = file.toStdString();
    // On failure the message names the path, and the folder setting is left unchanged.
    if (!WriteFileAtomically(path, content)) {
        m_ui.ShowMessage(FillIn(m_doc.LoadText(kOffsetStatsWriteFailed), {path.string()}));
        return false;
    }
    // Only a written file updates the folder setting, and the settings file is saved at once so
    // later dialogs open there too.
    m_settings.SetText(kFolderSetting, path.parent_path().string());
    m_settings.Save(m_settingsFile);
    return true;
}

bool CStatistikDlg::SavePicture() {
    QWidget* page = m_tabs->currentWidget();
    // The name comes from the tab title without '&', lower-cased, with spaces as hyphens: a tab
    // titled "&Dice rolls" gives Kontorix-dice-rolls.png.
    const QString title = WithoutMnemonic(m_tabs->tabText(m_tabs->currentIndex()));
    const QString suggested =
        QStringLiteral("Kontorix-") + title.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString file = Choose(suggested + QStringLiteral(".png"), kOffsetStatsPictureFilter);
    if (file.isEmpty())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The whole current page is grabbed, captions included, encoded as PNG in memory and handed to
    // Write as bytes.
    page->grab().toImage().save(&buffer, "PNG");
    return Write(file, png.toStdString());
}

bool CStatistikDlg::SaveCsv() {
    // The suggested name is the lower-cased window title without '&'.
    const QString suggested = QStringLiteral("Kontorix-") +
                              WithoutMnemonic(windowTitle()).toLower() + QStringLiteral(".csv");
    const QString file = Choose(suggested, kOffsetStatsCsvFilter);
    if (file.isEmpty())
        return false;
    // StatisticsCsv writes the same figures the charts show as one table.
    return Write(file, StatisticsCsv(m_doc, m_figures));
}
