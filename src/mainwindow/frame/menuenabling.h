#pragma once

#include "shell/menucommands.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the main window's menus show, worked out from the state they depend on
// alone, so that every page and state can be checked without a window.
namespace MenuEnabling {

// The state the main window's menus follow; read afresh before each use.
struct Input
{
    int page = 0;                       // the page shown, 0 to 6
    bool toolbarVisible = true;
    int pressedPage = -1;               // the toolbar's pressed page button, -1 none
    bool speaking = false;
    bool canReadSelection = false;      // the page's reading area has a selection a voice can read
    int refListRow = -1;                // the reading page's verse list
    int refOtherListRow = -1;           // the word page's result list
    bool editorOpen = false;
    bool textBold = false;
    bool banglaInterface = false;       // Bangla interface chosen or Bangla system
};

// One item's new state; unset parts are left as the menu bar has them.
struct ItemState
{
    MenuItem item;
    std::optional<bool> enabled;
    std::optional<bool> checked;
    QString caption;                    // empty: the caption is not set here
};

QList<ItemState> evaluate(const Input &input);

// The View menu's page items, in page order.
inline constexpr std::array<MenuItem, 7> pageItems = {MenuItem::viewRef, MenuItem::viewWord, MenuItem::viewTopic,
                                                     MenuItem::viewCompare, MenuItem::viewGospel, MenuItem::viewConc,
                                                     MenuItem::viewOther};

} // namespace MenuEnabling
