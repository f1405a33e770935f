#include "ui/circuit_dlg.h"

#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/dialog_builder.h"
#include "ui/frame_static.h"
#include "ui/pictures.h"
#include "ui/readout_format.h"
#include "ui/slider_scale.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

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

    const QString szOne = FormatReadout(1.0);
    m_edtR->setText(szOne);
    m_edtL->setText(szOne);
    m_edtC->setText(szOne);

    const QRect rcPlot = m_stcPlotFrame->geometry().adjusted(kPlotInset, kPlotInset, -kPlotInset, -kPlotInset);
    m_plot.Create(this, rcPlot.width(), rcPlot.height(), 1.0, 1.0, 1.0);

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

QLabel* CCircuitDlg::Swatch(int nId) const
{
    return qobject_cast<QLabel*>(GetDlgItem(nId));
}

void CCircuitDlg::ShowSourceLegend(int nVinBitmap, int nIinBitmap)
{
    dialog_builder::SetStaticImage(*Swatch(IDC_SWATCH_VIN), pictures::LoadBitmap(nVinBitmap));
    dialog_builder::SetStaticImage(*Swatch(IDC_SWATCH_IIN), pictures::LoadBitmap(nIinBitmap));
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

void CCircuitDlg::RefreshPlot()
{
    repaint(m_stcPlotFrame->geometry());
}

void CCircuitDlg::OnPaint()
{
    QPainter painter(this);
    const QRect rcPlot = m_stcPlotFrame->geometry().adjusted(kPlotInset, kPlotInset, -kPlotInset, -kPlotInset);
    const QPoint ptSchematic = GetDlgItem(IDC_SCHEMATIC_POS)->pos();
    const QPoint ptLogo = GetDlgItem(IDC_LOGO_POS)->pos();

    // The engine's pixels, wrapped where they lie; the engine holds none when its layers could
    // not be made. Only the part that both the plot rectangle and the composite cover is drawn.
    const raster::CSurface& composite = m_plot.m_bmComposite;
    if (!composite.IsEmpty()) {
        const QImage image(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                           static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32);
        const QRect rcSource(0, 0, std::min(rcPlot.width(), composite.Width()), std::min(rcPlot.height(), composite.Height()));
        painter.drawImage(rcPlot.topLeft(), image, rcSource);
    }

    // Black lines on white, combined by AND: the white ground leaves the face as it is.
    const QImage schematic = pictures::LoadBitmap(IDB_SCHEMATIC);
    if (!schematic.isNull()) {
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(ptSchematic, schematic.convertToFormat(QImage::Format_RGB32));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    QPixmap logo = QPixmap::fromImage(pictures::LoadBitmap(IDB_LOGO));
    if (!logo.isNull()) {
        logo.setMask(logo.createMaskFromColor(kLogoKeyColour, Qt::MaskInColor));
        painter.drawPixmap(ptLogo, logo);
    }
}
