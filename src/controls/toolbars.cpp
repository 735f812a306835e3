#include "toolbars.h"

#include "localization/catalogue.h"

#include <QAction>
#include <QWidgetAction>

namespace {

const char *const styleProperty = "versiloButtonStyle";

// An item that takes room in the row and cannot be clicked.
class SpaceItem : public QWidgetAction
{
public:
    explicit SpaceItem(QObject *parent)
        : QWidgetAction(parent)
    {
    }

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        auto *space = new QWidget(parent);
        space->setFixedWidth(16);
        return space;
    }
};

QString untitled()
{
    return QStringLiteral("Untitled");
}

} // namespace

DesignerToolbar::DesignerToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolBar::actionTriggered, this, &DesignerToolbar::Action);
}

DesignerToolbar::ButtonStyle DesignerToolbar::styleOf(const QAction *item)
{
    return ButtonStyle(item->property(styleProperty).toInt());
}

QAction *DesignerToolbar::appendButton(const char *name, const QString &caption, ButtonStyle style)
{
    QAction *item = style == Space ? new SpaceItem(this) : new QAction(this);
    item->setObjectName(QLatin1String(name));
    item->setText(caption);
    item->setEnabled(true);
    item->setCheckable(style == ToggleButton);
    item->setProperty(styleProperty, int(style));
    item->setToolTip(QString());
    addAction(item);
    m_items.append(item);
    return item;
}

Toolbar1::Toolbar1(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", untitled(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", untitled(), ToggleButton))
    , ToolItem3(appendButton("ToolItem3", untitled(), ToggleButton))
    , ToolItem4(appendButton("ToolItem4", untitled(), ToggleButton))
    , ToolItem5(appendButton("ToolItem5", untitled(), ToggleButton))
    , ToolItem6(appendButton("ToolItem6", untitled(), ToggleButton))
    , ToolItem13(appendButton("ToolItem13", untitled(), Space))
    , ToolItem7(appendButton("ToolItem7", txt::Titbits::kOther(), ToggleButton))
{
}

Toolbar2::Toolbar2(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", txt::Titbits::kGeneral(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", txt::Titbits::kBibleVersions(), ToggleButton))
    , ToolItem3(appendButton("ToolItem3", txt::Titbits::kSpeech(), ToggleButton))
{
}

Toolbar3::Toolbar3(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", untitled(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", untitled(), ToggleButton))
{
}
