#include "ui/dialog_builder.h"

#include "ui/frame_static.h"
#include "ui/picture_static.h"
#include "ui/qt_text.h"
#include "ui/readout_style.h"
#include "ui/tick_slider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace dialog_builder {

namespace {

using namespace res::style;

// The size at which the platform shows an icon in an icon static.
constexpr int kIconSize = 32;

[[nodiscard]] std::uint32_t TypeOf(const res::ControlTemplate& control)
{
    return control.nStyle & kTypeMask;
}

[[nodiscard]] QWidget* MakeStatic(QWidget& parent, const res::ControlTemplate& control, res::BaseUnits base)
{
    switch (TypeOf(control)) {
    case SS_ICON:
    case SS_BITMAP:
        return new CPictureStatic(res::PictureScale(base), &parent);
    case SS_BLACKFRAME:
        return new CFrameStatic(CFrameStatic::Line::Black, (control.nExStyle & WS_EX_CLIENTEDGE) != 0, &parent);
    case SS_WHITEFRAME:
        return new CFrameStatic(CFrameStatic::Line::White, (control.nExStyle & WS_EX_CLIENTEDGE) != 0, &parent);
    default: {
        auto* pLabel = new QLabel(ToQString(control.szText), &parent);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return pLabel;
    }
    }
}

[[nodiscard]] QWidget* MakeButton(QWidget& parent, const res::ControlTemplate& control, QButtonGroup*& pRadioGroup)
{
    const QString szText = ToQString(control.szText);
    switch (TypeOf(control)) {
    case BS_AUTOCHECKBOX:
        return new QCheckBox(szText, &parent);
    case BS_AUTORADIOBUTTON: {
        auto* pRadio = new QRadioButton(szText, &parent);
        if (pRadioGroup == nullptr)
            pRadioGroup = new QButtonGroup(&parent);
        pRadioGroup->addButton(pRadio);
        return pRadio;
    }
    case BS_GROUPBOX:
        return new QGroupBox(szText, &parent);
    default: {
        auto* pButton = new QPushButton(szText, &parent);
        // The dialog routes Enter itself, so a button does not become the default by taking the
        // focus and stay the default after losing it.
        pButton->setAutoDefault(false);
        pButton->setDefault(TypeOf(control) == BS_DEFPUSHBUTTON);
        return pButton;
    }
    }
}

[[nodiscard]] QWidget* MakeEdit(QWidget& parent, const res::ControlTemplate& control)
{
    auto* pEdit = new QLineEdit(ToQString(control.szText), &parent);
    pEdit->setReadOnly((control.nStyle & ES_READONLY) != 0);
    pEdit->setAlignment(((control.nStyle & ES_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    pEdit->setFrame((control.nStyle & WS_BORDER) != 0);
    // A read-only edit shows values that change often: its panel is copied, not drawn afresh.
    if (pEdit->isReadOnly())
        pEdit->setStyle(CReadoutStyle::Instance());
    return pEdit;
}

// A check box's box must lie whole inside the control, which may be smaller than the style's box.
void FitCheckBoxIndicator(QCheckBox& checkBox)
{
    const int nStyleSize = std::min(checkBox.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &checkBox),
                                    checkBox.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &checkBox));
    const int nSize = std::min({nStyleSize, checkBox.width(), checkBox.height()});
    if (nSize < nStyleSize)
        checkBox.setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(nSize));
}

// A text label wraps its text when it has room for more than one line. A one-line label grows to
// the right as far as its text needs: the templates were measured in another face, whose texts
// can be a few pixels narrower, and a wrapped or cut label would lose part of its text.
void FitTextLabel(QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    if (label.height() >= 2 * metrics.lineSpacing()) {
        label.setWordWrap(true);
        return;
    }
    label.resize(std::max(label.width(), metrics.horizontalAdvance(label.text())), label.height());
}

// A picture static shows its picture from the control's top-left corner.
void ShowTemplatePicture(CPictureStatic& picture, const res::ControlTemplate& control)
{
    if (TypeOf(control) == SS_ICON)
        picture.SetIcon(control.nImage, kIconSize);
    else
        picture.SetBitmap(control.nImage);
}

[[nodiscard]] bool TakesFocus(const res::ControlTemplate& control)
{
    switch (control.eClass) {
    case res::ControlClass::Static:
        return false;
    case res::ControlClass::Button:
        return TypeOf(control) != BS_GROUPBOX;
    case res::ControlClass::Edit:
    case res::ControlClass::Trackbar:
        return true;
    }
    return false;
}

} // namespace

std::vector<BuiltControl> BuildControls(QWidget& parent, const res::DialogTemplate& dialog, res::BaseUnits base)
{
    std::vector<BuiltControl> vecControls;
    vecControls.reserve(dialog.controls.size());
    QButtonGroup* pRadioGroup = nullptr;
    QWidget* pPreviousFocusable = nullptr;

    for (const res::ControlTemplate& control : dialog.controls) {
        if ((control.nStyle & WS_GROUP) != 0)
            pRadioGroup = nullptr;

        QWidget* pWidget = nullptr;
        switch (control.eClass) {
        case res::ControlClass::Static:
            pWidget = MakeStatic(parent, control, base);
            break;
        case res::ControlClass::Button:
            pWidget = MakeButton(parent, control, pRadioGroup);
            break;
        case res::ControlClass::Edit:
            pWidget = MakeEdit(parent, control);
            break;
        case res::ControlClass::Trackbar:
            pWidget = new CTickSlider(&parent);
            break;
        }

        const res::PixelRect rc = res::ToPixels(control, base);
        pWidget->setGeometry(rc.x, rc.y, rc.cx, rc.cy);
        if (control.eClass == res::ControlClass::Static && (TypeOf(control) == SS_BITMAP || TypeOf(control) == SS_ICON))
            ShowTemplatePicture(*static_cast<CPictureStatic*>(pWidget), control);
        else if (control.eClass == res::ControlClass::Static && TypeOf(control) == SS_LEFT)
            FitTextLabel(*static_cast<QLabel*>(pWidget));
        if (auto* pCheckBox = qobject_cast<QCheckBox*>(pWidget))
            FitCheckBoxIndicator(*pCheckBox);

        if (!TakesFocus(control)) {
            pWidget->setFocusPolicy(Qt::NoFocus);
            pWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            pWidget->setFocusPolicy((control.nStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
            // Every control that can take the focus is chained in template order, tab stop or not,
            // so that Tab from one reached by click or arrow key goes on to the next tab stop.
            if (pPreviousFocusable != nullptr)
                QWidget::setTabOrder(pPreviousFocusable, pWidget);
            pPreviousFocusable = pWidget;
        }
        if ((control.nStyle & WS_VISIBLE) == 0)
            pWidget->hide();

        vecControls.push_back({control.nId, control.nStyle, pWidget});
    }
    return vecControls;
}

} // namespace dialog_builder
