#include "ui/circuit_dlg.h"

#include "engine/slider_scale.h"
#include "model/listener_texts.h"
#include "model/plot_geometry.h"
#include "model/plot_message.h"
#include "model/sliders.h"
#include "model/start_state.h"
#include "model/state_text.h"
#include "model/traces.h"
#include "model/window_menu.h"
#include "model/zoom.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/accessible_names.h"
#include "ui/announcer.h"
#include "ui/frame_static.h"
#include "ui/picture_static.h"
#include "ui/pictures.h"
#include "ui/plot_copy.h"
#include "ui/plot_view.h"
#include "ui/qt_text.h"
#include "ui/readout_format.h"
#include "ui/screen_change.h"
#include "ui/window_zoom.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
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

// What the plot's place says, and listeners hear of the plot, while the engine has no layers.
[[nodiscard]] QString CannotDrawText()
{
    return ToQString(model::CannotDrawPlot("this computer")) +
           QStringLiteral(" Please close other programs and start Sinora again.");
}

// A readout whose text stays the same is left alone, so that listeners hear of each change once.
void SetReadout(QLineEdit& edit, const QString& szText)
{
    if (edit.text() != szText)
        edit.setText(szText);
}

[[nodiscard]] model::PlotResolution ResolutionOf(const QRect& rcPlot, qreal dRatio)
{
    return model::ResolutionOf(rcPlot.width(), rcPlot.height(), dRatio);
}

// The trace whose check box has the id; none for another id.
[[nodiscard]] const model::TraceInfo* TraceOfBox(int nId)
{
    const auto it = std::find_if(model::kTraces.begin(), model::kTraces.end(),
                                 [nId](const model::TraceInfo& trace) { return trace.nShowId == nId; });
    return it != model::kTraces.end() ? &*it : nullptr;
}

[[nodiscard]] const model::ScaleInfo* ScaleOfButton(int nId)
{
    const auto it = std::find_if(model::kScales.begin(), model::kScales.end(),
                                 [nId](const model::ScaleInfo& scale) { return scale.nButtonId == nId; });
    return it != model::kScales.end() ? &*it : nullptr;
}

// The engine's setter of each component.
[[nodiscard]] void (CWaveformPlot::*SetterOf(model::Component eComponent))(double)
{
    switch (eComponent) {
    case model::Component::R: return &CWaveformPlot::SetR;
    case model::Component::L: return &CWaveformPlot::SetL;
    case model::Component::C: return &CWaveformPlot::SetC;
    }
    return &CWaveformPlot::SetR;
}

} // namespace

const std::array<CCircuitDlg::CommandEntry, 5> CCircuitDlg::s_messageMap{{
    {IDC_CONSTANT_I, &CCircuitDlg::OnConstantI},
    {IDC_CONSTANT_V, &CCircuitDlg::OnConstantV},
    {IDC_SCALE_X1, &CCircuitDlg::OnScaleX1},
    {IDC_SCALE_X10, &CCircuitDlg::OnScaleX10},
    {IDC_ABOUT, &CCircuitDlg::OnAbout},
}};

CCircuitDlg::CCircuitDlg(const model::WindowState& stStart, QWidget* pParent)
    : CTemplateDialog(res::MainDialogTemplate(), pParent), m_stStart(stStart), m_hIcon(pictures::LoadIcon(IDR_MAINFRAME))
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
    AddMenuEntries();

    // One icon serves as the big and the small window icon: it holds both sizes.
    setWindowIcon(m_hIcon);
    // OnPaint fills the face itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    NameControls();
    SetUpSliders();
    CreatePlotView();
    std::array<double, model::kSliders.size()> adValues{};
    for (std::size_t i = 0; i < model::kSliders.size(); ++i)
        adValues[static_cast<std::size_t>(model::kSliders[i].eComponent)] = slider_scale::ValueOf(m_stStart.anPositions[i]);
    CreatePlot(adValues[0], adValues[1], adValues[2]);
    ShowStartState();
    return TRUE;
}

