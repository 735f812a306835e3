#pragma once

#include "shell/prefsrecord.h"

#include <QList>
#include <QString>

#include <array>

// Settings of the shared module that live for the whole run and that the
// preferences file keeps between runs. The interface-language flags are in
// localization/language.h. Windows read and change these at any time; the
// file is only written when the preferences or the main window close.
namespace Titbits {

// Settings flags.
inline bool textBold = false;
inline bool startWithEnglish = false;     // open in the system's language, not Bangla
inline bool startOnReferencePage = false; // else on the page shown last
// The ancient versions shown under a verse: 0 Septuagint, 1 Targum Onkelos,
// 2 Targum Neophiti, 3 Targum Jonathan, 4 targum of the Writings, 5 Vulgate
// (Old Testament), 6 Peshitta, 7 Vulgate (New Testament).
inline std::array<bool, 8> pVersions{};
inline bool hebrewUnpointed = false;
inline bool checkUpdatesAtLaunch = false;
inline bool sortByBookOrder = false; // the Old Testament books in Hebrew-canon order

// The statistics and books (abbreviations) windows.
inline int statFilterIndex = 0; // 0 contains, 1 starts with, 2 whole word
inline int statCountOption = 0; // 0 every word, 1 without one-letter words, 2 also without stop words
inline int statPanelIndex = 0;  // 0 single-word count, 1 chapters, verses and words
inline int abbrevSortMode = 0;  // 0 book first in Bible order, 1 abbreviation first

// The versions window.
inline int versionsTestament = 0;         // 0 Old, 1 New
inline int syriacScript = 0;              // 0 Serto, 1 Estrangelo
inline int versionsPage = 0;              // 0 texts, 1 search
inline PrefsColor versionsFindColor = 0;  // 0xRRGGBB of the hits
inline int versionsSearchText = 0;        // text id 0 to 8
inline bool versionsSelectAllBooks = false;
inline int versionsHighlightHits = 0;     // 0 colour the hits, 1 do not

// Speech: the usable voices and the voice (its description) chosen per script.
inline QList<VoiceEntry> mVoices;
inline bool speechNoNumbers = false; // do not read references such as 1:1 aloud
inline QString voiceBangla;
inline QString voiceGreek;
inline QString voiceHebrew;
inline QString voiceLatin;
inline QString voiceSyriac;

// Where each secondary window was when it last stored its place; 0 until it
// has, and each window applies its own rules to a 0.
inline int concWinTop = 0;
inline int concWinLeft = 0;
inline int concWinHeight = 0;
inline int concWinWidth = 0;
inline int editorWinTop = 0;
inline int editorWinLeft = 0;
inline int editorWinHeight = 0;
inline int editorWinWidth = 0;
inline int pictTop = 0; // maps and pictures
inline int pictLeft = 0;
inline int statWinTop = 0;
inline int statWinLeft = 0;
inline int statWinHeight = 0; // the height of its counts page
inline int hebrewTop = 0;     // key words and sources
inline int hebrewLeft = 0;
inline int hebrewHeight = 0;
inline int refsHelpWinTop = 0;
inline int refsHelpWinLeft = 0;
inline int refsHelpWinPane = 0; // 0 writing references, 1 introductions, notes and terms
inline int abbrTop = 0;
inline int abbrLeft = 0;
inline int abbrHeight = 0;
inline int insertTop = 0; // Bangla word inserter
inline int insertLeft = 0;
inline int insertHeight = 0;
inline int insertWidth = 0;
inline int refsWinTop = 0; // reference pop-up
inline int refsWinLeft = 0;
inline int refsWinWidth = 0;
inline int impExpH = 0; // export and import: size only
inline int impExpW = 0;
inline int versionsTop = 0;
inline int versionsLeft = 0;
inline int versionsHeight = 0;
inline int versionsWidth = 0;
inline int insertTopExtra = 0; // word list of the ancient texts
inline int insertLeftExtra = 0;
inline int insertHeightExtra = 0;

// Two values of the file that nothing uses: kept so that they survive a save.
inline int prefsSpare1 = 0;
inline int prefsSpare2 = 0;

// The screen on which a window is being placed; not stored.
inline int currentScreenIndex = 0;

} // namespace Titbits

// Puts the shared module's part of a record in force (the main window takes
// its own part itself). The Bangla interface does not survive a start in
// English nor a Bangla system, which has its Bangla texts anyway. The voice
// list is replaced by the stored one.
void applyToModule(const PrefsRecord &record);

// Fills the shared module's part of a record for writing; the main window's
// part is left as it is.
void collectFromModule(PrefsRecord &record);
