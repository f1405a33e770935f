#pragma once

#include <QLabel>

// A picture static: shows one of the program's bitmaps or its icon, drawn for the screen it is on
// and drawn again when it moves to a screen of another device pixel ratio. A legend swatch fills the
// static's own rectangle to the device pixel, whatever the ratio or the dialog's base units; any
// other picture gives the static the picture's size, as the templates' platform does. It takes no
// input.
class CPictureStatic : public QLabel {
    Q_OBJECT
public:
    // dPictureScale: the size of the dialog's pictures in the window's pixels, to each of their own
    // (res::PictureScale of the dialog's base units).
    CPictureStatic(double dPictureScale, QWidget* pParent);

    // Shows the bitmap of that number; the picture shown before is released.
    void SetBitmap(int nId);
    // Shows the icon of that number at nSide x nSide of the window's pixels.
    void SetIcon(int nId, int nSide);

protected:
    bool event(QEvent* pEvent) override;

private:
    enum class Kind {
        None,
        Bitmap,
        Icon,
    };

    void Draw();
    // Shows the picture; unless bKeepSize, the static takes the picture's size in the window's pixels.
    void Show(const QImage& image, bool bKeepSize);

    double m_dPictureScale;
    Kind m_eKind = Kind::None;
    int m_nId = 0;
    int m_nIconSide = 0;
};
