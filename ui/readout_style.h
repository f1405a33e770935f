#pragma once

#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QRgb>
#include <QSize>

#include <vector>

// The style of a dialog's read-only edits (the readouts): the application's style, except that an
// edit's panel (its base and frame) is copied from a picture of it, made once for each
// size, device pixel ratio, position within a device pixel, palette and state. A readout's text
// changes with every slider step and Qt then repaints the whole box; the style's antialiased frame,
// drawn afresh, cost several times what the text does.
//
// The picture is the panel exactly as the application's style paints it over the face of the edit's
// parent (its palette's Window brush), so that copying it gives the same device pixels as painting
// it there. The edit thus paints its whole box, face included, and is marked opaque: its parent
// does not paint beneath it first, which spares the dialog a second paint pass under the boxes
// after each step that changes their text. It therefore serves only edits that stand on their
// parent's plain face, without contents margins, as a template dialog's do; where the face is not
// one colour (or the painter turns), the face and panel are painted as usual instead of copied.
// Everything else, the text, its selection and the edit's behaviour, is the application's style
// untouched.
class CReadoutStyle final : public QProxyStyle {
public:
    // Over a fresh instance of the application's style.
    CReadoutStyle();

    // The one instance, owned by the application; made on first use.
    [[nodiscard]] static CReadoutStyle* Instance();

    void polish(QWidget* pWidget) override;
    void unpolish(QWidget* pWidget) override;
    void drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;

private:
    // What a panel's pixels depend on, beside the style itself.
    struct PanelKey {
        QSize size;
        qreal dRatio = 1;
        // Where the panel's top-left corner falls within a device pixel (0 at whole ratios).
        qreal dPhaseX = 0;
        qreal dPhaseY = 0;
        qint64 nPaletteKey = 0;
        QPalette::ColorGroup eGroup = QPalette::Active;
        QRgb crFace = 0;
        int nState = 0;
        int nLineWidth = 0;
        int nDirection = 0;

        bool operator==(const PanelKey&) const = default;
    };
    struct Panel {
        PanelKey key;
        // Device pixels from the device pixel that holds the panel's top-left corner.
        QImage image;
    };

    [[nodiscard]] const QImage& PanelPicture(const PanelKey& key, const QStyleOption& option,
                                             const QWidget* pWidget) const;

    // The pictures made, the last used first; a few sizes and states at most.
    mutable std::vector<Panel> m_vecPanels;
};
