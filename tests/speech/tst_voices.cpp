/*
 * Tests how installed voices are listed, stored, checked and chosen for each script, and how the
 * speaking state follows the engine's reports. A fake engine does the answering: a test sets its
 * state and installed voices, or plays its reports of a begin, an end, a cancel or a failure, and
 * then compares what Speech, Titbits and Speaker made of them. The voice list and the choices are
 * statics, so init empties them before each test or data row, and cleanup takes the engine away
 * afterwards. Where both are called, loadVoices comes before checkVoices, because the check fills
 * the choices from the stored list.
 */
#include "fakespeechengine.h"

#include "speech/speaker.h"
#include "speech/speechpieces.h"
#include "speech/voices.h"

#include "localization/catalogue.h"
#include "settings/settings.h"

#include <QSignalSpy>
#include <QTest>

using Speech::Script;

// Lets a Script travel in a QVariant, which is how the data rows of scriptOfVoice carry it to
// QFETCH. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Speech::Script)

namespace {

EngineVoice voice(const char *name, const char *language)
{
    return {QString::fromUtf8(name), QString::fromLatin1(language)};
}

// The description a choice is expected to hold for a voice, built by describeVoice itself. Other
// tests spell the form out, as in "Greek - el_GR", so a change of form still shows there.
QString described(const char *name, const char *language)
{
    return describeVoice(voice(name, language));
}

// Ten verses of 900 characters: four pieces.
QString longText()
{
    // The sentence is 45 UTF-16 units long with its closing blank, so twenty of them make 900.
    // Cutting to 899 drops the last blank and the newline takes its place; ten such lines are 9000
    // units.
    return (QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ").repeated(20).left(899) + u'\n').repeated(10);
}

const QString bangla = QStringLiteral("Bengali - bn_BD");

void clearChoices()
{
    // The loop runs over pointers so that the static choices themselves are emptied, not copies of
    // them.
    for (QString *choice : {&Titbits::voiceBangla, &Titbits::voiceGreek, &Titbits::voiceHebrew, &Titbits::voiceLatin,
                            &Titbits::voiceSyriac})
        choice->clear();
}

} // namespace

// The test functions share nothing but the statics that init resets and the one Speaker instance,
// so a test that starts speech also has to bring it to an end.
class TestVoices : public QObject
{
    Q_OBJECT

private:
    // Owned here: made by init and deleted by cleanup. Speech is only lent the pointer in between.
    FakeSpeechEngine *engine = nullptr;

private Q_SLOTS:
    void init()
    {
        engine = new FakeSpeechEngine;
        Speech::setEngine(engine);
        Titbits::mVoices.clear();
        clearChoices();
    }

    void cleanup()
    {
        // Speech must let go of the engine before it is deleted, or it would be left with a
        // dangling pointer. Tests that already set a null engine still rely on this function for
        // the delete.
        Speech::setEngine(nullptr);
        delete engine;
    }

    // The rows mix "_" and "-" as separators, upper and lower case, and codes with and without a
    // country. Only the language part decides, and it has to match as a whole.
    void scriptOfVoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Script>("script");
        QTest::newRow("Hebrew") << "he_IL" << Script::Hebrew;
        QTest::newRow("modern Greek") << "el_GR" << Script::Greek;
        QTest::newRow("ancient Greek") << "grc" << Script::Greek;
        QTest::newRow("Latin") << "la_VA" << Script::Latin;
        QTest::newRow("Italian reads Latin") << "it-IT" << Script::Latin;
        QTest::newRow("Bangla of Bangladesh") << "bn_BD" << Script::Bangla;
        QTest::newRow("Bangla of India") << "BN_IN" << Script::Bangla;
        QTest::newRow("Syriac") << "syr" << Script::Syriac;
        QTest::newRow("English") << "en_US" << Script::None;
        QTest::newRow("Hindi") << "hi_IN" << Script::None;
        QTest::newRow("no language") << "C" << Script::None;
        QTest::newRow("a code that only begins like one") << "bnx" << Script::None;
    }

