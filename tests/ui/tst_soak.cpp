// A long run of the main dialog under seeded random user actions: slider keys, drags, clicks and
// wheel turns, clicks and keys on every button, the source mode flipped, the About box opened from
// its button and from the window menu and closed in every way, the mouse over the plot, Copy Plot
// by its key and from the window menu. After every action the window must show exactly what the
// engine holds, and it must hold no more than it did before.
//
// The test run makes 20,000 actions on the offscreen platform. scripts/soak.sh runs the same
// session far longer on a real X server (Xvfb, the xcb platform), with SINORA_SOAK_ACTIONS and
// SINORA_SOAK_SEED; every thousand actions it also compares the plot as the X server holds it with
// the engine's composite, and prints the process's resident memory.

// Declares QPixmapCache::totalUsed(), which Qt exports for the tests of its cache.
#define Q_TEST_QPIXMAPCACHE

#include "engine/waveform_plot.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/circuit_dlg.h"
#include "ui/pictures.h"
#include "ui/plot_copy.h"
#include "ui/plot_cursor.h"
#include "ui/readout_format.h"
#include "engine/slider_scale.h"
#include "ui/tick_slider.h"
#include "recording_owner.h"
#include "window_test_support.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's interface, which GCC's runtime has without a header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// The draws are the same with every compiler and standard library: std::mt19937's sequence is
// fixed by the C++ standard, and the test draws from it with its own arithmetic, not with the
// library's distributions, whose results are not.
constexpr std::uint32_t kSeed = 20'060'006;
constexpr int kActionCount = 20'000;
// Every so many actions the screen's pixels and the resident memory are read.
constexpr int kCheckpointActions = 1'000;
// The heap is measured after this many actions and again at the end. By then the caches that Qt
// fills as the actions go (the style's pictures of each state of each control, glyphs) are full.
constexpr int kWarmUpActions = 8'000;
// What the resident memory may grow by after the warm-up: the heap's allowance and what the C
// library's arenas may hold back of it in pages, the X server's shared images, the stacks and
// caches that Qt touches now and then. A leak of a swatch picture at each switch of the source
// mode comes to megabytes within the first ten thousand actions after the warm-up.
constexpr std::size_t kResidentSlack = 4 * 1024 * 1024;
// What the heap may grow by after the warm-up: a fixed slack for what is in flight when it is
// measured, and kWindowMenuBytes for each showing of the window menu. The offscreen platform keeps
// an entry for every window it has shown, for as long as the window's backing store lives, and
// the menu is given a new window each time it opens (some 20 to 40 bytes each). A leak of a swatch
// picture (26 x 26 pixels, 2.7 KB) at each switch of the source mode, of anything the About box
// holds at each showing, or of 16 bytes at each action exceeds the allowance several times over:
// after the warm-up the run makes 12,000 actions, among them some 870 switches and 720 About boxes.
constexpr std::size_t kHeapSlack = 64 * 1024;
constexpr std::size_t kWindowMenuBytes = 48;

// Where the plot lies at the base units 6 x 13.
constexpr double kDegreesPerRadian = 57.295779513;
constexpr double kFullScaleX1 = 1.5;
constexpr double kFullScaleX10 = 15.0;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

struct Component {
    int nSlider;
    int nReadout;
    double (CWaveformPlot::*pValue)() const;
    char cName;
};
constexpr std::array<Component, 3> kComponents{{
    {IDC_SLIDER_R, IDC_EDIT_R, &CWaveformPlot::R, 'R'},
    {IDC_SLIDER_L, IDC_EDIT_L, &CWaveformPlot::L, 'L'},
    {IDC_SLIDER_C, IDC_EDIT_C, &CWaveformPlot::C, 'C'},
}};

struct Trace {
    int nBox;
    waveform::Trace eTrace;
    const char* szName;
};
constexpr std::array<Trace, 5> kTraces{{
    {IDC_SHOW_VIN, waveform::Trace::Vin, "V (in)"},
    {IDC_SHOW_IIN, waveform::Trace::Iin, "I (in)"},
    {IDC_SHOW_VR, waveform::Trace::VR, "V(R)"},
    {IDC_SHOW_VL, waveform::Trace::VL, "V(L)"},
    {IDC_SHOW_VC, waveform::Trace::VC, "V(C)"},
}};

constexpr std::array<int, 5> kSwatches = {IDC_SWATCH_VIN, IDC_SWATCH_IIN, IDC_SWATCH_VR, IDC_SWATCH_VL, IDC_SWATCH_VC};
constexpr std::array<int, 4> kRadios = {IDC_CONSTANT_V, IDC_CONSTANT_I, IDC_SCALE_X1, IDC_SCALE_X10};
// The buttons on which the arrow keys move the focus round their control group. Close is one of
// them; it never gets Space or Enter here, as either would end the dialog.
constexpr std::array<int, 11> kArrowButtons = {IDC_SHOW_VIN,   IDC_SHOW_IIN,   IDC_SHOW_VR,  IDC_SHOW_VL,
                                               IDC_SHOW_VC,    IDC_CONSTANT_V, IDC_CONSTANT_I, IDC_ABOUT,
                                               IDC_SCALE_X1,   IDC_SCALE_X10,  IDCANCEL};
// The controls without a menu of their own, on which the menu key opens the window menu: the
// sliders and the buttons.
constexpr auto kPlainControls = [] {
    std::array<int, kComponents.size() + kArrowButtons.size()> anIds{};
    for (std::size_t i = 0; i < kComponents.size(); ++i)
        anIds[i] = kComponents[i].nSlider;
    std::copy(kArrowButtons.begin(), kArrowButtons.end(), anIds.begin() + kComponents.size());
    return anIds;
}();
// What the descriptions of the actions call the controls.
struct ControlName {
    int nId;
    const char* szName;
};
constexpr std::array<ControlName, 19> kControlNames{{
    {IDC_SLIDER_R, "the R slider"},     {IDC_SLIDER_L, "the L slider"},     {IDC_SLIDER_C, "the C slider"},
    {IDC_SHOW_VIN, "the V (in) box"},   {IDC_SHOW_IIN, "the I (in) box"},   {IDC_SHOW_VR, "the V(R) box"},
    {IDC_SHOW_VL, "the V(L) box"},      {IDC_SHOW_VC, "the V(C) box"},      {IDC_CONSTANT_V, "Constant V"},
    {IDC_CONSTANT_I, "Constant I"},     {IDC_ABOUT, "the About button"},    {IDC_SCALE_X1, "x1"},
    {IDC_SCALE_X10, "x10"},             {IDCANCEL, "Close"},                {IDC_EDIT_R, "the R readout"},
    {IDC_EDIT_L, "the L readout"},      {IDC_EDIT_C, "the C readout"},      {IDC_EDIT_Z, "the Z readout"},
    {IDC_EDIT_PHASE, "the phase readout"},
}};

