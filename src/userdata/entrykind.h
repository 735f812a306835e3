#pragma once

// The kind of the user's entries; the numbers are the export and import
// window's entry kinds.
enum class EntryKind { Intros = 0, Notes = 1, Theo = 2 };
