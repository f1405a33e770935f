#include "ui/circuit_dlg.h"

#include "engine/slider_scale.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/accessible_names.h"
#include "ui/announcer.h"
#include "ui/frame_static.h"
#include "ui/picture_static.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/plot_copy.h"
#include "ui/plot_description.h"
#include "ui/plot_view.h"
#include "ui/readout_format.h"
#include "ui/screen_change.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// The plot is drawn this many pixels inside the plot frame's outer rectangle, leaving the frame's
// sunken edge and frame line visible.
constexpr int kPlotInset = 3;

constexpr double kFullScaleX1 = 1.5;
constexpr double kFullScaleX10 = 15.0;

// A readout whose text stays the same is left alone, so that listeners hear of each change once.
void SetReadout(QLineEdit& edit, const QString& szText)
{
    if (edit.text() != szText)
        edit.setText(szText);
}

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

// The five trace check boxes and the engine's setter that each one's state goes to.
struct ShowEntry {
    int nId;
    void (CWaveformPlot::*pShow)(BOOL);
};
constexpr std::array<ShowEntry, 5> kShowButtons{{
    {IDC_SHOW_VIN, &CWaveformPlot::ShowVin},
    {IDC_SHOW_IIN, &CWaveformPlot::ShowIin},
    {IDC_SHOW_VR, &CWaveformPlot::ShowVR},
    {IDC_SHOW_VL, &CWaveformPlot::ShowVL},
    {IDC_SHOW_VC, &CWaveformPlot::ShowVC},
}};

[[nodiscard]] const ShowEntry* ShowButton(int nId)
{
    const auto it = std::find_if(kShowButtons.begin(), kShowButtons.end(),
                                 [nId](const ShowEntry& entry) { return entry.nId == nId; });
    return it != kShowButtons.end() ? &*it : nullptr;
}

} // namespace

const std::array<CCircuitDlg::CommandEntry, 5> CCircuitDlg::s_messageMap{{
    {IDC_CONSTANT_I, &CCircuitDlg::OnConstantI},
    {IDC_CONSTANT_V, &CCircuitDlg::OnConstantV},
    {IDC_SCALE_X1, &CCircuitDlg::OnScaleX1},
    {IDC_SCALE_X10, &CCircuitDlg::OnScaleX10},
    {IDC_ABOUT, &CCircuitDlg::OnAbout},
}};

CCircuitDlg::CCircuitDlg(QWidget* pParent)
    : CTemplateDialog(res::MainDialogTemplate(), pParent), m_hIcon(pictures::LoadIcon(IDR_MAINFRAME))
{
}

CCircuitDlg::~CCircuitDlg()
{
    QAccessible::removeActivationObserver(this);
}