void CCircuitDlg::AddMenuEntries()
{
    QMenu* pSysMenu = GetSystemMenu();
    if (pSysMenu == nullptr)
        return;
    const std::string_view szAboutMenu = res::LoadString(IDS_ABOUTBOX);
    if (!szAboutMenu.empty()) {
        pSysMenu->addSeparator();
        pSysMenu->addAction(ToQString(szAboutMenu))->setData(IDM_ABOUTBOX);
    }
    // First, as the entry most often wanted from a right click on the plot.
    QAction* pFirst = pSysMenu->actions().value(0);
    auto* pCopy = new QAction(ToQString(model::kCopyPlotEntry), pSysMenu);
    pCopy->setData(IDM_COPYPLOT);
    // Shown in the menu; the dialog's keyPressEvent does the work.
    pCopy->setShortcut(QKeySequence::Copy);
    pCopy->setShortcutContext(Qt::WidgetShortcut);
    pSysMenu->insertAction(pFirst, pCopy);
    auto* pCopyLink = new QAction(ToQString(model::kCopyLinkEntry), pSysMenu);
    pCopyLink->setData(IDM_COPYLINK);
    pSysMenu->insertAction(pFirst, pCopyLink);
    pSysMenu->insertSeparator(pFirst);
    // The shortcuts are shown in the menu; the dialog's keyPressEvent does the work.
    struct ZoomEntry {
        std::string_view szText;
        int nId;
        QKeySequence shortcut;
    };
    const std::array<ZoomEntry, 3> aEntries = {{
        {model::kZoomInEntry, IDM_ZOOMIN, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {model::kZoomOutEntry, IDM_ZOOMOUT, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {model::kActualSizeEntry, IDM_ACTUALSIZE, QKeySequence(Qt::CTRL | Qt::Key_0)},
    }};
    std::array<QAction*, 3> apZoom{};
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        apZoom[i] = new QAction(ToQString(aEntries[i].szText), pSysMenu);
        apZoom[i]->setData(aEntries[i].nId);
        apZoom[i]->setShortcut(aEntries[i].shortcut);
        apZoom[i]->setShortcutContext(Qt::WidgetShortcut);
        pSysMenu->insertAction(pFirst, apZoom[i]);
    }
    pSysMenu->insertSeparator(pFirst);
    // An entry that would not change the zoom is shown unavailable.
    connect(pSysMenu, &QMenu::aboutToShow, this, [apZoom] {
        const double dZoom = window_zoom::Current();
        apZoom[0]->setEnabled(model::ZoomIn(dZoom) != dZoom);
        apZoom[1]->setEnabled(model::ZoomOut(dZoom) != dZoom);
        apZoom[2]->setEnabled(dZoom != model::kZoomSteps.front());
    });
}


void CCircuitDlg::NameControls()
{
    for (const accessible_names::ControlName& name : accessible_names::kMainDialog) {
        if (QWidget* pControl = GetDlgItem(name.nId))
            pControl->setAccessibleName(ToQString(name.szName));
    }
    // The swatches show the template's pictures, the legend of the start's source mode, until the
    // mode changes.
    for (const model::TraceInfo& trace : model::kTraces) {
        if (QWidget* pBox = GetDlgItem(trace.nShowId))
            pBox->setAccessibleName(ToQString(trace.szName));
        if (QWidget* pSwatch = GetDlgItem(trace.nSwatchId))
            pSwatch->setAccessibleName(QString::fromStdString(model::SwatchName(trace, m_stStart.bConstantV)));
    }
}

void CCircuitDlg::SetUpSliders()
{
    for (const model::SliderInfo& slider : model::kSliders) {
        CTickSlider* pSlider = Slider(slider);
        pSlider->SetRangeMin(model::kMinPosition);
        pSlider->SetRangeMax(model::kMaxPosition);
        pSlider->setSingleStep(model::kLineStep);
        pSlider->setPageStep(model::kPageStep);
    }
    for (const int nTic : slider_scale::TickPositions()) {
        for (const model::SliderInfo& slider : model::kSliders)
            Slider(slider)->SetTic(nTic);
    }
    for (std::size_t i = 0; i < model::kSliders.size(); ++i)
        Slider(model::kSliders[i])->SetPos(m_stStart.anPositions[i]);
    // A listener hears a slider's value as its readout shows it.
    for (const model::SliderInfo& slider : model::kSliders)
        Slider(slider)->SetValueText([](int nPosition) { return QString::fromStdString(model::ValueText(nPosition)); });
    for (std::size_t i = 0; i < model::kSliders.size(); ++i)
        Readout(model::kSliders[i])->setText(QString::fromStdString(model::ValueText(m_stStart.anPositions[i])));
}

void CCircuitDlg::CreatePlotView()
{
    // Over the plot frame, above it in the stacking order, so that it gets the mouse there.
    m_pPlotView = new CPlotView(this);
    m_pPlotView->setGeometry(PlotRect());
    m_pPlotView->setAccessibleName(ToQString(model::PlotName()));
    connect(m_pPlotView, &CPlotView::MouseMoved, this, &CCircuitDlg::OnPlotMouseMoved);
    connect(m_pPlotView, &CPlotView::MouseLeft, this, &CCircuitDlg::OnPlotMouseLeft);
    m_pAnnouncer = new CAnnouncer(this);
    m_bListened = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

// The engine starts in the start's source mode; the traces, the source and the scale are set as a
// user would.
void CCircuitDlg::ShowStartState()
{
    for (std::size_t i = 0; i < model::kTraces.size(); ++i)
        CheckDlgButton(model::kTraces[i].nShowId, m_stStart.abShown[i] ? BST_CHECKED : BST_UNCHECKED);
    for (std::size_t i = 0; i < model::kTraces.size(); ++i)
        m_plot.ShowTrace(model::kTraces[i].eTrace, m_stStart.abShown[i] ? TRUE : FALSE);

    CheckDlgButton(model::kConstantVId, m_stStart.bConstantV ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(model::kConstantIId, m_stStart.bConstantV ? BST_UNCHECKED : BST_CHECKED);
    if (m_stStart.bConstantV != model::kStartConstantV)
        (this->*(m_stStart.bConstantV ? &CCircuitDlg::OnConstantV : &CCircuitDlg::OnConstantI))();
    const model::ScaleInfo& scale = model::kScales.at(m_stStart.nScale);
    CheckDlgButton(scale.nButtonId, BST_CHECKED);

    m_plot.SetFullScale(scale.dFullScale);
}

model::WindowState CCircuitDlg::ShownState() const
{
    model::WindowState state{};
    for (std::size_t i = 0; i < model::kSliders.size(); ++i)
        state.anPositions[i] = Slider(model::kSliders[i])->GetPos();
    state.bConstantV = IsDlgButtonChecked(model::kConstantVId) == static_cast<unsigned>(BST_CHECKED);
    for (std::size_t i = 0; i < model::kTraces.size(); ++i)
        state.abShown[i] = IsDlgButtonChecked(model::kTraces[i].nShowId) == static_cast<unsigned>(BST_CHECKED);
    for (std::size_t i = 0; i < model::kScales.size(); ++i)
        if (IsDlgButtonChecked(model::kScales[i].nButtonId) == static_cast<unsigned>(BST_CHECKED))
            state.nScale = i;
    return state;
}

CTickSlider* CCircuitDlg::Slider(const model::SliderInfo& slider) const
{
    switch (slider.eComponent) {
    case model::Component::R: return m_sldR;
    case model::Component::L: return m_sldL;
    case model::Component::C: return m_sldC;
    }
    return nullptr;
}

QLineEdit* CCircuitDlg::Readout(const model::SliderInfo& slider) const
{
    switch (slider.eComponent) {
    case model::Component::R: return m_edtR;
    case model::Component::L: return m_edtL;
    case model::Component::C: return m_edtC;
    }
    return nullptr;
}

void CCircuitDlg::OnCommand(int nId)
{
    const auto it = std::find_if(s_messageMap.begin(), s_messageMap.end(),
                                 [nId](const CommandEntry& entry) { return entry.nId == nId; });
    if (it != s_messageMap.end())
        (this->*(it->pHandler))();
    else if (TraceOfBox(nId) != nullptr)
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
    const auto it = std::find_if(model::kSliders.begin(), model::kSliders.end(),
                                 [this, pSlider](const model::SliderInfo& slider) { return Slider(slider) == pSlider; });
    if (it != model::kSliders.end()) {
        const int nPosition = pSlider->GetPos();
        SetReadout(*Readout(*it), QString::fromStdString(model::ValueText(nPosition)));
        (m_plot.*SetterOf(it->eComponent))(slider_scale::ValueOf(nPosition));
        // The slider says its own new value; Z and the phase are told once after it.
        // The release of the key or button that moved it changes nothing.
        if (m_bListened && eCode != ScrollCode::EndTrack)
            m_pAnnouncer->Announce(ToQString(model::ResultsSentence(m_plot.Z(), m_plot.Phase())));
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

void CCircuitDlg::ShowLegend(bool bConstantV)
{
    for (const model::TraceInfo& trace : model::kTraces) {
        if (!model::FollowsSource(trace))
            continue;
        if (CPictureStatic* pSwatch = Swatch(trace.nSwatchId)) {
            pSwatch->SetBitmap(model::InfoOf(model::ColourOf(trace, bConstantV)).nSwatchPicture);
            pSwatch->setAccessibleName(QString::fromStdString(model::SwatchName(trace, bConstantV)));
        }
        if (QWidget* pBox = GetDlgItem(trace.nShowId))
            pBox->update();
    }
}

void CCircuitDlg::OnConstantV()
{
    ShowLegend(true);
    m_plot.SetConstantV(TRUE);
}

void CCircuitDlg::OnConstantI()
{
    ShowLegend(false);
    m_plot.SetConstantI(TRUE);
}

void CCircuitDlg::OnShowTrace(int nId)
{
    if (const model::TraceInfo* pTrace = TraceOfBox(nId))
        m_plot.ShowTrace(pTrace->eTrace, static_cast<BOOL>(IsDlgButtonChecked(nId)));
}

void CCircuitDlg::OnScaleX1()
{
    m_plot.SetFullScale(ScaleOfButton(IDC_SCALE_X1)->dFullScale);
}

void CCircuitDlg::OnScaleX10()
{
    m_plot.SetFullScale(ScaleOfButton(IDC_SCALE_X10)->dFullScale);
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
    else if (nId == static_cast<unsigned>(IDM_COPYLINK))
        OnCopyLink();
    else if (nId == static_cast<unsigned>(IDM_ZOOMIN))
        OnZoom(model::ZoomIn(window_zoom::Current()));
    else if (nId == static_cast<unsigned>(IDM_ZOOMOUT))
        OnZoom(model::ZoomOut(window_zoom::Current()));
    else if (nId == static_cast<unsigned>(IDM_ACTUALSIZE))
        OnZoom(model::kZoomSteps.front());
    else
        CTemplateDialog::OnSysCommand(nId);
}

QRect CCircuitDlg::PlotRect() const
{
    constexpr int nInset = model::kPlotInset;
    return m_stcPlotFrame->geometry().adjusted(nInset, nInset, -nInset, -nInset);
}

void CCircuitDlg::CreatePlot(double dR, double dL, double dC)
{
    const model::PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
    m_plot.Create(this, resolution.nWidth, resolution.nHeight, dR, dL, dC, resolution.nPenScale);
    // Made or not, listeners hear what the plot's place now shows.
    if (m_bListened)
        DescribeResults();
}

void CCircuitDlg::OnScreenChange()
{
    MakeFacePictures();
    const model::PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
    if (resolution == model::PlotResolution{m_plot.Width(), m_plot.Height(), m_plot.PenScale()})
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
    m_pPlotView->SetDescription(CanShowPlot() ? QString::fromStdString(model::DescribePlot(m_plot)) : CannotDrawText());
    for (const model::SliderInfo& slider : model::kSliders) {
        CTickSlider* pSlider = Slider(slider);
        const QString szDescription = QString::fromStdString(model::DescribeSlider(slider, pSlider->GetPos(), m_plot));
        if (szDescription != pSlider->accessibleDescription())
            pSlider->setAccessibleDescription(szDescription);
    }
}

void CCircuitDlg::OnCopyPlot()
{
    plot_copy::CopyToClipboard(m_plot);
}

void CCircuitDlg::OnCopyLink()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(model::WriteStateText(ShownState())));
}

void CCircuitDlg::OnZoom(double dZoom)
{
    window_zoom::Set(dZoom);
}

// Ctrl with +, with = (the plus key's own face on many keyboards) or with the keypad's +; Shift,
// which some keyboards need for +, makes no difference.
[[nodiscard]] static bool IsZoomInKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::ControlModifier && (event.key() == Qt::Key_Plus || event.key() == Qt::Key_Equal);
}

[[nodiscard]] static bool IsZoomKey(const QKeyEvent& event, Qt::Key eKey)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && event.key() == eKey;
}

void CCircuitDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Copy))
        OnCopyPlot();
    else if (IsZoomInKey(*pEvent))
        OnSysCommand(IDM_ZOOMIN);
    else if (IsZoomKey(*pEvent, Qt::Key_Minus))
        OnSysCommand(IDM_ZOOMOUT);
    else if (IsZoomKey(*pEvent, Qt::Key_0))
        OnSysCommand(IDM_ACTUALSIZE);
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
    const model::PlotResolution resolution = ResolutionOf(PlotRect(), devicePixelRatio());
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

bool CCircuitDlg::CanShowPlot() const
{
    return !m_plot.Composite().IsEmpty();
}

void CCircuitDlg::PaintPlot(QPainter& painter, const QRect& rcComposite) const
{
    if (!CanShowPlot()) {
        PaintCannotDraw(painter);
        return;
    }
    // The engine's pixels, wrapped where they lie.
    if (rcComposite.isEmpty())
        return;
    const raster::CSurface& composite = m_plot.Composite();
    QImage image(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                 static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    painter.drawImage(PlotRect().topLeft(), image, rcComposite);
}

void CCircuitDlg::PaintCannotDraw(QPainter& painter) const
{
    // On the face, which PaintFace left under the whole plot rectangle, in the text's colour, kept
    // clear of the frame by a margin of the average character's width.
    const int nMargin = fontMetrics().averageCharWidth();
    const QRect rcText = PlotRect().adjusted(nMargin, nMargin, -nMargin, -nMargin);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rcText, Qt::AlignCenter | Qt::TextWordWrap, CannotDrawText());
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
