// The keyboard given back when a window of the program closes, on a desktop
// with its window manager and beside a window of another program: what the
// program does with the keyboard must never take it from where the user
// works outside the program.

#include "windowkit/keyboardreturn.h"

#include "desktoptool.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

namespace {
constexpr int desktopWait = 20000;

// A window of the program with a line to type in; Escape closes it.
class Window : public QWidget
{
public:
    Window(const QString &title, const QRect &place)
    {
        setWindowTitle(title);
        setGeometry(place);
        line = new QLineEdit(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(line);
        auto *closing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(closing, &QShortcut::activated, this, &QWidget::close);
    }

    QString id() const { return QString::number(winId()); }

    QLineEdit *line;
};

QString activeWindow()
{
    return xdotool({QStringLiteral("getactivewindow")});
}

bool click(const QString &id)
{
    int status = -1;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), id, QStringLiteral("40"),
             QStringLiteral("30"), QStringLiteral("click"), QStringLiteral("1")},
            &status);
    return status == 0;
}

bool press(const QString &key)
{
    int status = -1;
    xdotool({QStringLiteral("key"), key}, &status);
    return status == 0;
}

bool typeText(const QString &text)
{
    int status = -1;
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, &status);
    return status == 0;
}

QPoint placeOnScreen(const QString &id)
{
    QPoint place;
    const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString &line : shape.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            place.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            place.setY(line.mid(2).toInt());
    }
    return place;
}

// The other program, started and followed through what it writes.
class OtherProgram
{
public:
    OtherProgram()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(OTHER_PROGRAM), QStringList());
    }

    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Its window, once it has told it.
    QString id()
    {
        read();
        return m_id;
    }

    // What has been typed into it so far.
    QString typed()
    {
        read();
        return m_typed;
    }

private:
    void read()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            if (line.startsWith(QLatin1String("window ")))
                m_id = line.mid(7);
            else if (line.startsWith(QLatin1String("typed ")))
                m_typed = line.mid(6);
        }
    }

    QProcess m_process;
    QString m_id;
    QString m_typed;
};

} // namespace

class TestKeyboardReturn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty(), "xdotool finds no display");
    }

    // C opened from the main window M and B from C; A opened from M, then M
    // minimised. The user goes to the other program and back to A, which
    // closes: M minimised takes nothing, and the window manager gives the
    // keyboard to the other program, where the user types. B then closes by
    // itself, as the download window does at the end of a transfer: the
    // program had no window active and takes nothing; C stays behind.
    void windowClosingByItselfLeavesTheOtherProgram()
    {
        OtherProgram other;
        QTRY_VERIFY_WITH_TIMEOUT(!other.id().isEmpty(), desktopWait);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other.id(), desktopWait);

        Window m(QStringLiteral("M"), QRect(40, 60, 360, 200));
        Window c(QStringLiteral("C"), QRect(440, 60, 360, 200));
        Window b(QStringLiteral("B"), QRect(840, 60, 360, 200));
        Window a(QStringLiteral("A"), QRect(40, 420, 360, 200));
        KeyboardReturn::follow(&m);
        for (Window *window : {&m, &c, &b}) {
            window->show();
            QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window->id(), desktopWait);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, desktopWait);
        }
        QVERIFY(click(m.id()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &m, desktopWait);
        a.show();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &a, desktopWait);
        QCOMPARE(xdotool({QStringLiteral("windowminimize"), m.id()}), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m.isMinimized(), desktopWait);

        QVERIFY(click(other.id()));
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other.id(), desktopWait);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), nullptr, desktopWait);
        QVERIFY(click(a.id()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &a, desktopWait);
        QVERIFY(press(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(a.isHidden(), desktopWait);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), other.id(), desktopWait);
        QVERIFY(typeText(QStringLiteral("abc")));
        QTRY_COMPARE_WITH_TIMEOUT(other.typed(), QStringLiteral("abc"), desktopWait);

        b.close();
        // Whatever the close asked of the window manager reaches it before a
        // move of C asked afterwards, which it answers in turn: once C has
        // moved, any activation has been dealt with.
        QCoreApplication::processEvents();
        const QPoint moved = placeOnScreen(c.id()) + QPoint(8, 0);
        c.move(c.pos() + QPoint(8, 0));
        QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(c.id()), moved, desktopWait);

        QVERIFY(typeText(QStringLiteral("def")));
        QTRY_VERIFY_WITH_TIMEOUT(other.typed() == QLatin1String("abcdef") || !c.line->text().isEmpty()
                                     || !m.line->text().isEmpty(),
                                 desktopWait);
        QCOMPARE(c.line->text(), QString());
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QCOMPARE(activeWindow(), other.id());
    }
};

QTEST_MAIN(TestKeyboardReturn)
#include "tst_keyboardreturn.moc"
