#pragma once

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

// A window with one shared instance: made on first use, deleted when it
// closes, made anew on the next use. The window derives from the template and
// lets only the template make it:
//
//     class refsWin : public QWidget, public SharedWindow<refsWin>
//     {
//         friend SharedWindow<refsWin>;
//         refsWin();
//     };
//
// A window stops being the shared one as soon as it accepts its close, though
// Qt deletes it a moment later: the next use gets a fresh window, never one on
// its way out.
template <typename W>
class SharedWindow
{
public:
    static W &instance()
    {
        if (!s_window) {
            W *window = new Instance;
            window->setAttribute(Qt::WA_DeleteOnClose);
            s_window = window;
        }
        return *s_window;
    }

    static bool exists() { return !s_window.isNull(); }

    // The shared window, or null when there is none; never makes one.
    static W *existing() { return s_window.data(); }

    // Closes the shared window when there is one. False when it refused.
    static bool closeIfOpen() { return !s_window || s_window->close(); }

protected:
    SharedWindow() = default;
    ~SharedWindow() = default;

private:
    // The window as the template makes it: it lets go of the shared pointer
    // once its own close handling has accepted the close.
    class Instance final : public W
    {
    protected:
        void closeEvent(QCloseEvent *event) override
        {
            W::closeEvent(event);
            if (event->isAccepted() && s_window == this)
                s_window.clear();
        }
    };

    static inline QPointer<W> s_window;
};