[[nodiscard]] QLatin1String NameOf(int nId)
{
    const auto it = std::find_if(kControlNames.begin(), kControlNames.end(),
                                 [nId](const ControlName& name) { return name.nId == nId; });
    return QLatin1String(it != kControlNames.end() ? it->szName : "another control");
}

constexpr std::array<int, 5> kReadouts = {IDC_EDIT_R, IDC_EDIT_L, IDC_EDIT_C, IDC_EDIT_Z, IDC_EDIT_PHASE};

struct Key {
    Qt::Key eKey;
    const char* szName;
};
constexpr std::array<Key, 8> kSliderKeys{{
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_PageUp, "Page Up"},
    {Qt::Key_PageDown, "Page Down"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
}};
constexpr std::array<Key, 4> kArrowKeys{{
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
}};
// Keys that would move a slider, press a button or end the dialog, were the dialog not blocked.
constexpr std::array<Key, 5> kBlockedKeys{{
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "Page Up"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Escape, "Escape"},
}};

// Bytes held on the heap now: the sanitizer's allocator keeps a count of its own, which the C
// library's does not see; the C library's counts the blocks in its heaps and those it maps apart.
[[nodiscard]] std::size_t HeapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The process's resident memory (VmRSS) in bytes, 0 where the system does not tell it.
[[nodiscard]] std::size_t ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toULongLong() * 1024;
    }
    return 0;
}

// The count of actions and the seed: the test's own, or those that SINORA_SOAK_ACTIONS and
// SINORA_SOAK_SEED give, to soak for longer or to replay another run.
struct Run {
    int nActions = kActionCount;
    std::uint32_t nSeed = kSeed;
};

[[nodiscard]] Run RunFromEnvironment()
{
    Run run;
    bool bOk = false;
    if (const int nActions = qEnvironmentVariableIntValue("SINORA_SOAK_ACTIONS", &bOk); bOk && nActions > 0)
        run.nActions = nActions;
    if (const uint nSeed = qEnvironmentVariable("SINORA_SOAK_SEED").toUInt(&bOk); bOk)
        run.nSeed = nSeed;
    return run;
}

// While it lives, drops the two notices by which the offscreen platform says that it can neither
// raise a window nor grab the keyboard: it gives one each time a dialog or a menu opens, and the
// run opens thousands, more than Qt Test prints. Every other message goes on to Qt Test.
class CPlatformNoticeFilter {
public:
    CPlatformNoticeFilter() { s_pPrevious = qInstallMessageHandler(&Filter); }
    CPlatformNoticeFilter(const CPlatformNoticeFilter&) = delete;
    CPlatformNoticeFilter& operator=(const CPlatformNoticeFilter&) = delete;
    ~CPlatformNoticeFilter() { qInstallMessageHandler(s_pPrevious); }

private:
    static void Filter(QtMsgType eType, const QMessageLogContext& context, const QString& szMessage)
    {
        if (szMessage == QLatin1String("This plugin does not support raise()") ||
            szMessage == QLatin1String("This plugin does not support grabbing the keyboard"))
            return;
        s_pPrevious(eType, context, szMessage);
    }

    static inline QtMessageHandler s_pPrevious = nullptr;
};

