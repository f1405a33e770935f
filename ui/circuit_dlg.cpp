#include "ui/circuit_dlg.h"

#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/accessible_names.h"
#include "ui/frame_static.h"
#include "ui/picture_static.h"
#include "ui/pictures.h"
#include "ui/readout_format.h"
#include "ui/slider_scale.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// The plot is drawn this many pixels inside the plot frame's outer rectangle, leaving the frame's
// sunken edge and frame line visible.
constexpr int kPlotInset = 3;

// Radians to degrees: the double nearest this literal, not 180 / pi computed at run time, which is
// larger by about 8.2e-11 and would round some phases near a boundary the other way.
constexpr double kDegreesPerRadian = 57.295779513;

constexpr double kFullScaleX1 = 1.5;
constexpr double kFullScaleX10 = 15.0;

// The key colour of the logo: its pixels of this colour show the dialog face.
const QColor kLogoKeyColour(0, 255, 255);

// The engine's layers for a plot rectangle on a screen with dRatio device pixels to a pixel: one
// layer pixel per device pixel, so the plot stays sharp, and pens the nearest whole number of times
// as wide, so its lines weigh on screen what they weigh at a ratio of 1.
struct PlotResolution {
    int nWidth;
    int nHeight;
    int nPenScale;
    friend bool operator==(const PlotResolution&, const PlotResolution&) = default;
};

[[nodiscard]] PlotResolution ResolutionOf(const QRect& rcPlot, qreal dRatio)
{
    return {qRound(rcPlot.width() * dRatio), qRound(rcPlot.height() * dRatio), std::max(1, qRound(dRatio))};
}

} // namespace

const std::array<CCircuitDlg::CommandEntry, 10> CCircuitDlg::s_messageMap{{
    {IDC_CONSTANT_I, &CCircuitDlg::OnConstantI},
    {IDC_CONSTANT_V, &CCircuitDlg::OnConstantV},
    {IDC_SHOW_VIN, &CCircuitDlg::OnShowVin},
    {IDC_SHOW_IIN, &CCircuitDlg::OnShowIin},
    {IDC_SHOW_VR, &CCircuitDlg::OnShowVR},
    {IDC_SHOW_VL, &CCircuitDlg::OnShowVL},
    {IDC_SHOW_VC, &CCircuitDlg::OnShowVC},
    {IDC_SCALE_X1, &CCircuitDlg::OnScaleX1},
    {IDC_SCALE_X10, &CCircuitDlg::OnScaleX10},
    {IDC_ABOUT, &CCircuitDlg::OnAbout},
}};

CCircuitDlg::CCircuitDlg(QWidget* pParent)
    : CTemplateDialog(res::MainDialogTemplate(), pParent), m_hIcon(pictures::LoadIcon(IDR_MAINFRAME))
{
}

CCircuitDlg::~CCircuitDlg() = default;

bool CCircuitDlg::HasWindow() const
{
    return IsCreated();
}

void CCircuitDlg::DoDataExchange()
{
    DDX_Control(IDC_PLOT_FRAME, m_stcPlotFrame);
    DDX_Control(IDC_EDIT_Z, m_edtZ);
    DDX_Control(IDC_EDIT_PHASE, m_edtPhase);
    DDX_Control(IDC_EDIT_R, m_edtR);
    DDX_Control(IDC_EDIT_L, m_edtL);
    DDX_Control(IDC_EDIT_C, m_edtC);
    DDX_Control(IDC_SLIDER_R, m_sldR);
    DDX_Control(IDC_SLIDER_L, m_sldL);
    DDX_Control(IDC_SLIDER_C, m_sldC);
}

