#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

// What the Bangla word inserter puts its words into: the word list of the
// word page, the concordance's word list, or a window's single word field.
// A page or window takes the role by deriving from it; the inserter asks at
// each click which host takes words at that moment.
class BanglaInserterHost
{
public:
    // The entry field beside the host's word-list button; its window is a
    // window the inserter works for.
    virtual QLineEdit *inserterField() const = 0;
    // The host takes words now (its page is the one shown).
    virtual bool takesInserterWords() const = 0;
    // A single word field, counted at once: while such a host is open it
    // takes every word, whatever the other hosts show.
    virtual bool singleWordHost() const { return false; }
    // Puts the word in. clearFirst (Alt held) empties a word list first.
    virtual void insertWord(const QString &word, bool clearFirst) = 0;
    // Empties the word list (Alt-click on the inserter's background).
    virtual void clearInsertedWords() = 0;
    // A double-click: starts the host's search when it has words to search
    // for. True when the inserter's work is done and it should close.
    virtual bool searchInsertedWords() = 0;

    // The host that takes words now: an open single-word host first, else a
    // host whose page is shown; null when none does.
    static BanglaInserterHost *current();
    // Whether a single-word host is open.
    static bool singleWordHostOpen();
    // The windows the inserter works for.
    static bool serves(const QWidget *window);

protected:
    BanglaInserterHost();
    BanglaInserterHost(const BanglaInserterHost &) = delete;
    BanglaInserterHost &operator=(const BanglaInserterHost &) = delete;
    virtual ~BanglaInserterHost();

private:
    static QList<BanglaInserterHost *> &hosts();
};

// The window an ancient-text word inserter works for (the versions window's
// search): the text whose words it lists, the search field a click writes
// into, the search it starts.
class AncientInserterHost
{
public:
    // The text id of the versions window's search: 0 Hebrew Old Testament, 1
    // Greek New Testament, 2 Septuagint, 3 to 6 the targums, 7 Vulgate, 8 Peshitta.
    virtual int inserterTextId() const = 0;
    virtual QLineEdit *inserterField() const = 0;
    // Searches the chosen text for the field's text.
    virtual void startQuery() = 0;
    // Brings the host's window to the front.
    virtual void bringToFront() = 0;

protected:
    AncientInserterHost() = default;
    AncientInserterHost(const AncientInserterHost &) = delete;
    AncientInserterHost &operator=(const AncientInserterHost &) = delete;
    virtual ~AncientInserterHost() = default;
};