// What the user has set: the sliders' positions and the buttons' states.
struct Settings {
    std::array<int, 3> anPositions{};
    std::array<bool, kTraces.size() + kRadios.size()> abChecked{};
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The main dialog, shown, and a seeded source of random user actions on it. Each action goes to
// the window as a user's would (mouse through the window, keys to the control that has the
// focus), and writes what it did into Action(), down to the positions and keys it chose.
//
// It checks what must hold after every action (VerifyWindow) and after the events that an action
// left have been handled (VerifyNothingLeft); it does not predict the effect of an action, which
// the window's other tests do.
class CSoak {
public:
    explicit CSoak(std::uint32_t nSeed) : m_rng(nSeed)
    {
        m_dlg.Create();
        m_dlg.show();
        // Without a window manager (a bare X server) nothing activates a window but the program.
        m_dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_dlg));
        m_nTopLevels = QApplication::topLevelWidgets().size();
        // The face of the dialog: points where a click reaches no control.
        for (int y = 1; y < m_dlg.height(); y += 7) {
            for (int x = 1; x < m_dlg.width(); x += 7) {
                if (m_dlg.childAt(x, y) == nullptr)
                    m_vecFace.emplace_back(x, y);
            }
        }
        QVERIFY(m_vecFace.size() > 100);
    }

    struct Kind {
        const char* szName;
        int nWeight; // how often it is drawn, against the sum of all weights
        void (CSoak::*pAct)();
    };
    static constexpr std::size_t kKindCount = 19;
    static const std::array<Kind, kKindCount> s_kinds;

    // Makes one action of the kind given, or of a random kind; the text of the first fault it
    // left, or an empty text.
    [[nodiscard]] QString Step(std::optional<std::size_t> nKind = std::nullopt)
    {
        m_szFailure.clear();
        const Kind& kind = nKind ? s_kinds[*nKind] : PickKind();
        ++m_anKindCount[static_cast<std::size_t>(&kind - s_kinds.data())];
        const bool bConstantV = m_dlg.Plot().IsConstantV();
        (this->*kind.pAct)();
        if (m_szFailure.isEmpty())
            m_szFailure = VerifyWindow();
        if (m_szFailure.isEmpty()) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_szFailure = VerifyNothingLeft();
        }
        m_nSourceSwitches += m_dlg.Plot().IsConstantV() != bConstantV ? 1 : 0;
        for (const Component& component : kComponents) {
            const int nPosition = Slider(component)->GetPos();
            m_nAtEnds += nPosition == slider_scale::kMinPosition || nPosition == slider_scale::kMaxPosition ? 1 : 0;
        }
        return m_szFailure;
    }

    [[nodiscard]] const QString& Action() const { return m_szAction; }
    [[nodiscard]] int KindCount(std::size_t nKind) const { return m_anKindCount[nKind]; }
    [[nodiscard]] int SourceSwitches() const { return m_nSourceSwitches; }
    [[nodiscard]] int AboutBoxesShown() const { return m_nAboutShown; }
    [[nodiscard]] int WindowMenusShown() const { return m_nWindowMenusShown; }
    [[nodiscard]] int ReadoutMenusShown() const { return m_nReadoutMenusShown; }
    [[nodiscard]] int SliderEndsSeen() const { return m_nAtEnds; }
    [[nodiscard]] int ActionsAtTheEnds() const { return m_nActionsAtEnds; }

    // Everything the window shows agrees with the engine, and the legend holds its five pictures
    // and no more; the text of the first disagreement, or an empty text.
    [[nodiscard]] QString VerifyWindow() const
    {
        const CWaveformPlot& plot = m_dlg.Plot();
        for (const Component& component : kComponents) {
            const CTickSlider* pSlider = Slider(component);
            const int nPosition = pSlider->GetPos();
            if (nPosition < slider_scale::kMinPosition || nPosition > slider_scale::kMaxPosition)
                return QStringLiteral("the %1 slider stands at %2").arg(component.cName).arg(nPosition);
            if (pSlider->isSliderDown() || pSlider->value() != nPosition)
                return QStringLiteral("the %1 slider is still being dragged").arg(component.cName);
            const double dValue = slider_scale::ValueOf(nPosition);
            const QString szExpected = QString::asprintf("%.1f", dValue);
            if (Text(component.nReadout) != szExpected)
                return QStringLiteral("the %1 readout shows %2, its slider at %3 gives %4")
                    .arg(component.cName).arg(Text(component.nReadout)).arg(nPosition).arg(szExpected);
            if ((plot.*component.pValue)() != dValue)
                return QStringLiteral("the engine holds %1 = %2, its slider at %3 gives %4")
                    .arg(component.cName).arg((plot.*component.pValue)(), 0, 'g', 17).arg(nPosition).arg(dValue, 0, 'g', 17);
        }

        // A new engine given the same R, L and C must come to the same Z and phase, bit for bit.
        CRecordingOwner note;
        CWaveformPlot fresh;
        fresh.Create(&note, 1, 1, plot.R(), plot.L(), plot.C());
        const auto [dZ, dPhase] = note.m_impedances.at(0);
        if (plot.Z() != dZ || plot.Phase() != dPhase)
            return QStringLiteral("the engine holds Z %1 and phase %2, its R, L and C give %3 and %4")
                .arg(plot.Z(), 0, 'g', 17).arg(plot.Phase(), 0, 'g', 17).arg(dZ, 0, 'g', 17).arg(dPhase, 0, 'g', 17);
        if (Text(IDC_EDIT_Z) != FormatReadout(plot.Z()))
            return QStringLiteral("the Z readout shows %1, the engine holds %2").arg(Text(IDC_EDIT_Z)).arg(plot.Z(), 0, 'g', 17);
        if (Text(IDC_EDIT_PHASE) != FormatReadout(plot.Phase() * kDegreesPerRadian))
            return QStringLiteral("the phase readout shows %1, the engine holds %2 rad")
                .arg(Text(IDC_EDIT_PHASE)).arg(plot.Phase(), 0, 'g', 17);

        for (const Trace& trace : kTraces) {
            if (Checked(trace.nBox) != plot.IsShown(trace.eTrace))
                return QStringLiteral("the %1 box is %2, the engine %3 the trace")
                    .arg(trace.szName, Checked(trace.nBox) ? "ticked" : "clear", plot.IsShown(trace.eTrace) ? "shows" : "hides");
        }
        const bool bConstantV = plot.IsConstantV();
        if (Checked(IDC_CONSTANT_V) != bConstantV || Checked(IDC_CONSTANT_I) == bConstantV)
            return QStringLiteral("Constant V is %1, Constant I %2, the engine holds constant %3")
                .arg(Checked(IDC_CONSTANT_V)).arg(Checked(IDC_CONSTANT_I)).arg(bConstantV ? "voltage" : "current");
        const bool bX1 = plot.FullScale() == kFullScaleX1;
        if ((!bX1 && plot.FullScale() != kFullScaleX10) || Checked(IDC_SCALE_X1) != bX1 || Checked(IDC_SCALE_X10) == bX1)
            return QStringLiteral("x1 is %1, x10 %2, the engine's full scale %3")
                .arg(Checked(IDC_SCALE_X1)).arg(Checked(IDC_SCALE_X10)).arg(plot.FullScale());

        if (QString szLegend = VerifyLegend(bConstantV); !szLegend.isEmpty())
            return szLegend;
        if (QString szPlot = VerifyPlotInWindow(); !szPlot.isEmpty())
            return szPlot;
        if (!m_dlg.isVisible())
            return QStringLiteral("the dialog has closed");
        if (CountAboutBoxes() != 0)
            return QStringLiteral("an About box is left");
        return {};
    }

    // Once the events an action left are handled: no window is open but the dialog and those it
    // had at the start.
    [[nodiscard]] QString VerifyNothingLeft() const
    {
        if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
            return QStringLiteral("a menu or a modal dialog is still open");
        if (const qsizetype nTopLevels = QApplication::topLevelWidgets().size(); nTopLevels != m_nTopLevels)
            return QStringLiteral("%1 windows, %2 at the start").arg(nTopLevels).arg(m_nTopLevels);
        return {};
    }

    // The same for the window's pixels as its screen holds them: on a real X server, what the
    // server was given to show.
    [[nodiscard]] QString VerifyPlotOnScreen() const
    {
        const QImage screen = m_dlg.screen()->grabWindow(m_dlg.winId()).toImage();
        if (screen.isNull())
            return QStringLiteral("the screen gave no picture of the window");
        if (QString szDifference = PlotDifference(screen, 1.0, ExpectedPlot(screen.format())); !szDifference.isEmpty())
            return QStringLiteral("on the screen: ") + szDifference;
        return {};
    }