BOOL CCircuitDlg::OnInitDialog()
{
    CTemplateDialog::OnInitDialog();

    if (QMenu* pSysMenu = GetSystemMenu()) {
        const std::string_view szAboutMenu = res::LoadString(IDS_ABOUTBOX);
        if (!szAboutMenu.empty()) {
            pSysMenu->addSeparator();
            pSysMenu->addAction(QString::fromUtf8(szAboutMenu.data(), static_cast<qsizetype>(szAboutMenu.size())))
                ->setData(IDM_ABOUTBOX);
        }
    }

    // One icon serves as the big and the small window icon: it holds both sizes.
    setWindowIcon(m_hIcon);
    // OnPaint fills the face itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pictures grow with the base units: the window's pixels they cover.
    const double dPictureScale = res::PictureScale(BaseUnits());
    const auto scaled = [dPictureScale](QSize size) {
        return QSize(static_cast<int>(std::ceil(size.width() * dPictureScale)),
                     static_cast<int>(std::ceil(size.height() * dPictureScale)));
    };
    m_sizeSchematic = scaled(pictures::BitmapSize(IDB_SCHEMATIC));
    m_sizeLogo = scaled(pictures::BitmapSize(IDB_LOGO));

    for (const accessible_names::ControlName& name : accessible_names::kMainDialog)
        GetDlgItem(name.nId)->setAccessibleName(QString::fromUtf8(name.szName.data(), static_cast<qsizetype>(name.szName.size())));
    // The swatches show the template's pictures until the source mode changes.
    for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
        if (const QString szName = accessible_names::SwatchName(control.nId, control.nImage); !szName.isEmpty())
            GetDlgItem(control.nId)->setAccessibleName(szName);
    }

    const std::array<CTickSlider*, 3> sliders = {m_sldR, m_sldL, m_sldC};
    for (CTickSlider* pSlider : sliders) {
        pSlider->SetRangeMin(slider_scale::kMinPosition);
        pSlider->SetRangeMax(slider_scale::kMaxPosition);
    }
    // Ticks at 0.1 and at 1 to 9; none at 10.
    for (double d = 0.0; d < 10.0; d += 1.0) {
        const int nTic = slider_scale::PositionOf(d == 0.0 ? 0.1 : d);
        for (CTickSlider* pSlider : sliders)
            pSlider->SetTic(nTic);
    }
    for (CTickSlider* pSlider : sliders)
        pSlider->SetPos(slider_scale::PositionOf(1.0));
    // A listener hears a slider's value as its readout shows it.
    for (CTickSlider* pSlider : sliders)
        pSlider->SetValueText([](int nPosition) { return FormatReadout(slider_scale::ValueOf(nPosition)); });

    const QString szOne = FormatReadout(1.0);
    m_edtR->setText(szOne);
    m_edtL->setText(szOne);
    m_edtC->setText(szOne);

    CreatePlot(1.0, 1.0, 1.0);

    for (const int nId : {IDC_SHOW_VIN, IDC_SHOW_IIN, IDC_SHOW_VR, IDC_SHOW_VL, IDC_SHOW_VC})
        CheckDlgButton(nId, BST_CHECKED);
    m_plot.ShowVin(TRUE);
    m_plot.ShowIin(TRUE);
    m_plot.ShowVR(TRUE);
    m_plot.ShowVL(TRUE);
    m_plot.ShowVC(TRUE);

    CheckDlgButton(IDC_CONSTANT_V, BST_CHECKED);
    CheckDlgButton(IDC_CONSTANT_I, BST_UNCHECKED);
    CheckDlgButton(IDC_SCALE_X1, BST_CHECKED);

    m_plot.SetFullScale(kFullScaleX1);
    return TRUE;
}

void CCircuitDlg::OnCommand(int nId)
{
    const auto it = std::find_if(s_messageMap.begin(), s_messageMap.end(),
                                 [nId](const CommandEntry& entry) { return entry.nId == nId; });
    if (it != s_messageMap.end())
        (this->*(it->pHandler))();
    else
        CTemplateDialog::OnCommand(nId);
}

