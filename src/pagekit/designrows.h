#pragma once

#include "localization/localizedtext.h"
#include "pagekit/anchorgeometry.h"

#include <QFont>
#include <QRect>

#include <functional>
#include <vector>

class AnchorLayout;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// The font a design row names: the system font, its small variant or the
// program's Bangla family; size 0 is the font's usual size, any other size is
// in pixels, as the design measured it.
struct DesignFont
{
    enum Family : unsigned char { Unset, System, SmallSystem, Bangla };
    Family family = Unset;
    int size = 0;
    bool bold = false;

    QFont font() const;
};

constexpr DesignFont systemFont(int size = 0, bool bold = false) { return {DesignFont::System, size, bold}; }
constexpr DesignFont smallFont(bool bold = false) { return {DesignFont::SmallSystem, 0, bold}; }
constexpr DesignFont banglaFont(int size = 0, bool bold = false) { return {DesignFont::Bangla, size, bold}; }
constexpr DesignFont noFont() { return {}; }

namespace Design {
enum Flag : unsigned {
    NoFlags = 0,
    Hidden = 1,
    Disabled = 2,
    DefaultButton = 4,   // the page's default push button
    AlignRight = 8,      // labels
    AlignCenter = 16,    // labels
    NoBorder = 32,       // lists and text fields
    MultiSelect = 64,    // lists
    WordWrap = 128,      // labels of more than one line
    NoFocus = 256,       // takes no keyboard focus
    NoTabStop = 512,     // takes the focus by a click only
};
} // namespace Design

// Makes the control of a row and keeps it in the page's member of its exact
// type, so a page reaches its controls by name with no look-up.
struct ControlSlot
{
    std::function<QWidget *(QWidget *parent)> make;
};

template<class T>
ControlSlot slot(T *&member)
{
    return {[&member](QWidget *parent) {
        member = new T(parent);
        return static_cast<QWidget *>(member);
    }};
}

// One control's design values.
struct DesignRow
{
    ControlSlot slot;
    const char *name;
    int index;               // element of a control set, -1 for a single control
    const char *parent;      // an earlier row's name, nullptr for the page itself
    QRect rect;              // window coordinates at the design size 850 x 460
    unsigned locks;
    DesignFont font;
    const LocalizedConstant *caption = nullptr;
    unsigned flags = Design::NoFlags;
    const char *text = nullptr;  // a text kept in the design values (UTF-8)
    const LocalizedConstant *helpTag = nullptr;
    int tab = -1;            // tab index among the rows of the same parent, -1 for none
};

// A control whose caption or help tag comes from a localized constant, so
// that a change of interface language can give it its text again.
struct LocalizedCaption
{
    QWidget *control;
    const LocalizedConstant *caption;
    const LocalizedConstant *helpTag;
};

// Creates the controls of the rows in their order on host, gives each its
// name, caption, font, flags and help tag (in the system language), and
// registers it with the anchor layout at its design rectangle; where the rows
// give tab indexes, the keyboard follows them (TabOrder). Returns the
// controls whose texts are localized constants.
std::vector<LocalizedCaption> applyDesignRows(const std::vector<DesignRow> &rows, QWidget *host, AnchorLayout &anchors);

// The look of the windows' text areas: read-only, styled text on white, a
// tab stop all the same. The design rows give it to every text area; a plain
// one lays out only the lines it shows, for texts of thousands of lines.
void setUpTextArea(QTextEdit *area);
void setUpTextArea(QPlainTextEdit *area);

// The texts of the localized controls in a language ("bn", or empty for the
// system language).
void applyCaptions(const std::vector<LocalizedCaption> &captions, const QString &lang);