private:
    [[nodiscard]] CTickSlider* Slider(const Component& component) const
    {
        return qobject_cast<CTickSlider*>(m_dlg.GetDlgItem(component.nSlider));
    }
    [[nodiscard]] QWidget* Item(int nId) const { return m_dlg.GetDlgItem(nId); }
    [[nodiscard]] QString Text(int nId) const { return qobject_cast<QLineEdit*>(Item(nId))->text(); }
    [[nodiscard]] bool Checked(int nId) const { return m_dlg.IsDlgButtonChecked(nId) == BST_CHECKED; }

    [[nodiscard]] Settings CurrentSettings() const
    {
        Settings settings;
        for (std::size_t i = 0; i < kComponents.size(); ++i)
            settings.anPositions[i] = Slider(kComponents[i])->GetPos();
        for (std::size_t i = 0; i < kTraces.size(); ++i)
            settings.abChecked[i] = Checked(kTraces[i].nBox);
        for (std::size_t i = 0; i < kRadios.size(); ++i)
            settings.abChecked[kTraces.size() + i] = Checked(kRadios[i]);
        return settings;
    }

    // The five swatches hold five pictures, distinct ones, the source swatches in the colours of
    // the mode. That a picture replaced is gone shows in the heap at the end of the run.
    [[nodiscard]] QString VerifyLegend(bool bConstantV) const
    {
        std::set<qint64> setKeys;
        for (const int nId : kSwatches) {
            const QPixmap pixmap = qobject_cast<QLabel*>(Item(nId))->pixmap();
            if (pixmap.isNull())
                return QStringLiteral("swatch %1 shows no picture").arg(nId);
            setKeys.insert(pixmap.cacheKey());
        }
        if (setKeys.size() != kSwatches.size())
            return QStringLiteral("the five swatches hold %1 distinct pictures").arg(setKeys.size());
        const auto colour = [this](int nId) { return qobject_cast<QLabel*>(Item(nId))->pixmap().toImage().pixel(2, 2); };
        if (colour(IDC_SWATCH_VIN) != (bConstantV ? kWhite : kRed) || colour(IDC_SWATCH_IIN) != (bConstantV ? kRed : kWhite))
            return QStringLiteral("the source swatches show %1 and %2 in constant %3 mode")
                .arg(colour(IDC_SWATCH_VIN), 8, 16).arg(colour(IDC_SWATCH_IIN), 8, 16).arg(bConstantV ? "voltage" : "current");
        return {};
    }

    // The plot rectangle of the window's pixels, as they are now, equals the engine's composite,
    // with the cursor over it while the mouse is over the plot.
    [[nodiscard]] QString VerifyPlotInWindow() const
    {
        const auto* pWindow = dynamic_cast<const QImage*>(m_dlg.backingStore()->paintDevice());
        if (pWindow == nullptr)
            return QStringLiteral("the window has no pixels");
        return PlotDifference(*pWindow, 1.0, ExpectedPlot(pWindow->format()));
    }

    // The engine's composite, and the cursor drawn over it the way the window draws it, into the
    // same kind of pixels, while the mouse is over the plot.
    [[nodiscard]] QImage ExpectedPlot(QImage::Format eFormat) const
    {
        QImage expected = plot_copy::ImageOf(m_dlg.Plot());
        if (const std::optional<int> nColumn = m_dlg.CursorColumn()) {
            expected = expected.convertToFormat(eFormat);
            QPainter painter(&expected);
            CPlotCursor cursor;
            cursor.SetColumn(nColumn);
            cursor.Paint(painter, expected.rect(), 1.0, m_dlg.Plot(), m_dlg.font());
        }
        return expected;
    }

    // nLow to nHigh, both included.
    [[nodiscard]] int Uniform(int nLow, int nHigh)
    {
        return nLow + static_cast<int>(m_rng() % static_cast<std::uint32_t>(nHigh - nLow + 1));
    }
    template <class Container>
    [[nodiscard]] const auto& Pick(const Container& items)
    {
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }
    [[nodiscard]] const Kind& PickKind()
    {
        static const int s_nTotal = std::accumulate(s_kinds.begin(), s_kinds.end(), 0,
                                                    [](int nSum, const Kind& kind) { return nSum + kind.nWeight; });
        int nDraw = Uniform(0, s_nTotal - 1);
        for (const Kind& kind : s_kinds) {
            if (nDraw < kind.nWeight)
                return kind;
            nDraw -= kind.nWeight;
        }
        return s_kinds.back();
    }

    void Describe(const QString& szAction) { m_szAction = szAction; }
    void Append(const QString& szMore) { m_szAction += QStringLiteral("; ") + szMore; }
    void Fail(const QString& szFailure)
    {
        if (m_szFailure.isEmpty())
            m_szFailure = szFailure;
    }

    [[nodiscard]] QWindow* Window() const { return m_dlg.windowHandle(); }
    [[nodiscard]] QPoint InWindow(const QWidget* pWidget, QPoint pt) const { return pWidget->mapTo(&m_dlg, pt); }
    [[nodiscard]] QPoint RandomPointIn(const QRect& rc)
    {
        return {Uniform(rc.left(), rc.right()), Uniform(rc.top(), rc.bottom())};
    }

    // A click through the window, where the window system would deliver it.
    void ClickInWindow(Qt::MouseButton eButton, QPoint ptAt) const { QTest::mouseClick(Window(), eButton, {}, ptAt); }
    void ClickOn(int nId) const { ClickInWindow(Qt::LeftButton, InWindow(Item(nId), Item(nId)->rect().center())); }

    // A slider, chosen at random, with its state noted in the action.
    CTickSlider* PickSlider(const QString& szWhat)
    {
        const Component& component = Pick(kComponents);
        CTickSlider* pSlider = Slider(component);
        const int nPosition = pSlider->GetPos();
        m_nActionsAtEnds += nPosition == slider_scale::kMinPosition || nPosition == slider_scale::kMaxPosition ? 1 : 0;
        Describe(QStringLiteral("%1 on the %2 slider at %3").arg(szWhat).arg(component.cName).arg(nPosition));
        return pSlider;
    }

    // A window manager activates the dialog again once a menu or a dialog over it has closed; the
    // offscreen platform leaves that to the program.
    void Reactivate()
    {
        m_dlg.activateWindow();
        QCoreApplication::processEvents();
        if (!m_dlg.isActiveWindow() && !QTest::qWaitForWindowActive(&m_dlg))
            Fail(QStringLiteral("the dialog did not become active again"));
    }

    void KeyOnSlider()
    {
        const Key& key = Pick(kSliderKeys);
        CTickSlider* pSlider = PickSlider(QStringLiteral("key %1").arg(key.szName));
        pSlider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pSlider, key.eKey);
    }

    // A key held down: the window system repeats the press, each repeat after a release that it
    // marks as repeated too, until the key is let go.
    void HeldKeyOnSlider()
    {
        const Key& key = Pick(kSliderKeys);
        const int nRepeats = Uniform(1, 12);
        CTickSlider* pSlider = PickSlider(QStringLiteral("key %1 held for %2 repeats").arg(key.szName).arg(nRepeats));
        pSlider->setFocus(Qt::TabFocusReason);
        QTest::simulateEvent(pSlider, true, key.eKey, Qt::NoModifier, QString(), false);
        for (int i = 0; i < nRepeats; ++i) {
            QTest::simulateEvent(pSlider, false, key.eKey, Qt::NoModifier, QString(), true);
            QTest::simulateEvent(pSlider, true, key.eKey, Qt::NoModifier, QString(), true);
        }
        QTest::simulateEvent(pSlider, false, key.eKey, Qt::NoModifier, QString(), false);
    }

    // The thumb dragged along, past the ends of the groove and off the slider, and let go.
    void DragThumb()
    {
        CTickSlider* pSlider = PickSlider(QStringLiteral("drag"));
        const QPoint ptStart = InWindow(pSlider, ThumbCentre(pSlider));
        const QRect rcReach = pSlider->geometry().adjusted(-40, -20, 40, 20).intersected(m_dlg.rect().adjusted(1, 1, -1, -1));
        QTest::mousePress(Window(), Qt::LeftButton, {}, ptStart);
        QPoint ptAt = ptStart;
        const int nMoves = Uniform(1, 6);
        for (int i = 0; i < nMoves; ++i) {
            ptAt = RandomPointIn(rcReach);
            QTest::mouseMove(Window(), ptAt);
            Append(QStringLiteral("to (%1, %2), position %3").arg(ptAt.x()).arg(ptAt.y()).arg(pSlider->GetPos()));
        }
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, ptAt);
    }

    // A click anywhere on the slider, groove, thumb or ticks: on the groove the left button pages
    // and the middle one sets the position it points at.
    void ClickOnSlider()
    {
        const bool bMiddle = Uniform(0, 3) == 0;
        CTickSlider* pSlider = PickSlider(bMiddle ? QStringLiteral("middle click") : QStringLiteral("click"));
        const QPoint ptAt = RandomPointIn(pSlider->rect());
        Append(QStringLiteral("at (%1, %2) of the slider").arg(ptAt.x()).arg(ptAt.y()));
        ClickInWindow(bMiddle ? Qt::MiddleButton : Qt::LeftButton, InWindow(pSlider, ptAt));
    }

    // The button held on the groove at one end until the slider repeats its page steps.
    void HoldOnGroove()
    {
        const bool bRight = Uniform(0, 1) == 1;
        CTickSlider* pSlider = PickSlider(bRight ? QStringLiteral("button held at the right end")
                                                 : QStringLiteral("button held at the left end"));
        const QPoint ptAt = InWindow(pSlider, QPoint(bRight ? pSlider->width() - 3 : 2, ThumbCentre(pSlider).y()));
        QTest::mousePress(Window(), Qt::LeftButton, {}, ptAt);
        QTest::qWait(600);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, ptAt);
    }

    // The wheel turned over a slider, by lines, or with Ctrl or Shift by pages.
    void WheelOnSlider()
    {
        struct Modifier {
            Qt::KeyboardModifier eModifier;
            const char* szName;
        };
        const std::array<int, 6> anNotches = {-3, -2, -1, 1, 2, 3};
        const std::array<Modifier, 3> modifiers{
            {{Qt::NoModifier, ""}, {Qt::ControlModifier, " with Ctrl"}, {Qt::ShiftModifier, " with Shift"}}};
        const int nNotches = Pick(anNotches);
        const Modifier& modifier = Pick(modifiers);
        CTickSlider* pSlider = PickSlider(QStringLiteral("wheel by %1 notches%2").arg(nNotches).arg(modifier.szName));
        const QPointF ptAt = pSlider->rect().center();
        QWheelEvent event(ptAt, pSlider->mapToGlobal(ptAt), QPoint(), QPoint(0, 120 * nNotches), Qt::NoButton,
                          modifier.eModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pSlider, &event);
    }

    void ClickCheckBox()
    {
        const Trace& trace = Pick(kTraces);
        Describe(QStringLiteral("click on the %1 box").arg(trace.szName));
        ClickOn(trace.nBox);
    }

    void SpaceOnCheckBox()
    {
        const Trace& trace = Pick(kTraces);
        Describe(QStringLiteral("Space on the %1 box").arg(trace.szName));
        Item(trace.nBox)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(trace.nBox), Qt::Key_Space);
    }

    void ClickRadio()
    {
        const int nId = Pick(kRadios);
        Describe(QStringLiteral("click on %1").arg(NameOf(nId)));
        ClickOn(nId);
    }

    // The source button not chosen yet is clicked.
    void FlipSource()
    {
        const int nId = Checked(IDC_CONSTANT_V) ? IDC_CONSTANT_I : IDC_CONSTANT_V;
        Describe(QStringLiteral("source flipped by a click on %1").arg(NameOf(nId)));
        ClickOn(nId);
    }

    void SpaceOnRadio()
    {
        const int nId = Pick(kRadios);
        Describe(QStringLiteral("Space on %1").arg(NameOf(nId)));
        Item(nId)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(nId), Qt::Key_Space);
    }

    void ArrowOnButton()
    {
        const int nId = Pick(kArrowButtons);
        const Key& key = Pick(kArrowKeys);
        Describe(QStringLiteral("key %1 on %2").arg(QLatin1String(key.szName), NameOf(nId)));
        Item(nId)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(nId), key.eKey);
    }

    void TabKey()
    {
        const bool bBack = Uniform(0, 1) == 1;
        QWidget* pFocus = m_dlg.focusWidget() != nullptr ? m_dlg.focusWidget() : &m_dlg;
        Describe(QStringLiteral("%1 from %2").arg(bBack ? "Shift+Tab" : "Tab", pFocus->metaObject()->className()));
        QTest::keyClick(pFocus, Qt::Key_Tab, bBack ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // The mouse moved over the plot, where the cursor follows it, and sometimes off it again.
    void MouseOverPlot()
    {
        const int nMoves = Uniform(1, 5);
        Describe(QStringLiteral("mouse over the plot"));
        QPoint ptAt;
        for (int i = 0; i < nMoves; ++i) {
            ptAt = RandomPointIn(kPlotRect);
            Append(QStringLiteral("to (%1, %2)").arg(ptAt.x()).arg(ptAt.y()));
            QTest::mouseMove(Window(), ptAt);
        }
        if (Uniform(0, 2) == 0) {
            ptAt = Pick(m_vecFace);
            Append(QStringLiteral("off it to (%1, %2)").arg(ptAt.x()).arg(ptAt.y()));
            QTest::mouseMove(Window(), ptAt);
        }
    }

    // Copy Plot, by Ctrl+C on a control that has no use of its own for it, or from the window menu
    // by its key: the clipboard then holds the engine's composite and table.
    void CopyPlot()
    {
        QGuiApplication::clipboard()->clear();
        if (Uniform(0, 1) == 0) {
            const int nId = Pick(kPlainControls);
            Describe(QStringLiteral("Copy Plot by Ctrl+C on %1").arg(NameOf(nId)));
            Item(nId)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Item(nId), Qt::Key_C, Qt::ControlModifier);
        } else {
            Describe(QStringLiteral("Copy Plot from the window menu"));
            OpenWindowMenu([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_P); });
            Reactivate();
        }
        const QMimeData* pHeld = QGuiApplication::clipboard()->mimeData();
        if (pHeld == nullptr || !pHeld->hasImage() || !pHeld->hasText()) {
            Fail(QStringLiteral("the clipboard holds no picture and table"));
            return;
        }
        const QImage picture = qvariant_cast<QImage>(pHeld->imageData()).convertToFormat(QImage::Format_RGB32);
        if (picture != plot_copy::ImageOf(m_dlg.Plot()).convertToFormat(QImage::Format_RGB32))
            Fail(QStringLiteral("the picture on the clipboard is not the engine's composite"));
        if (pHeld->text() != plot_copy::TableOf(m_dlg.Plot()))
            Fail(QStringLiteral("the table on the clipboard is not the engine's"));
    }

    // The About box from its button, by a click or by Space.
    void AboutByButton()
    {
        const bool bSpace = Uniform(0, 1) == 1;
        Describe(bSpace ? QStringLiteral("About by Space on its button") : QStringLiteral("About by a click on its button"));
        ExpectAboutBox();
        if (bSpace) {
            Item(IDC_ABOUT)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Item(IDC_ABOUT), Qt::Key_Space);
        } else {
            ClickOn(IDC_ABOUT);
        }
        AfterAboutBox();
    }

    // The About box from the window menu, its entry chosen by its access key, by a click or by Up
    // and Enter.
    void AboutByMenu()
    {
        Describe(QStringLiteral("About from the window menu"));
        m_bAboutSeen = false;
        const int nChoice = Uniform(0, 2);
        OpenWindowMenu([this, nChoice](QMenu* pMenu) {
            ExpectAboutBox();
            QAction* pAbout = pMenu->actions().constLast();
            switch (nChoice) {
            case 0:
                Append(QStringLiteral("chosen by A"));
                QTest::keyClick(pMenu, Qt::Key_A);
                break;
            case 1:
                Append(QStringLiteral("chosen by a click"));
                QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(pAbout).center());
                break;
            default:
                // Up from no entry goes to the last one.
                Append(QStringLiteral("chosen by Up and Enter"));
                QTest::keyClick(pMenu, Qt::Key_Up);
                if (pMenu->activeAction() != pAbout) {
                    Fail(QStringLiteral("Up went to another entry than About"));
                    QTest::keyClick(pMenu, Qt::Key_Escape);
                    break;
                }
                QTest::keyClick(pMenu, Qt::Key_Return);
                break;
            }
        });
        AfterAboutBox();
    }

    // The window menu opened and closed without a choice, by Escape or by a click on the face.
    void MenuDismissed()
    {
        Describe(QStringLiteral("window menu dismissed"));
        const bool bClick = Uniform(0, 1) == 1;
        const QPoint ptFace = Pick(m_vecFace);
        OpenWindowMenu([this, bClick, ptFace](QMenu* pMenu) {
            if (bClick && !pMenu->geometry().contains(m_dlg.mapToGlobal(ptFace))) {
                Append(QStringLiteral("by a click at (%1, %2)").arg(ptFace.x()).arg(ptFace.y()));
                ClickInWindow(Qt::LeftButton, ptFace);
            } else {
                Append(QStringLiteral("by Escape"));
                QTest::keyClick(pMenu, Qt::Key_Escape);
            }
        });
        if (QApplication::activePopupWidget() != nullptr)
            Fail(QStringLiteral("the window menu stayed open"));
        Reactivate();
    }

    // Opens the window menu by the right button anywhere but on a readout, or by the menu key or
    // Shift+F10 on a control that has no menu of its own, and runs fnInside in it.
    void OpenWindowMenu(const std::function<void(QMenu*)>& fnInside)
    {
        const auto inWindowMenu = [this, fnInside](QMenu* pMenu) {
            ++m_nWindowMenusShown;
            if (pMenu == m_dlg.GetSystemMenu()) {
                fnInside(pMenu);
                return;
            }
            Fail(QStringLiteral("another menu than the window menu opened"));
            pMenu->close();
        };
        if (Uniform(0, 2) == 0) {
            QPoint ptAt;
            do
                ptAt = RandomPointIn(m_dlg.rect().adjusted(1, 1, -1, -1));
            while (qobject_cast<QLineEdit*>(m_dlg.childAt(ptAt)) != nullptr);
            Append(QStringLiteral("opened by a right click at (%1, %2)").arg(ptAt.x()).arg(ptAt.y()));
            // The menu opens as the button goes down; the button comes up over the menu, which
            // takes no action for a click that did not start on it.
            WhenOpen<QMenu>([this, ptAt, inWindowMenu](QMenu* pMenu) {
                QTest::mouseRelease(Window(), Qt::RightButton, {}, ptAt);
                inWindowMenu(pMenu);
            });
            QTest::mousePress(Window(), Qt::RightButton, {}, ptAt);
            return;
        }
        const bool bShiftF10 = Uniform(0, 1) == 1;
        const int nId = Pick(kPlainControls);
        Append(QStringLiteral("opened by %1 on %2").arg(QLatin1String(bShiftF10 ? "Shift+F10" : "the menu key"), NameOf(nId)));
        WhenOpen<QMenu>(inWindowMenu);
        Item(nId)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(nId), bShiftF10 ? Qt::Key_F10 : Qt::Key_Menu, bShiftF10 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // A readout's own menu, by the right button or the menu key, closed by Escape.
    void ReadoutMenu()
    {
        const int nId = Pick(kReadouts);
        const bool bKey = Uniform(0, 1) == 1;
        Describe(QStringLiteral("menu of %1 by %2").arg(NameOf(nId), QLatin1String(bKey ? "the menu key" : "a right click")));
        QWidget* pReadout = Item(nId);
        pReadout->setFocus(Qt::TabFocusReason);
        if (bKey)
            QTest::keyClick(pReadout, Qt::Key_Menu);
        else
            ClickInWindow(Qt::RightButton, InWindow(pReadout, pReadout->rect().center()));
        QWidget* pMenu = QApplication::activePopupWidget();
        if (pMenu == nullptr) {
            Fail(QStringLiteral("the readout's menu did not open"));
            return;
        }
        ++m_nReadoutMenusShown;
        QTest::keyClick(pMenu, Qt::Key_Escape);
        Reactivate();
    }

    // Has the next modal dialog to open taken as the About box, looked at, tried with input to the
    // main dialog, which it blocks, and closed in one of its ways.
    void ExpectAboutBox()
    {
        m_bAboutSeen = false;
        const int nClose = Uniform(0, 4);
        const bool bBlockedInput = Uniform(0, 1) == 1;
        WhenOpen<CAboutDlg>([this, nClose, bBlockedInput](CAboutDlg* pAbout) {
            m_bAboutSeen = true;
            ++m_nAboutShown;
            if (CountAboutBoxes() != 1 || !pAbout->isModal())
                Fail(QStringLiteral("%1 About boxes, modal: %2").arg(CountAboutBoxes()).arg(pAbout->isModal()));
            if (bBlockedInput)
                TryInputWhileBlocked();
            CloseAboutBox(*pAbout, nClose);
        });
    }

    void AfterAboutBox()
    {
        if (!m_bAboutSeen)
            Fail(QStringLiteral("no About box opened"));
        Reactivate();
    }

    // Clicks and keys on the main dialog while the About box is up change nothing there.
    void TryInputWhileBlocked()
    {
        const Settings before = CurrentSettings();
        const int nClicks = Uniform(1, 3);
        for (int i = 0; i < nClicks; ++i) {
            const QPoint ptAt = RandomPointIn(m_dlg.rect().adjusted(1, 1, -1, -1));
            Append(QStringLiteral("blocked click at (%1, %2)").arg(ptAt.x()).arg(ptAt.y()));
            ClickInWindow(Qt::LeftButton, ptAt);
        }
        const Key& key = Pick(kBlockedKeys);
        Append(QStringLiteral("blocked key %1").arg(key.szName));
        QTest::keyClick(Window(), key.eKey);
        if (CurrentSettings() != before || !m_dlg.isVisible())
            Fail(QStringLiteral("the main dialog took input while the About box was up"));
    }

    void CloseAboutBox(CAboutDlg& about, int nWay)
    {
        QWidget* pFocus = about.focusWidget() != nullptr ? about.focusWidget() : &about;
        switch (nWay) {
        case 0:
            Append(QStringLiteral("closed by Escape"));
            QTest::keyClick(pFocus, Qt::Key_Escape);
            break;
        case 1: {
            Append(QStringLiteral("closed by a click on OK"));
            QWidget* pOk = about.GetDlgItem(IDOK);
            QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, pOk->mapTo(&about, pOk->rect().center()));
            break;
        }
        case 2:
            Append(QStringLiteral("closed by Enter"));
            QTest::keyClick(pFocus, Qt::Key_Return);
            break;
        case 3:
            Append(QStringLiteral("closed by its close box"));
            about.close();
            break;
        default:
            Append(QStringLiteral("closed from its window menu"));
            WhenOpen<QMenu>([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_C); });
            QTest::keyClick(pFocus, Qt::Key_Menu);
            break;
        }
        if (about.isVisible()) {
            Fail(QStringLiteral("the About box stayed open"));
            about.close();
        }
    }

    CCircuitDlg m_dlg;
    std::mt19937 m_rng;
    std::vector<QPoint> m_vecFace;
    qsizetype m_nTopLevels = 0;
    QString m_szAction;
    QString m_szFailure;
    bool m_bAboutSeen = false;
    std::array<int, kKindCount> m_anKindCount{};
    int m_nSourceSwitches = 0;
    int m_nAboutShown = 0;
    int m_nWindowMenusShown = 0;
    int m_nReadoutMenusShown = 0;
    int m_nAtEnds = 0;
    int m_nActionsAtEnds = 0;
};

