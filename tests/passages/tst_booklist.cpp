#include "passages/booklist.h"

#include <QTest>

class TestBookList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bookTitles_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("right length") << QStringLiteral("Uno*Due*Tre") << QStringLiteral("One*Two*Three")
                                      << QStringList{QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")};
        QTest::newRow("one name short") << QStringLiteral("Uno*Due") << QStringLiteral("One*Two*Three")
                                        << QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        QTest::newRow("one name too many") << QStringLiteral("Uno*Due*Tre*Quattro") << QStringLiteral("One*Two*Three")
                                           << QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        QTest::newRow("empty translation") << QString() << QStringLiteral("One*Two*Three")
                                           << QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        QTest::newRow("short fallback too") << QStringLiteral("Uno") << QStringLiteral("One*Two")
                                            << QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("c")};
        QTest::newRow("long fallback too") << QStringLiteral("Uno") << QStringLiteral("One*Two*Three*Four")
                                           << QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    }

    void bookTitles()
    {
        QFETCH(QString, joined);
        QFETCH(QString, fallback);
        QFETCH(QStringList, expected);
        const QStringList tags{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(Passages::bookTitles(joined, fallback, tags), expected);
    }
};

QTEST_GUILESS_MAIN(TestBookList)
#include "tst_booklist.moc"
