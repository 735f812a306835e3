#pragma once

#include "localizedtext.h"

#include <vector>

// One declaration per constant: txt::mainWin::booksTitle is the text with the key
// "mainWin.booksTitle". A misspelt name is a compile error, not an empty text.
#define VERSILO_TEXT(owner, name, english)                                       \
    namespace txt::owner {                                                       \
    inline constexpr LocalizedConstant name{#owner "." #name, english};          \
    }
#include "texts_tables.inc"
#include "texts_mainwin.inc"
#include "texts_titbits.inc"
#include "texts_shell.inc"
#include "texts_references.inc"
#include "texts_controls.inc"
#include "texts_userdata.inc"
#include "texts_versions.inc"
#include "texts_updates.inc"
#include "texts_prefs.inc"
#include "texts_utility.inc"
#include "texts_versionswin.inc"
#include "texts_inserters.inc"
#include "texts_statistics.inc"
#include "texts_exchange.inc"
#include "texts_editor.inc"
#include "texts_versionsaids.inc"
#include "texts_fileio.inc"
#undef VERSILO_TEXT

namespace txt {
// Every declared constant, for the checks of the translation store.
const std::vector<const LocalizedConstant *> &all();
} // namespace txt
