#pragma once

#include <QPointer>
#include <QString>

#include <initializer_list>
#include <vector>

class QLabel;
class QWidget;
struct LocalizedConstant;

// What a screen reader calls the controls of a page or window: the caption
// the user sees beside or above each one. A control is tied to its caption
// labels (or, where it has none, to a caption constant) once; apply gives
// every control its name again from what the labels say now, so that a
// switch of language, or a label shown only in one language, is followed.
class ScreenReaderNames
{
public:
    // The labels' texts in the order given, those hidden or empty left out;
    // the label beside a control before the one above it reads best.
    void add(QWidget *control, std::initializer_list<const QLabel *> captions);
    void add(QWidget *control, const LocalizedConstant &caption);

    // Names the tied controls in lang. Every other control under root that
    // takes the focus, says nothing of itself (a text area, a list, a field,
    // a pop-up) and has a help tag is named after its help tag.
    void apply(QWidget *root, const QString &lang) const;

    // A caption as a screen reader should say it: no accelerator marks, no
    // colon after it, one line.
    static QString spoken(const QString &caption);

private:
    struct Entry
    {
        QPointer<QWidget> control;
        std::vector<QPointer<const QLabel>> labels;
        const LocalizedConstant *caption = nullptr;
    };
    std::vector<Entry> m_entries;
};
