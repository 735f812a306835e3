#pragma once

#include "userdata/entrykind.h"
#include "userdata/exchangelisting.h"

#include <QList>
#include <QObject>
#include <QString>

#include <any>
#include <array>
#include <functional>
#include <optional>

class AncientInserterHost;
class QLineEdit;
class QTextEdit;
class QWidget;

// What a page or window may ask of a window whose class it does not know.
enum class WindowRequest {
    Zoom,         // the zoom window on a text area
    Editor,       // the editor of the user's entries, on a kind and, for a note, a verse
    UserEntryShown, // the main window's list of the user's entries of a kind, on the entry of a key
    UserEntryChosen, // the entry the main window's list of the user's entries has selected
    Inserter,     // the Bangla word inserter, typing into an entry field
    AncientInserter, // the word inserter of an ancient text, for the window that searches it
    Preferences,  // the preferences window on one of its panes
    Maps,         // the maps window, on a map when one is named
    About,
    KeyWords,
    Months,
    Books,        // the books of the Bible and their abbreviations
    Versions,
    Statistics,
    ExportImport, // the export and import window with the rows to offer
    CheckUpdates,       // a check for a newer version that reports what it finds
    StartupUpdateCheck, // the silent check after start-up
};

// The entries handed to the export and import window.
struct ExchangeRows
{
    EntryKind kind = EntryKind::Intros;
    bool isExport = true;
    QList<ListedEntry> rows;
};

// The arguments each request carries, as the handler that serves it takes them.
template <WindowRequest>
struct WindowRequestHandler
{
    using type = std::function<void()>;
};
template <>
struct WindowRequestHandler<WindowRequest::Zoom>
{
    using type = std::function<void(QTextEdit *area)>;
};
template <>
struct WindowRequestHandler<WindowRequest::Editor>
{
    // An empty key only shows the entries of the kind; a verse key adds a note there.
    using type = std::function<void(EntryKind kind, const QString &verseKey)>;
};
template <>
struct WindowRequestHandler<WindowRequest::UserEntryShown>
{
    // An empty key selects no entry.
    using type = std::function<void(EntryKind kind, const QString &key)>;
};
template <>
struct WindowRequestHandler<WindowRequest::UserEntryChosen>
{
    // Left empty unless the list is in front of the user listing that kind;
    // then the key of its selected entry, or an empty key when none is.
    using type = std::function<void(EntryKind kind, std::optional<QString> &key)>;
};
template <>
struct WindowRequestHandler<WindowRequest::Inserter>
{
    using type = std::function<void(QLineEdit *field)>;
};
template <>
struct WindowRequestHandler<WindowRequest::AncientInserter>
{
    // withKeyboard: the list takes the keyboard; else the host keeps it.
    using type = std::function<void(AncientInserterHost *host, bool withKeyboard)>;
};
template <>
struct WindowRequestHandler<WindowRequest::Preferences>
{
    using type = std::function<void(int pane)>;
};
template <>
struct WindowRequestHandler<WindowRequest::Maps>
{
    using type = std::function<void(const QString &map)>;
};
template <>
struct WindowRequestHandler<WindowRequest::ExportImport>
{
    using type = std::function<void(const ExchangeRows &rows)>;
};

// The one place where windows offer themselves and where pages and other
// windows ask for them. The program fills it once at start-up; a request that
// no window serves is unavailable: asking for it does nothing, and the
// controls that would ask are shown disabled.
class WindowRequests : public QObject
{
    Q_OBJECT

public:
    static constexpr int count = int(WindowRequest::StartupUpdateCheck) + 1;
    // The preferences window's own choice: the pane it showed last.
    static constexpr int lastPane = -1;

    static WindowRequests &instance();

    // Makes the handler serve the request. Serving a request twice is a fault
    // of the program's set-up: the first handler stays, the second is refused
    // with a critical message and false.
    template <WindowRequest R>
    static bool serve(typename WindowRequestHandler<R>::type handler)
    {
        return instance().keep(R, handler ? std::any(std::move(handler)) : std::any());
    }

    // Takes the request's handler away; the request is unavailable again.
    static void withdraw(WindowRequest request);

    static bool available(WindowRequest request);
    // The same test kept for later, for a command offered only while it holds.
    static std::function<bool()> availability(WindowRequest request)
    {
        return [request] { return available(request); };
    }

    // Hands the arguments to the window that serves the request; false, with
    // nothing done, when none does.
    template <WindowRequest R, typename... Args>
    static bool ask(Args &&...args)
    {
        const auto *served = std::any_cast<typename WindowRequestHandler<R>::type>(&instance().m_handlers[int(R)]);
        if (!served)
            return false;
        // A copy runs, so that a window may withdraw while it serves.
        const auto handler = *served;
        handler(std::forward<Args>(args)...);
        return true;
    }

    // Shows the control disabled while the request is unavailable, whatever
    // its page decides; once a window serves the request the control has the
    // state its page gave it last. The page goes on calling setEnabled alone.
    static void gate(QWidget *control, WindowRequest request);

Q_SIGNALS:
    // A handler came or went.
    void availabilityChanged(WindowRequest request);

private:
    WindowRequests() = default;
    bool keep(WindowRequest request, std::any handler);

    std::array<std::any, count> m_handlers;
};
