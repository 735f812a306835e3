/*
 * Collects the addresses of the declared text constants in one list, built on the first call. The
 * tables that declare them in catalogue.h are included again under another VERSILO_TEXT.
 */
#include "catalogue.h"

namespace txt {

const std::vector<const LocalizedConstant *> &all()
{
// A table added to catalogue.h must be included here too, or its constants are missing from the
// list.
#define VERSILO_TEXT(owner, name, english) &owner::name,
    static const std::vector<const LocalizedConstant *> constants{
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
    };
#undef VERSILO_TEXT
    return constants;
}

} // namespace txt
