#include "menuenabling.h"

#include "localization/catalogue.h"

namespace MenuEnabling {

QList<ItemState> evaluate(const Input &in)
{
    const QString lang = in.banglaInterface ? QStringLiteral("bn") : QString();
    const bool wordListPage = in.page == 1 || in.page == 5;
    // The start item reads the page's own area; pages without one read nothing.
    const bool readingPage = in.page == 0 || in.page == 1 || in.page == 4;
    const bool noteTarget = (in.page == 0 && in.refListRow >= 0) || (in.page == 1 && in.refOtherListRow >= 0);

    using enum MenuItem;
    QList<ItemState> out = {
        {menuPreferences, true, {}, {}},
        {utilAlpha, wordListPage, {}, {}},
        {utilInserter, wordListPage, {}, txt::Titbits::kInserter(lang)},
        {viewToolbar, {}, {}, in.toolbarVisible ? txt::Titbits::kHideBar(lang) : txt::Titbits::kShowBar(lang)},
        // Save belongs to the windows that have something to save.
        {fileSave, {}, {}, txt::Titbits::kSave(lang)},
        {StartSpeechMenu, !in.speaking && readingPage && in.canReadSelection, {}, {}},
        {stopSpeechMenu, in.speaking, {}, {}},
        {FontsBold, {}, in.textBold, {}},
        {editCreateNote, noteTarget, {}, {}},
    };
    // An open editor owns the user's entries; with none open the items keep
    // what the application gave them.
    if (in.editorOpen) {
        for (MenuItem item : {utilIntro, utilNotes, utilEditor})
            out.append({item, false, {}, {}});
    }
    for (int page = 0; page < int(pageItems.size()); ++page)
        out.append({pageItems[page], {}, in.pressedPage == page, {}});
    return out;
}

} // namespace MenuEnabling
