#pragma once

#include <QWidget>

// A static control that draws only a frame: a 1-pixel line in the window's text colour (a black
// frame) or in the colour of edit fields (a white frame), and with a client edge a 2-pixel sunken
// edge outside that line, the widths the plot's inset is made of (model/plot_geometry.h). It
// paints nothing inside the line, so whatever its dialog paints there shows through; it takes no
// input and no focus.
class CFrameStatic : public QWidget {
    Q_OBJECT
public:
    enum class Line {
        Black,
        White,
    };

    CFrameStatic(Line eLine, bool bClientEdge, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    Line m_eLine;
    bool m_bClientEdge;
};
