// A bare Qt window of the game's size: the yardstick for the game's start-up in
// tools/startbench.sh. Like the game, it ends after its first paint when
// KONTORIX_QUIT_AFTER_FIRST_PAINT=1.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 128, 0));
        if (m_painted || qEnvironmentVariableIntValue("KONTORIX_QUIT_AFTER_FIRST_PAINT") != 1)
            return;
        m_painted = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    const bool small = QCoreApplication::arguments().contains(QStringLiteral("small"));
    BareWindow window;
    window.resize(small ? QSize(800, 600) : QSize(1024, 768));
    window.show();
    return QApplication::exec();
}