const std::array<CSoak::Kind, CSoak::kKindCount> CSoak::s_kinds{{
    {"slider key", 230, &CSoak::KeyOnSlider},
    {"slider key held", 40, &CSoak::HeldKeyOnSlider},
    {"thumb drag", 100, &CSoak::DragThumb},
    {"slider click", 60, &CSoak::ClickOnSlider},
    {"button held on the groove", 1, &CSoak::HoldOnGroove},
    {"wheel", 30, &CSoak::WheelOnSlider},
    {"check box click", 100, &CSoak::ClickCheckBox},
    {"check box Space", 40, &CSoak::SpaceOnCheckBox},
    {"radio button click", 60, &CSoak::ClickRadio},
    {"source flip", 40, &CSoak::FlipSource},
    {"radio button Space", 20, &CSoak::SpaceOnRadio},
    {"arrow on a button", 80, &CSoak::ArrowOnButton},
    {"Tab", 40, &CSoak::TabKey},
    {"About by its button", 25, &CSoak::AboutByButton},
    {"About from the window menu", 30, &CSoak::AboutByMenu},
    {"window menu dismissed", 15, &CSoak::MenuDismissed},
    {"readout menu", 10, &CSoak::ReadoutMenu},
    {"mouse over the plot", 40, &CSoak::MouseOverPlot},
    {"Copy Plot", 15, &CSoak::CopyPlot},
}};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void leavesTheHeapFlatAcrossManySourceSwitches();
    void leavesNoCopyOfTheAboutIconInThePixmapCache();
    void keepsTheWindowTrueToTheEngineThroughoutARandomSession();
};

