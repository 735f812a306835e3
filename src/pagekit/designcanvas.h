#pragma once

#include <QWidget>

// A plain drawing surface whose owner paints it.
class DesignCanvas : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void Paint(QPainter &g);

protected:
    void paintEvent(QPaintEvent *event) override;
};