void CCircuitDlg::accessibilityActiveChanged(bool bActive)
{
    m_bListened = bActive;
    if (m_bListened && m_pPlotView != nullptr)
        DescribeResults();
}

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
            pSysMenu->addAction(ToQString(szAboutMenu))->setData(IDM_ABOUTBOX);
        }
        // First, as the entry most often wanted from a right click on the plot.
        QAction* pFirst = pSysMenu->actions().value(0);
        auto* pCopy = new QAction(QStringLiteral("Copy &Plot"), pSysMenu);
        pCopy->setData(IDM_COPYPLOT);
        // Shown in the menu; the dialog's keyPressEvent does the work.
        pCopy->setShortcut(QKeySequence::Copy);
        pCopy->setShortcutContext(Qt::WidgetShortcut);
        pSysMenu->insertAction(pFirst, pCopy);
        pSysMenu->insertSeparator(pFirst);
    }

    // One icon serves as the big and the small window icon: it holds both sizes.
    setWindowIcon(m_hIcon);
    // OnPaint fills the face itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (const accessible_names::ControlName& name : accessible_names::kMainDialog) {
        if (QWidget* pControl = GetDlgItem(name.nId))
            pControl->setAccessibleName(ToQString(name.szName));
    }
    // The swatches show the template's pictures until the source mode changes.
    for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
        QWidget* pControl = GetDlgItem(control.nId);
        if (const QString szName = accessible_names::SwatchName(control.nId, control.nImage); pControl && !szName.isEmpty())
            pControl->setAccessibleName(szName);
    }

    const std::array<CTickSlider*, 3> sliders = {m_sldR, m_sldL, m_sldC};
    for (CTickSlider* pSlider : sliders) {
        pSlider->SetRangeMin(slider_scale::kMinPosition);
        pSlider->SetRangeMax(slider_scale::kMaxPosition);
    }
    for (const int nTic : slider_scale::TickPositions()) {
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

    // Over the plot frame, above it in the stacking order, so that it gets the mouse there.
    m_pPlotView = new CPlotView(this);
    m_pPlotView->setGeometry(PlotRect());
    m_pPlotView->setAccessibleName(plot_description::PlotName());
    connect(m_pPlotView, &CPlotView::MouseMoved, this, &CCircuitDlg::OnPlotMouseMoved);
    connect(m_pPlotView, &CPlotView::MouseLeft, this, &CCircuitDlg::OnPlotMouseLeft);
    m_pAnnouncer = new CAnnouncer(this);
    m_bListened = QAccessible::isActive();
    QAccessible::installActivationObserver(this);

    CreatePlot(1.0, 1.0, 1.0);

    for (const ShowEntry& button : kShowButtons)
        CheckDlgButton(button.nId, BST_CHECKED);
    for (const ShowEntry& button : kShowButtons)
        (m_plot.*(button.pShow))(TRUE);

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
    else if (ShowButton(nId) != nullptr)
        OnShowTrace(nId);
    else {
        CTemplateDialog::OnCommand(nId);
        return;
    }
    // A button that changed the plot says its own new state; the plot is told once after it.
    if (m_bListened && nId != IDC_ABOUT)
        m_pAnnouncer->Announce(m_pPlotView->accessibleDescription());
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
        SetReadout(*it->pReadout, FormatReadout(dValue));
        (m_plot.*(it->pSetter))(dValue);
        // The slider says its own new value; Z and the phase are told once after it.
        // The release of the key or button that moved it changes nothing.
        if (m_bListened && eCode != ScrollCode::EndTrack)
            m_pAnnouncer->Announce(plot_description::DescribeImpedance(m_plot));
    }
    CTemplateDialog::OnHScroll(eCode, nPos, pSlider);
}

void CCircuitDlg::ShowImpedance(double dZ, double dPhase)
{
    SetReadout(*m_edtZ, FormatReadout(dZ));
    SetReadout(*m_edtPhase, FormatReadout(readout::DegreesOf(dPhase)));
}

CPictureStatic* CCircuitDlg::Swatch(int nId) const
{
    return qobject_cast<CPictureStatic*>(GetDlgItem(nId));
}

void CCircuitDlg::ShowSwatch(int nSwatchId, int nBitmapId)
{
    CPictureStatic* pSwatch = Swatch(nSwatchId);
    if (pSwatch == nullptr)
        return;
    pSwatch->SetBitmap(nBitmapId);
    pSwatch->setAccessibleName(accessible_names::SwatchName(nSwatchId, nBitmapId));
}

void CCircuitDlg::ShowSourceLegend(int nVinBitmap, int nIinBitmap)
{
    ShowSwatch(IDC_SWATCH_VIN, nVinBitmap);
    ShowSwatch(IDC_SWATCH_IIN, nIinBitmap);
    for (const int nId : {IDC_SHOW_VIN, IDC_SHOW_IIN}) {
        if (QWidget* pBox = GetDlgItem(nId))
            pBox->update();
    }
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

void CCircuitDlg::OnShowTrace(int nId)
{
    if (const ShowEntry* pButton = ShowButton(nId))
        (m_plot.*(pButton->pShow))(static_cast<BOOL>(IsDlgButtonChecked(nId)));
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
    else if (nId == static_cast<unsigned>(IDM_COPYPLOT))
        OnCopyPlot();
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

void CCircuitDlg::OnScreenChange()
{
    MakeFacePictures();
    const PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
    if (resolution == PlotResolution{m_plot.Width(), m_plot.Height(), m_plot.PenScale()})
        return;
    m_plot.DeleteLayers();
    CreatePlot(m_plot.R(), m_plot.L(), m_plot.C());
    update(PlotRect());
}

bool CCircuitDlg::event(QEvent* pEvent)
{
    if ((IsScreenChange(*pEvent) || pEvent->type() == QEvent::Show) && IsCreated())
        OnScreenChange();
    else if (pEvent->type() == QEvent::PaletteChange && IsCreated())
        MakeFacePictures();
    return CTemplateDialog::event(pEvent);
}

void CCircuitDlg::MakeFacePictures()
{
    const qreal dRatio = devicePixelRatio();
    const qreal dPictureScale = dRatio * res::PictureScale(BaseUnits());
    // The schematic's lines take the palette's text colour, so that they stand out from the face
    // as text does, light or dark.
    m_imgSchematic = pictures::DrawForFace(IDB_SCHEMATIC, dPictureScale, palette().color(QPalette::WindowText));
    m_imgLogo = pictures::DrawForFace(IDB_LOGO, dPictureScale, QColor());
    m_imgSchematic.setDevicePixelRatio(dRatio);
    m_imgLogo.setDevicePixelRatio(dRatio);
}

void CCircuitDlg::RefreshPlot()
{
    // The inside of the frame: its edge never changes, and its thin strips cost as much to paint
    // again as the whole plot.
    repaint(PlotRect());
    if (m_bListened)
        DescribeResults();
}

void CCircuitDlg::DescribeResults()
{
    m_pPlotView->SetDescription(plot_description::DescribePlot(m_plot));
    struct SliderUnit {
        CTickSlider* pSlider;
        std::string_view szUnitWord;
    };
    for (const SliderUnit& slider : {SliderUnit{m_sldR, "ohms"}, SliderUnit{m_sldL, "microhenries"},
                                     SliderUnit{m_sldC, "microfarads"}}) {
        const QString szDescription =
            plot_description::DescribeSlider(slider_scale::ValueOf(slider.pSlider->GetPos()), slider.szUnitWord, m_plot);
        if (szDescription != slider.pSlider->accessibleDescription())
            slider.pSlider->setAccessibleDescription(szDescription);
    }
}

void CCircuitDlg::OnCopyPlot()
{
    plot_copy::CopyToClipboard(m_plot);
}

void CCircuitDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Copy))
        OnCopyPlot();
    else
        CTemplateDialog::keyPressEvent(pEvent);
}

