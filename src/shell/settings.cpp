#include "settings.h"

#include "localization/language.h"

namespace {

// The module's values that the record holds, each beside its member, so that
// applying and collecting cannot drift apart; copy says which way they go.
template<typename Copy>
void pairModuleFields(PrefsRecord &r, Copy copy)
{
    using namespace Titbits;
    copy(r.textBold, textBold);
    copy(r.startWithEnglish, startWithEnglish);
    copy(r.startOnReferencePage, startOnReferencePage);
    copy(r.pVersions, pVersions);
    copy(r.hebrewUnpointed, hebrewUnpointed);
    copy(r.checkUpdatesAtLaunch, checkUpdatesAtLaunch);
    copy(r.sortByBookOrder, sortByBookOrder);

    copy(r.statFilterIndex, statFilterIndex);
    copy(r.statCountOption, statCountOption);
    copy(r.statPanelIndex, statPanelIndex);
    copy(r.abbrevSortMode, abbrevSortMode);

    copy(r.versionsTestament, versionsTestament);
    copy(r.syriacScript, syriacScript);
    copy(r.versionsPage, versionsPage);
    copy(r.versionsFindColor, versionsFindColor);
    copy(r.versionsSearchText, versionsSearchText);
    copy(r.versionsSelectAllBooks, versionsSelectAllBooks);
    copy(r.versionsHighlightHits, versionsHighlightHits);

    copy(r.mVoices, mVoices);
    copy(r.speechNoNumbers, speechNoNumbers);
    copy(r.voiceBangla, voiceBangla);
    copy(r.voiceGreek, voiceGreek);
    copy(r.voiceHebrew, voiceHebrew);
    copy(r.voiceLatin, voiceLatin);
    copy(r.voiceSyriac, voiceSyriac);

    copy(r.concWinTop, concWinTop);
    copy(r.concWinLeft, concWinLeft);
    copy(r.concWinHeight, concWinHeight);
    copy(r.concWinWidth, concWinWidth);
    copy(r.editorWinTop, editorWinTop);
    copy(r.editorWinLeft, editorWinLeft);
    copy(r.editorWinHeight, editorWinHeight);
    copy(r.editorWinWidth, editorWinWidth);
    copy(r.pictTop, pictTop);
    copy(r.pictLeft, pictLeft);
    copy(r.statWinTop, statWinTop);
    copy(r.statWinLeft, statWinLeft);
    copy(r.statWinHeight, statWinHeight);
    copy(r.hebrewTop, hebrewTop);
    copy(r.hebrewLeft, hebrewLeft);
    copy(r.hebrewHeight, hebrewHeight);
    copy(r.refsHelpWinTop, refsHelpWinTop);
    copy(r.refsHelpWinLeft, refsHelpWinLeft);
    copy(r.refsHelpWinPane, refsHelpWinPane);
    copy(r.abbrTop, abbrTop);
    copy(r.abbrLeft, abbrLeft);
    copy(r.abbrHeight, abbrHeight);
    copy(r.insertTop, insertTop);
    copy(r.insertLeft, insertLeft);
    copy(r.insertHeight, insertHeight);
    copy(r.insertWidth, insertWidth);
    copy(r.refsWinTop, refsWinTop);
    copy(r.refsWinLeft, refsWinLeft);
    copy(r.refsWinWidth, refsWinWidth);
    copy(r.impExpH, impExpH);
    copy(r.impExpW, impExpW);
    copy(r.versionsTop, versionsTop);
    copy(r.versionsLeft, versionsLeft);
    copy(r.versionsHeight, versionsHeight);
    copy(r.versionsWidth, versionsWidth);
    copy(r.insertTopExtra, insertTopExtra);
    copy(r.insertLeftExtra, insertLeftExtra);
    copy(r.insertHeightExtra, insertHeightExtra);
    copy(r.prefsSpare1, prefsSpare1);
    copy(r.prefsSpare2, prefsSpare2);
}

} // namespace

void applyToModule(const PrefsRecord &record)
{
    PrefsRecord source = record;
    pairModuleFields(source, [](auto &fromRecord, auto &module) { module = fromRecord; });
    Titbits::banglaInterface =
        record.banglaInterface && !record.startWithEnglish && !Titbits::systemIsBangla;
}

void collectFromModule(PrefsRecord &record)
{
    pairModuleFields(record, [](auto &toRecord, const auto &module) { toRecord = module; });
    record.banglaInterface = Titbits::banglaInterface;
}