void CCircuitDlg::OnHScroll(ScrollCode eCode, int nPos, CTickSlider* pSlider)
{
    struct SliderEntry {
        CTickSlider* pSlider;
        QLineEdit* pReadout;
        void (CWaveformPlot::*pSetter)(double);
    };
    const std::array<SliderEntry, 3> entries{{
        {m_sldR, m_edtR, &CWaveformPlot::SetR},
        {m_sldL, m_edtL, &CWaveformPlot::SetL},
        {m_sldC, m_edtC, &CWaveformPlot::SetC},
    }};
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [pSlider](const SliderEntry& entry) { return entry.pSlider == pSlider; });
    if (it != entries.end()) {
        const double dValue = slider_scale::ValueOf(it->pSlider->GetPos());
        it->pReadout->setText(FormatReadout(dValue));
        (m_plot.*(it->pSetter))(dValue);
    }
    CTemplateDialog::OnHScroll(eCode, nPos, pSlider);
}

void CCircuitDlg::ShowImpedance(double dZ, double dPhase)
{
    m_edtZ->setText(FormatReadout(dZ));
    m_edtPhase->setText(FormatReadout(dPhase * kDegreesPerRadian));
}

CPictureStatic* CCircuitDlg::Swatch(int nId) const
{
    return qobject_cast<CPictureStatic*>(GetDlgItem(nId));
}

void CCircuitDlg::ShowSwatch(int nSwatchId, int nBitmapId)
{
    CPictureStatic& swatch = *Swatch(nSwatchId);
    swatch.SetBitmap(nBitmapId);
    swatch.setAccessibleName(accessible_names::SwatchName(nSwatchId, nBitmapId));
}

void CCircuitDlg::ShowSourceLegend(int nVinBitmap, int nIinBitmap)
{
    ShowSwatch(IDC_SWATCH_VIN, nVinBitmap);
    ShowSwatch(IDC_SWATCH_IIN, nIinBitmap);
    GetDlgItem(IDC_SHOW_VIN)->update();
    GetDlgItem(IDC_SHOW_IIN)->update();
}

void CCircuitDlg::OnConstantV()
{
    ShowSourceLegend(IDB_SWATCH_WHITE, IDB_SWATCH_RED);
    m_plot.SetConstantV(TRUE);
}

void CCircuitDlg::OnConstantI()
{
    ShowSourceLegend(IDB_SWATCH_RED, IDB_SWATCH_WHITE);
    m_plot.SetConstantI(TRUE);
}

void CCircuitDlg::OnShowVin()
{
    m_plot.ShowVin(static_cast<BOOL>(IsDlgButtonChecked(IDC_SHOW_VIN)));
}

void CCircuitDlg::OnShowIin()
{
    m_plot.ShowIin(static_cast<BOOL>(IsDlgButtonChecked(IDC_SHOW_IIN)));
}

void CCircuitDlg::OnShowVR()
{
    m_plot.ShowVR(static_cast<BOOL>(IsDlgButtonChecked(IDC_SHOW_VR)));
}

void CCircuitDlg::OnShowVL()
{
    m_plot.ShowVL(static_cast<BOOL>(IsDlgButtonChecked(IDC_SHOW_VL)));
}

void CCircuitDlg::OnShowVC()
{
    m_plot.ShowVC(static_cast<BOOL>(IsDlgButtonChecked(IDC_SHOW_VC)));
}

void CCircuitDlg::OnScaleX1()
{
    m_plot.SetFullScale(kFullScaleX1);
}

void CCircuitDlg::OnScaleX10()
{
    m_plot.SetFullScale(kFullScaleX10);
}

