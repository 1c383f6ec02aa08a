// Le démarrage de référence : une application Qt qui montre une fenêtre principale vide et
// s'arrête dès qu'elle est au repos. Rien d'autre n'est lié que Qt Widgets.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QMainWindow fenetre;
    fenetre.resize(1024, 768);
    fenetre.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
