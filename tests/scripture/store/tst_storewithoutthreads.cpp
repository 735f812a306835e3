#include "localization/catalogue.h"
#include "scripture/store/scripturestore.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

// The threads of this process are started through this definition, which
// refuses them while a case asks it to, as a system out of threads (or of
// memory for their stacks) refuses them.
namespace {
std::atomic<bool> refusingThreads = false;
std::atomic<int> threadsRefused = 0;
} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*run)(void *), void *arg)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (refusingThreads) {
        ++threadsRefused;
        return EAGAIN;
    }
    return create(thread, attr, run, arg);
}

namespace {
const QString resources = QStringLiteral(VERSILO_RESOURCES);
}

// The program's store is built once per process, so this case has an
// executable of its own.
class TestStoreWithoutThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where no thread can be started, the build the start asks for is not
    // lost and does not end the program: it is done, whole, on the thread
    // that takes it over.
    void builtOnTheTakingThread()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        ScriptureStore reference;
        QString error;
        QVERIFY2(reference.initWin(resources, &error), qPrintable(error));

        refusingThreads = true;
        ScriptureStore::startBuilding(resources);
        QVERIFY(threadsRefused > 0);
        QVERIFY(ScriptureStore::instance().arrayPair.isEmpty());
        // Ended here, the run would not build what nobody took over.
        ScriptureStore::waitForBuilding();
        QVERIFY(ScriptureStore::instance().arrayPair.isEmpty());

        const int refusedBefore = threadsRefused;
        QVERIFY2(ScriptureStore::buildInstance(resources, &error), qPrintable(error));
        refusingThreads = false;
        // The decode and the other files were refused their threads as well.
        QVERIFY(threadsRefused > refusedBefore);
        const ScriptureStore &built = ScriptureStore::instance();
        QCOMPARE(built.arrayPair.size(), 35513);
        QCOMPARE(built.arrayPair.size(), reference.arrayPair.size());
        QCOMPARE(built.arrayPair.at(27568).Right, reference.arrayPair.at(27568).Right);
        QCOMPARE(built.arrayPair.last().Right, reference.arrayPair.last().Right);
        QCOMPARE(built.findKey(QStringLiteral("মথি,১,১")), 27568);
        QCOMPARE(built.tempIntrod, reference.tempIntrod);
    }
};

QTEST_GUILESS_MAIN(TestStoreWithoutThreads)
#include "tst_storewithoutthreads.moc"