void CCircuitDlg::OnPlotMouseMoved(QPointF ptAt)
{
    if (m_plotCursor.SetColumn(CPlotCursor::ColumnAt(m_plot, ptAt, devicePixelRatio(), PlotRect().height())))
        update(PlotRect());
}

void CCircuitDlg::OnPlotMouseLeft()
{
    if (m_plotCursor.SetColumn(std::nullopt))
        update(PlotRect());
}

void CCircuitDlg::OnPaint()
{
    QPainter painter(this);
    const QRect rcComposite = CompositeShown();
    PaintFace(painter, rcComposite);
    PaintPlot(painter, rcComposite);
    m_plotCursor.Paint(painter, PlotRect(), devicePixelRatio(), m_plot, font());
    // The schematic and the logo are drawn for each paint that reaches them; a repaint of the plot
    // alone, as after every slider notification, does not.
    PaintOnFace(painter, IDC_SCHEMATIC_POS, m_imgSchematic);
    PaintOnFace(painter, IDC_LOGO_POS, m_imgLogo);
}

QRect CCircuitDlg::CompositeShown() const
{
    // One composite pixel to each device pixel of the plot rectangle; the engine holds none when
    // its layers could not be made.
    const PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
    const raster::CSurface& composite = m_plot.Composite();
    return {0, 0, std::min(resolution.nWidth, composite.Width()), std::min(resolution.nHeight, composite.Height())};
}

void CCircuitDlg::PaintFace(QPainter& painter, const QRect& rcComposite) const
{
    // The dialog paints its own face, as Qt would, but not under the whole pixels that the plot
    // then covers: on the repaint after a change, that is all of the repainted rectangle.
    const qreal dRatio = devicePixelRatio();
    const QRect rcPlotCovers(PlotRect().topLeft(), QSize(static_cast<int>(std::floor(rcComposite.width() / dRatio)),
                                                         static_cast<int>(std::floor(rcComposite.height() / dRatio))));
    const QRegion rgnFace = PaintRegion() - rcPlotCovers;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rc : rgnFace)
        painter.fillRect(rc, palette().brush(QPalette::Window));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CCircuitDlg::PaintPlot(QPainter& painter, const QRect& rcComposite) const
{
    // The engine's pixels, wrapped where they lie.
    if (rcComposite.isEmpty())
        return;
    const raster::CSurface& composite = m_plot.Composite();
    QImage image(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                 static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    painter.drawImage(PlotRect().topLeft(), image, rcComposite);
}

void CCircuitDlg::PaintOnFace(QPainter& painter, int nAnchorId, const QImage& image) const
{
    const QWidget* pAnchor = GetDlgItem(nAnchorId);
    if (pAnchor == nullptr || image.isNull())
        return;
    const QRect rcPicture = QRectF(pAnchor->pos(), image.deviceIndependentSize()).toAlignedRect();
    if (PaintRegion().intersects(rcPicture))
        painter.drawImage(pAnchor->pos(), image);
}
