#pragma once

#include <QString>
#include <QVersionNumber>

#include <optional>

// What the maker's product page says about the newest release. The page
// carries the marker "<!-- VersiloLB" followed directly by the version: plain
// digits, one per part ("125" is 1.2.5), or a dotted version ("1.2.10").
namespace UpdatePage {

inline constexpr QLatin1StringView versionMarker{"<!-- VersiloLB"};

// The version written after the first marker (compared without letter case);
// no digits there read as version 0. Nothing when the page has no marker.
std::optional<QVersionNumber> announcedVersion(const QString &page);

enum class Verdict {
    UpToDate,   // the page's version is not newer than the running one
    NewVersion, // the page announces a newer release
    NoMarker,   // the page says nothing about versions
};

// The whole version is compared part by part, so a page announcing 1.2.51 is
// newer than 1.2.5 though it begins with the same digits, and 1.2.5.0 is the
// same release as 1.2.5.
Verdict assess(const QString &page, const QVersionNumber &running);

} // namespace UpdatePage
