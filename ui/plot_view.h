#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

// The plot's place in the window for the mouse and for assistive tools: a widget laid over the
// plot rectangle that reports where the mouse moves over it and when it leaves, and that stands
// for the plot as a chart with a name and a description in words.
//
// It paints nothing: the dialog paints the plot, and everything over it, under this widget. It
// takes no focus and no clicks; presses and the context menu go on to the dialog.
class CPlotView : public QWidget {
    Q_OBJECT
public:
    explicit CPlotView(QWidget* pParent);

    // Tells listeners of the new description only when it differs from the one they have.
    void SetDescription(const QString& szDescription);

signals:
    // The mouse is at ptAt, in this widget's coordinates.
    void MouseMoved(QPointF ptAt);
    void MouseLeft();

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
};
