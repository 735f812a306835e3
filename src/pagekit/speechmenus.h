#pragma once

class QAction;
class QObject;
class QString;
class QMenu;
class QTextEdit;
class QWidget;

// Which kind of text area a context menu belongs to: Bangla selected in the
// apparatus pane is not offered for reading from its context menu.
enum class SpeechPane { Text, Apparatus };

// The reading-aloud items of the main window: the speech item at the top of a
// text area's context menu and the Edit menu's Start and Stop Reading.
class SpeechMenus
{
public:
    // Adds the speech item for the area to a context menu being built: "Stop
    // Reading" while a text is spoken, else "Start Reading" when the selection
    // can be read by an installed voice. True tells the caller to put a
    // separator after it: an item was added, or the selection is empty.
    // The start item keeps a copy of the selection, a lone space widened
    // first, visibly; it is made into speech text only when chosen.
    static bool loadContextual(QTextEdit *area, QMenu *menu, SpeechPane pane = SpeechPane::Text);

    // Whether the Edit menu's start item can read the area's selection: nothing
    // is being read and an installed voice reads its script. A lone space
    // selected is judged by the six characters it stands for, and left as it is.
    static bool loadSpeechMenus(QTextEdit *area);
    // A lone space selected in the area becomes the six characters from its
    // start, which the start item reads, while nothing is being read: the main
    // window's Edit menu shows it so as it opens.
    static void widenLoneSpace(QTextEdit *area);

    // Acts on a chosen item of a context menu; false when it was no speech
    // item that could be acted on.
    static bool doSpeech(const QAction *item);
    // A chosen context-menu item that doSpeech should have: the start item
    // loadContextual made, or the stop item in either language.
    static bool isSpeechItem(const QAction *item);

    // The handlers of the Edit menu's items. The start reads the selection of
    // the front window's area (a lone space widened), made into speech text
    // only now; a start that fails says so in a message box over the parent
    // and gives false.
    static bool _startSpeechMenu_Action(QTextEdit *area, QWidget *parent = nullptr);
    static bool _stopSpeechMenu_Action();

    // From now on, while the owner lives, a reading that startReading began
    // and that fails before a word of it is heard shows the box "Error:
    // voicesM." over the window it was chosen in, once. Called once, where
    // the application sets itself up.
    static void showFailedStarts(QObject *owner);
    // A Start Reading chosen in a window: the text read in that voice, the
    // window told when it fails before a word is heard. False when nothing
    // could be started, which the caller tells with tellStartFailed.
    static bool startReading(const QString &voice, const QString &text, QWidget *window);
    static void tellStartFailed(QWidget *window);

    // The menu-bar update of the two Edit menu items; area is the front
    // window's text area whose selection the start item reads, or null.
    static void prepareEditMenu(QAction *startItem, QAction *stopItem, QTextEdit *area);
};
