#include "ui/app/Start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    return RunKontorix();
}
