#pragma once

#include <QRect>
#include <QSize>

#include <string_view>

// Controls of the main window are designed at one window size and keep their
// distance to the window edges they are locked to when the window is resized.
namespace Anchor {

enum Lock : unsigned {
    NoLocks = 0,
    LockLeft = 1,
    LockTop = 2,
    LockRight = 4,
    LockBottom = 8,
};

// "L T R B" style lock lists, as the design tables write them; anything but
// the four letters is ignored, so "none" and "-" give no locks.
constexpr unsigned locks(std::string_view letters)
{
    unsigned result = NoLocks;
    for (const char c : letters) {
        switch (c) {
        case 'L': result |= LockLeft; break;
        case 'T': result |= LockTop; break;
        case 'R': result |= LockRight; break;
        case 'B': result |= LockBottom; break;
        default: break;
        }
    }
    return result;
}

// Where a control designed at `design` stands once its reference area has
// grown by `grow` (negative when it shrank). Locked to one edge only, it keeps
// its distance to that edge; locked to both opposite edges it stretches; with
// neither lock of a direction it keeps its place in that direction.
QRect anchoredRect(const QRect &design, unsigned locks, QSize grow);

} // namespace Anchor