    void scriptOfVoice()
    {
        QFETCH(QString, language);
        QFETCH(Script, script);
        QCOMPARE(Speech::scriptOfVoice(language), script);
    }

    // The list keeps the engine's order and marks every voice by its locale,
    // not by words of its name: an English "Digital Hebrew" voice is no
    // Hebrew voice and no Latin one.
    void listedVoices()
    {
        // Seven voices go in and five come out: both English ones are left out, wherever they
        // stand in the list, and the others follow in the order given.
        const QList<VoiceEntry> list = Speech::listedVoices(
            {voice("Digital Hebrew", "en_US"), voice("Greek", "el_GR"), voice("Bengali", "bn_BD"),
             voice("Latin", "la_VA"), voice("Italian", "it_IT"), voice("Hebrew", "he_IL"), voice("English", "en_GB")});
        // The first string is shown to the user, the name with a letter for its script; the second
        // is the description that choices are stored as. Italian carries the L of Latin.
        const QList<VoiceEntry> expected{
            {QStringLiteral("Greek (G)"), QStringLiteral("Greek - el_GR")},
            {QStringLiteral("Bengali (B)"), QStringLiteral("Bengali - bn_BD")},
            {QStringLiteral("Latin (L)"), QStringLiteral("Latin - la_VA")},
            {QStringLiteral("Italian (L)"), QStringLiteral("Italian - it_IT")},
            {QStringLiteral("Hebrew (H)"), QStringLiteral("Hebrew - he_IL")},
        };
        QCOMPARE(list, expected);
    }