void TestSoak::leavesTheHeapFlatAcrossManySourceSwitches()
{
    CCircuitDlg dlg;
    dlg.Create();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const auto switchTwice = [&dlg] {
        for (int nId : {IDC_CONSTANT_I, IDC_CONSTANT_V}) {
            QTest::mouseClick(dlg.GetDlgItem(nId), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    };
    // Qt's own bookkeeping of the clicks and the paints settles within the first hundred or so.
    for (int i = 0; i < 150; ++i)
        switchTwice();
    const std::size_t nBefore = HeapBytesInUse();
    for (int i = 0; i < 300; ++i)
        switchTwice();
    // Each switch shows two swatch pictures of 2.7 KB: one kept in 600 switches would show.
    const std::size_t nAfter = HeapBytesInUse();
    QVERIFY2(nAfter <= nBefore + 2048,
             qPrintable(QStringLiteral("%1 bytes more after 600 switches").arg(static_cast<qint64>(nAfter - nBefore))));
}

// Found by the soak: every About box left a copy of its icon in Qt's pixmap cache, under the key
// of an icon that was gone, until the cache's limit pushed it out; some 10 MiB after a few
// thousand showings.
void TestSoak::leavesNoCopyOfTheAboutIconInThePixmapCache()
{
    // The cache gives its total in whole MiB, rounded up: from empty, any entry shows. A box that
    // is built but not shown paints nothing, so the style puts nothing there either.
    QPixmapCache::clear();
    QImage shown;
    for (int i = 0; i < 3; ++i) {
        CAboutDlg about;
        about.Create();
        shown = qobject_cast<QLabel*>(about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front())->pixmap().toImage();
    }
    QCOMPARE(QPixmapCache::totalUsed(), 0);
    // Still the icon's own 32 x 32 picture.
    const QImage icon = pictures::LoadIcon(IDR_MAINFRAME).pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), icon.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!pictures::LoadIcon(IDR_MAINFRAME).availableSizes().contains(QSize(48, 48)));
}

