// Another program on the same desktop, as a terminal window is to the user:
// one window with a line to type in. It tells on its output the id of its
// window once it is shown and, line by line, what has been typed into it.

#include <QApplication>
#include <QLineEdit>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QLineEdit line;
    line.setWindowTitle(QStringLiteral("Other program"));
    line.setGeometry(680, 420, 420, 120);
    QObject::connect(&line, &QLineEdit::textChanged, &line, [&out](const QString &text) {
        out << "typed " << text << Qt::endl;
    });
    line.show();
    out << "window " << line.winId() << Qt::endl;
    return app.exec();
}