    // The words around "Anna" are stripped only when a dash has split the description. The same
    // text without a dash comes back whole, "Microsoft" and "Desktop" included.
    void returnWin32Voice_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::newRow("our own description") << "Bengali+female2 - bn_BD" << "Bengali+female2";
        QTest::newRow("two dashes: the text before the first")
            << "Microsoft Anna Desktop - English - United States" << "Anna";
        QTest::newRow("no dash: whole") << "Microsoft Anna Desktop" << "Microsoft Anna Desktop";
        // The cut falls at a blank followed by a dash, and no blank is needed after it: "-x" goes,
        // while the hyphen inside the name stays.
        QTest::newRow("a hyphen without a space before it does not split") << "Anna-Maria -x" << "Anna-Maria";
        QTest::newRow("hyphen only") << "Anna-Maria" << "Anna-Maria";
    }

    void returnWin32Voice()
    {
        QFETCH(QString, description);
        QFETCH(QString, name);
        QCOMPARE(Titbits::returnWin32Voice(description), name);
    }

    // The stored list is replaced, never added to, however often it is loaded.
    void loadVoicesRebuildsTheList()
    {
        // One entry is no longer installed and the other still is. A load that only added would
        // keep the first and double the second, and the second load below would double them again.
        Titbits::mVoices = {{QStringLiteral("Gone (H)"), QStringLiteral("Gone - he_IL")},
                            {QStringLiteral("Bengali (B)"), QStringLiteral("Bengali - bn_BD")}};
        engine->installed = {voice("Bengali", "bn_BD"), voice("Greek", "el_GR")};
        Titbits::loadVoices();
        Titbits::loadVoices();
        const QList<VoiceEntry> expected{{QStringLiteral("Bengali (B)"), QStringLiteral("Bengali - bn_BD")},
                                         {QStringLiteral("Greek (G)"), QStringLiteral("Greek - el_GR")}};
        QCOMPARE(Titbits::mVoices, expected);
    }

    // Until the engine knows its voices, nothing it does not know is dropped.
    void beforeTheEngineHasListedNothingChanges()
    {
        const QList<VoiceEntry> stored{{QStringLiteral("Hebrew (H)"), QStringLiteral("Hebrew - he_IL")}};
        Titbits::mVoices = stored;
        engine->state = SpeechEngine::Status::Starting;
        // The engine already holds a Greek voice here, but while it is starting that voice must be
        // neither listed, chosen nor found.
        engine->installed = {voice("Greek", "el_GR")};
        Titbits::loadVoices();
        Titbits::checkVoices();
        QCOMPARE(Titbits::mVoices, stored);
        QVERIFY(Titbits::voiceHebrew.isEmpty());
        QVERIFY(!Titbits::checkSingleVoice(QStringLiteral("Greek - el_GR")));

        // At start-up the list is rebuilt and checked once the engine answers.
        Speech::loadAndCheckVoicesWhenListed();
        // The call only waits: the engine is still starting, so the old list stands until the
        // listing arrives.
        QCOMPARE(Titbits::mVoices, stored);
        engine->finishListing({voice("Greek", "el_GR"), voice("Hebrew", "he_IL")});
        // Both steps have run, in order: the list was rebuilt from the engine's two voices, and
        // then the empty Greek and Hebrew choices were filled from it.
        QCOMPARE(Titbits::mVoices.size(), 2);
        QCOMPARE(Titbits::voiceGreek, QStringLiteral("Greek - el_GR"));
        QCOMPARE(Titbits::voiceHebrew, QStringLiteral("Hebrew - he_IL"));
        // Only once: a later listing (the preferences' update) leaves the choices be.
        Titbits::voiceGreek.clear();
        engine->finishListing({voice("Greek", "el_GR")});
        QVERIFY(Titbits::voiceGreek.isEmpty());
    }

    void checkVoicesFillsEmptyChoices()
    {
        // The order matters: the plain Hebrew voice stands before its "+f2" variant and the
        // Italian voice before the Latin one.
        engine->installed = {voice("Greek", "el_GR"), voice("Hebrew", "he_IL"), voice("Hebrew+f2", "he_IL"),
                             voice("Italian", "it_IT"), voice("Latin", "la_VA"), voice("Bengali", "bn_BD")};
        Titbits::loadVoices();
        // A set choice stays, even when its voice is gone.
        Titbits::voiceBangla = QStringLiteral("Uninstalled - bn_BD");
        Titbits::checkVoices();
        // Of two voices for one script the first listed is taken.
        QCOMPARE(Titbits::voiceHebrew, described("Hebrew", "he_IL"));
        QCOMPARE(Titbits::voiceGreek, described("Greek", "el_GR"));
        // A Latin voice before the Italian one listed ahead of it.
        QCOMPARE(Titbits::voiceLatin, described("Latin", "la_VA"));
        QCOMPARE(Titbits::voiceBangla, QStringLiteral("Uninstalled - bn_BD"));
        // Keeping a choice says nothing about its being installed; checkSingleVoice is what tells
        // that.
        QVERIFY(!Titbits::checkSingleVoice(Titbits::voiceBangla));
        QVERIFY(Titbits::voiceSyriac.isEmpty());
    }

    void italianReadsLatinWithoutALatinVoice()
    {
        engine->installed = {voice("Italian", "it_IT"), voice("Italian+f", "it_IT")};
        Titbits::loadVoices();
        Titbits::checkVoices();
        // An Italian voice fills the Latin choice when no Latin voice is listed, and again the
        // first of the two is taken.
        QCOMPARE(Titbits::voiceLatin, described("Italian", "it_IT"));
    }

    void checkVoicesDropsUninstalledEntries()
    {
        // The list is set by hand and loadVoices is not called, so whatever disappears was dropped
        // by checkVoices. The Hebrew entry differs from the installed voice only in case and has
        // to survive.
        Titbits::mVoices = {{QStringLiteral("Gone (G)"), QStringLiteral("Gone - el_GR")},
                            {QStringLiteral("Hebrew (H)"), QStringLiteral("HEBREW - HE_IL")}};
        engine->installed = {voice("Hebrew", "he_IL")};
        Titbits::checkVoices();
        QCOMPARE(Titbits::mVoices.size(), 1);
        QCOMPARE(Titbits::mVoices.first().displayName, QStringLiteral("Hebrew (H)"));
        QVERIFY(Titbits::voiceGreek.isEmpty());
        // The choice takes the spelling of the stored entry, not that of the engine.
        QCOMPARE(Titbits::voiceHebrew, QStringLiteral("HEBREW - HE_IL"));
    }

    void noVoiceAtAll()
    {
        Titbits::loadVoices();
        Titbits::checkVoices();
        QVERIFY(Titbits::mVoices.isEmpty());
        QVERIFY(Titbits::voiceBangla.isEmpty() && Titbits::voiceGreek.isEmpty() && Titbits::voiceHebrew.isEmpty()
                && Titbits::voiceLatin.isEmpty() && Titbits::voiceSyriac.isEmpty());
    }

    void checkSingleVoice()
    {
        engine->installed = {voice("Bengali", "bn_BD")};
        // The whole description must match, though in any case: the bare name "Bengali" is not
        // enough, and an empty string is never found.
        QVERIFY(Titbits::checkSingleVoice(QStringLiteral("bengali - BN_bd")));
        QVERIFY(!Titbits::checkSingleVoice(QString()));
        QVERIFY(!Titbits::checkSingleVoice(QStringLiteral("Bengali")));
        // A new listing is what counts, whatever was looked up before it.
        engine->installed = {voice("Greek", "el_GR"), voice("GREEK", "EL_gr")};
        QVERIFY(!Titbits::checkSingleVoice(QStringLiteral("Bengali - bn_BD")));
        QVERIFY(Titbits::checkSingleVoice(QStringLiteral("greek - el_gr")));
        Speech::setEngine(nullptr);
        QVERIFY(!Titbits::checkSingleVoice(QStringLiteral("Bengali - bn_BD")));
    }

    // What the speech buttons add to their tip.
    void availabilityNote()
    {
        engine->state = SpeechEngine::Status::Starting;
        // While the engine is starting nothing is known to be missing, so the tip gets no note.
        QVERIFY(Speech::availabilityNote(QString()).isEmpty());

        engine->state = SpeechEngine::Status::Unavailable;
        QCOMPARE(Speech::availabilityNote(QString()), txt::Titbits::kNoSpeechEngine());
        QCOMPARE(Speech::availabilityNote(QStringLiteral("bn")), txt::Titbits::kNoSpeechEngine(QStringLiteral("bn")));

        engine->finishListing({voice("Bengali", "bn_BD"), voice("Hebrew", "he_IL")});
        Titbits::loadVoices();
        Titbits::checkVoices();
        // Syriac has no voice either, but the note does not name it.
        QCOMPARE(Speech::availabilityNote(QString()), QStringLiteral("\n\nNo voice is installed for: Greek, Latin"));

        engine->finishListing({voice("Bengali", "bn_BD"), voice("Hebrew", "he_IL"), voice("Greek", "el_GR"),
                               voice("Italian", "it_IT")});
        Titbits::loadVoices();
        Titbits::checkVoices();
        // Italian stands in for Latin, so with Greek added there is nothing left to report.
        QVERIFY(Speech::availabilityNote(QString()).isEmpty());

        Speech::setEngine(nullptr);
        // With no engine set the note is empty, unlike with an engine that is set but unavailable.
        QVERIFY(Speech::availabilityNote(QString()).isEmpty());
    }

    // The speaking state: on at a start, off at a real stop or when the
    // engine says the text has ended.
    void speakAgainAndStop()
    {
        Speaker &speaker = Speaker::instance();
        QSignalSpy changes(&speaker, &Speaker::speakingChanged);
        // The list holds the voice first and the text second. A third item does not make the call
        // fail.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - bn_BD"), QStringLiteral("প্রথম"), QStringLiteral("ignored")}));
        QVERIFY(speaker.isSpeaking());
        engine->begin();
        // A second text cuts the first off.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Greek - el_GR"), QStringLiteral("δεύτερο")}));
        // The running text is stopped before the new one is said, so the engine never gets the
        // second on top of the first.
        QCOMPARE(engine->calls, QStringList({QStringLiteral("say"), QStringLiteral("stop"), QStringLiteral("say")}));
        QCOMPARE(engine->said.last().voice, QStringLiteral("Greek - el_GR"));
        QCOMPARE(engine->said.last().text, QStringLiteral("δεύτερο"));
        // The end of the first text, reported late, is not the end of the second.
        engine->end();
        QVERIFY(speaker.isSpeaking());
        engine->begin();
        QVERIFY(speaker.isSpeaking());

        Titbits::oleStopSpeaking();
        QVERIFY(!speaker.isSpeaking());
        QCOMPARE(engine->calls.last(), QStringLiteral("stop"));
        // A start reported after the stop changes nothing.
        engine->begin();
        QVERIFY(!speaker.isSpeaking());
        // Stopping while nothing is spoken asks nothing of the engine.
        const int calls = engine->calls.size();
        Titbits::oleStopSpeaking();
        QCOMPARE(engine->calls.size(), calls);

        // An empty voice is accepted; only the text is needed to start.
        QVERIFY(Titbits::oleStartSpeaking({QString(), QStringLiteral("তৃতীয়")}));
        engine->begin();
        engine->end();
        QVERIFY(!speaker.isSpeaking());
        // On at the first start and off at the stop, on at the third text and off at its end. The
        // second text replaced the first while the state was already on, so it added no change.
        const QList<bool> expected{true, false, true, false};
        QList<bool> seen;
        for (const QList<QVariant> &change : std::as_const(changes))
            seen << change.first().toBool();
        QCOMPARE(seen, expected);
    }

    // A long text goes a piece at a time, the next one as the engine begins
    // the one before, without a voice of its own; the state is on from the
    // first piece to the end of the last, and changes nowhere between.
    void readsInPieces()
    {
        const QString text = longText();
        // The expected pieces come from the same function the reading uses, so this test checks
        // how they are handed over and not where the text is cut. Only their number is fixed here.
        const QStringList pieces = Speech::pieces(text);
        QCOMPARE(pieces.size(), 4);
        QSignalSpy changes(&Speaker::instance(), &Speaker::speakingChanged);
        QVERIFY(Titbits::oleStartSpeaking({bangla, text}));
        QCOMPARE(engine->calls, QStringList{QStringLiteral("say")});
        QCOMPARE(engine->said.constFirst().voice, bangla);
        QCOMPARE(engine->said.constFirst().text, pieces.constFirst());
        engine->begin();
        // One report of a beginning hands over exactly one more piece, as "next" and not "say", so
        // that nothing is cut off.
        QCOMPARE(engine->calls, (QStringList{QStringLiteral("say"), QStringLiteral("next")}));
        QCOMPARE(engine->said.constLast().voice, QString());
        // Joined again, the spoken pieces give the text unchanged, so cutting loses no blank or
        // newline.
        QCOMPARE(engine->speakToTheEnd(), text);
        QCOMPARE(engine->readingPieces(), pieces);
        QCOMPARE(engine->calls.count(QStringLiteral("stop")), 0);
        QVERIFY(!Speaker::instance().isSpeaking());
        QCOMPARE(changes.size(), 2);
    }

    // Whatever ends a reading in any of its pieces drops the rest at once:
    // what the engine reports afterwards of the pieces it had hands it
    // nothing more. A stop or a failure silences the engine; a text the
    // engine cut off itself needs no stop.
    void endedDuringAPiece_data()
    {
        QTest::addColumn<int>("piece"); // the piece being spoken, from 1
        QTest::addColumn<QString>("how");
        QTest::newRow("stopped in the first piece") << 1 << "stop";
        QTest::newRow("stopped in a middle piece") << 2 << "stop";
        QTest::newRow("stopped in the last piece") << 4 << "stop";
        QTest::newRow("a new text in a middle piece") << 2 << "start";
        QTest::newRow("cut off by the engine in a middle piece") << 2 << "cancel";
        QTest::newRow("failed in a middle piece") << 3 << "fail";
    }

    void endedDuringAPiece()
    {
        QFETCH(int, piece);
        QFETCH(QString, how);
        QVERIFY(Titbits::oleStartSpeaking({bangla, longText()}));
        // Each begin reports the next piece as started and makes the speaker hand over the one
        // after it. In piece 2 the engine has therefore been given three, and in piece 4 still
        // four, as none is left.
        for (int i = 0; i < piece; ++i)
            engine->begin();
        QCOMPARE(engine->said.size(), std::min(piece + 1, 4));
        const qsizetype handed = engine->said.size();
        const qsizetype calls = engine->calls.size();
        // Made only now, so that the change to speaking at the start is not counted.
        QSignalSpy changes(&Speaker::instance(), &Speaker::speakingChanged);
        if (how == QLatin1String("stop")) {
            Titbits::oleStopSpeaking();
        } else if (how == QLatin1String("start")) {
            QVERIFY(Titbits::oleStartSpeaking({bangla, QStringLiteral("নতুন")}));
        } else if (how == QLatin1String("cancel")) {
            engine->cancel();
        } else {
            engine->fail();
        }
        const bool replaced = how == QLatin1String("start");
        QStringList asked;
        // The calls expected since the reading was ended: "stop" alone for a stop or a failure,
        // "stop" and "say" for a new text, and none for a cancel.
        if (how != QLatin1String("cancel"))
            asked << QStringLiteral("stop");
        if (replaced)
            asked << QStringLiteral("say");
        QCOMPARE(engine->calls.mid(calls), asked);
        QCOMPARE(Speaker::instance().isSpeaking(), replaced);
        // A new text takes over without the state going off in between, so no change is signalled.
        // The other endings signal one.
        QCOMPARE(changes.size(), replaced ? 0 : 1);

        engine->begin();
        // With a new text no end is reported, because the checks below need it to be still
        // speaking.
        if (!replaced)
            engine->end();
        QCOMPARE(engine->said.size(), handed + (replaced ? 1 : 0));
        QCOMPARE(Speaker::instance().isSpeaking(), replaced);
        if (replaced)
            QCOMPARE(engine->readingPieces(), QStringList{QStringLiteral("নতুন")});
        // Ends the text that the "start" row leaves speaking, while its engine still exists. In
        // the other rows nothing is spoken any more.
        Titbits::oleStopSpeaking();
    }

    void failuresAndNothingToSay()
    {
        Speaker &speaker = Speaker::instance();
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("v"), QStringLiteral("text")}));
        engine->fail();
        QVERIFY(!speaker.isSpeaking());

        // An empty text ends the one being spoken and starts nothing.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("v"), QStringLiteral("text")}));
        // Forgets the "say" of the start, so that the comparison below sees only what the blank
        // text caused.
        engine->calls.clear();
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("v"), QStringLiteral("  ")}));
        QCOMPARE(engine->calls, QStringList{QStringLiteral("stop")});
        QVERIFY(!speaker.isSpeaking());

        // Starting is refused when the list has no text, when the engine is unavailable and when
        // there is none. A blank text, in contrast, is accepted although nothing is spoken.
        QVERIFY(!Titbits::oleStartSpeaking({QStringLiteral("v")}));
        engine->state = SpeechEngine::Status::Unavailable;
        QVERIFY(!Titbits::oleStartSpeaking({QStringLiteral("v"), QStringLiteral("text")}));
        Speech::setEngine(nullptr);
        QVERIFY(!Titbits::oleStartSpeaking({QStringLiteral("v"), QStringLiteral("text")}));
        QVERIFY(!speaker.isSpeaking());
    }
};

// Runs with a core application only, so no display is needed. The moc include below has to stay,
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVoices)

#include "tst_voices.moc"