void CCircuitDlg::OnAbout()
{
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void CCircuitDlg::OnSysCommand(unsigned nId)
{
    if ((nId & 0xFFF0u) == static_cast<unsigned>(IDM_ABOUTBOX))
        OnAbout();
    else
        CTemplateDialog::OnSysCommand(nId);
}

QRect CCircuitDlg::PlotRect() const
{
    return m_stcPlotFrame->geometry().adjusted(kPlotInset, kPlotInset, -kPlotInset, -kPlotInset);
}

void CCircuitDlg::CreatePlot(double dR, double dL, double dC)
{
    const PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
    m_plot.Create(this, resolution.nWidth, resolution.nHeight, dR, dL, dC, resolution.nPenScale);
}

void CCircuitDlg::RefreshPlot()
{
    // The inside of the frame: its edge never changes, and its thin strips cost as much to paint
    // again as the whole plot.
    repaint(PlotRect());
}

void CCircuitDlg::OnPaint()
{
    const QRect rcPlot = PlotRect();
    const qreal dRatio = devicePixelRatio();
    // A window that has moved to a screen of another device pixel ratio gets layers made for that
    // screen, showing the same state. Layers that could not be made are not tried again.
    const PlotResolution resolution = ResolutionOf(rcPlot, dRatio);
    if (resolution != PlotResolution{m_plot.m_nWidth, m_plot.m_nHeight, m_plot.m_nPenScale}) {
        m_plot.DeleteLayers();
        CreatePlot(m_plot.m_dR, m_plot.m_dL, m_plot.m_dC);
    }

    QPainter painter(this);
    const QPoint ptSchematic = GetDlgItem(IDC_SCHEMATIC_POS)->pos();
    const QPoint ptLogo = GetDlgItem(IDC_LOGO_POS)->pos();

    // The engine's pixels, wrapped where they lie, one to each device pixel of the plot rectangle;
    // the engine holds none when its layers could not be made. Only the part that both the plot
    // rectangle and the composite cover is drawn.
    const raster::CSurface& composite = m_plot.m_bmComposite;
    const QRect rcSource(0, 0, std::min(resolution.nWidth, composite.Width()),
                         std::min(resolution.nHeight, composite.Height()));

    // The dialog paints its own face, as Qt would, but not under the whole pixels that the plot
    // then covers: on the repaint after a change, that is all of the repainted rectangle.
    QRegion rgnFace = PaintRegion();
    rgnFace -= QRect(rcPlot.topLeft(), QSize(static_cast<int>(std::floor(rcSource.width() / dRatio)),
                                             static_cast<int>(std::floor(rcSource.height() / dRatio))));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rc : rgnFace)
        painter.fillRect(rc, palette().brush(QPalette::Window));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (!rcSource.isEmpty()) {
        QImage image(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                     static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32);
        image.setDevicePixelRatio(dRatio);
        painter.drawImage(rcPlot.topLeft(), image, rcSource);
    }

    // The schematic and the logo are drawn for each paint that reaches them, for the screen's
    // resolution; a repaint of the plot alone, as after every slider notification, does not.
    // The schematic's lines take the palette's text colour on a clear ground, so that they stand
    // out from the face as text does, light or dark.
    const qreal dPictureScale = dRatio * res::PictureScale(BaseUnits());
    if (PaintRegion().intersects(QRect(ptSchematic, m_sizeSchematic))) {
        const QImage schematic = pictures::DrawBitmap(IDB_SCHEMATIC, dPictureScale);
        if (!schematic.isNull()) {
            QImage inked = pictures::InkOnClearGround(schematic, palette().color(QPalette::WindowText));
            inked.setDevicePixelRatio(dRatio);
            painter.drawImage(ptSchematic, inked);
        }
    }

    if (PaintRegion().intersects(QRect(ptLogo, m_sizeLogo))) {
        QImage image = pictures::DrawBitmap(IDB_LOGO, dPictureScale);
        image.setDevicePixelRatio(dRatio);
        QPixmap logo = QPixmap::fromImage(image);
        if (!logo.isNull()) {
            logo.setMask(logo.createMaskFromColor(kLogoKeyColour, Qt::MaskInColor));
            painter.drawPixmap(ptLogo, logo);
        }
    }
}