void TestSoak::keepsTheWindowTrueToTheEngineThroughoutARandomSession()
{
    const Run run = RunFromEnvironment();
    qInfo("seed %u, %d actions, on the %s platform", run.nSeed, run.nActions, qPrintable(QGuiApplication::platformName()));
    const CPlatformNoticeFilter filter;
    CSoak soak(run.nSeed);
    if (QTest::currentTestFailed())
        return;
    const QString szAtStart = soak.VerifyWindow();
    QVERIFY2(szAtStart.isEmpty(), qPrintable(szAtStart));
    const std::size_t nResidentAtStart = ResidentBytes();
    qInfo("resident %zu KiB at the start", nResidentAtStart / 1024);

    QElapsedTimer timer;
    timer.start();
    std::size_t nHeapAfterWarmUp = 0;
    std::size_t nResidentAfterWarmUp = 0;
    std::size_t nResidentMost = 0;
    int nWindowMenusAfterWarmUp = 0;
    int nScreenChecks = 0;
    const auto failAt = [&run](int nAction, const QString& szAction, const QString& szFailure) {
        return QStringLiteral("seed %1, action %2 (%3): %4").arg(run.nSeed).arg(nAction).arg(szAction, szFailure);
    };
    for (int nAction = 0; nAction < run.nActions; ++nAction) {
        // Every kind of action once first, whatever the draws give later.
        const auto nKind = static_cast<std::size_t>(nAction);
        const QString szFailure = soak.Step(nKind < CSoak::kKindCount ? std::optional(nKind) : std::nullopt);
        if (!szFailure.isEmpty() || QTest::currentTestFailed())
            QFAIL(qPrintable(failAt(nAction, soak.Action(), szFailure.isEmpty() ? QStringLiteral("see above") : szFailure)));
        if ((nAction + 1) % kCheckpointActions != 0)
            continue;
        const QString szScreen = soak.VerifyPlotOnScreen();
        if (!szScreen.isEmpty())
            QFAIL(qPrintable(failAt(nAction, soak.Action(), szScreen)));
        ++nScreenChecks;
        const std::size_t nResident = ResidentBytes();
        if (nAction + 1 == kWarmUpActions) {
            nHeapAfterWarmUp = HeapBytesInUse();
            nResidentAfterWarmUp = nResident;
            nWindowMenusAfterWarmUp = soak.WindowMenusShown();
        }
        if (nAction + 1 > kWarmUpActions)
            nResidentMost = std::max(nResidentMost, nResident);
        qInfo("%7d actions, %6lld s: resident %zu KiB, heap %zu bytes", nAction + 1,
              static_cast<long long>(timer.elapsed() / 1000), nResident / 1024, HeapBytesInUse());
    }
    const std::size_t nHeapAtEnd = HeapBytesInUse();
    const std::size_t nResidentAtEnd = ResidentBytes();
    const std::size_t nAllowance =
        kHeapSlack + kWindowMenuBytes * static_cast<std::size_t>(soak.WindowMenusShown() - nWindowMenusAfterWarmUp);

    qInfo("%lld ms; heap %zu bytes after %d actions, %zu at the end, %zu allowed", static_cast<long long>(timer.elapsed()),
          nHeapAfterWarmUp, kWarmUpActions, nHeapAtEnd, nHeapAfterWarmUp + nAllowance);
    qInfo("resident %zu KiB at the start, %zu after %d actions, at most %zu after that, %zu at the end, %zu allowed; "
          "%d pictures of the screen equal to the engine's",
          nResidentAtStart / 1024, nResidentAfterWarmUp / 1024, kWarmUpActions, nResidentMost / 1024, nResidentAtEnd / 1024,
          (nResidentAfterWarmUp + kResidentSlack) / 1024, nScreenChecks);
    for (std::size_t nKind = 0; nKind < CSoak::kKindCount; ++nKind)
        qInfo("%6d %s", soak.KindCount(nKind), CSoak::s_kinds[nKind].szName);
    qInfo("%d source switches, %d About boxes, %d window menus, %d readout menus, %d actions on a slider at an end, "
          "%d slider ends reached",
          soak.SourceSwitches(), soak.AboutBoxesShown(), soak.WindowMenusShown(), soak.ReadoutMenusShown(),
          soak.ActionsAtTheEnds(), soak.SliderEndsSeen());
    // The run did what it is meant to: each of these happened many times, 500 times in the test's
    // own run and as often for each 20,000 actions of another.
    const int nMany = static_cast<int>(500LL * run.nActions / kActionCount);
    QVERIFY(soak.SourceSwitches() > nMany);
    QVERIFY(soak.AboutBoxesShown() > nMany);
    QVERIFY(soak.WindowMenusShown() > nMany);
    QVERIFY(soak.ActionsAtTheEnds() > nMany);
    if (run.nActions <= kWarmUpActions)
        QSKIP("a run this short ends before the warm-up: nothing to compare its memory with");
    QVERIFY2(nHeapAtEnd <= nHeapAfterWarmUp + nAllowance,
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(static_cast<qint64>(nHeapAtEnd - nHeapAfterWarmUp))));
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back for a while, so there the heap's own count serves.
    QVERIFY2(nResidentMost <= nResidentAfterWarmUp + kResidentSlack,
             qPrintable(QStringLiteral("the resident memory grew by %1 KiB")
                            .arg(static_cast<qint64>(nResidentMost - nResidentAfterWarmUp) / 1024)));
#endif
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
