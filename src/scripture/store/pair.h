#pragma once

#include <QString>

// A key and its text: a verse key and its verse, or a note's book tag and its note.
struct Pair
{
    QString Left;
    QString Right;
};
