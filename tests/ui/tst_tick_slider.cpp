/*
 * Tests a slider widget that keeps its own set of ticks, draws them only below the thumb, and
 * reports each scroll code together with the position read at that moment. SliderFixture builds
 * the slider with the ticks, range and size the main dialog uses. It records every Scrolled signal
 * with GetPos, and its SendMouse delivers mouse events straight to the widget. HandleRect asks the
 * widget's own style where the thumb stands at a position, so the expected pixel columns follow
 * whatever style runs. TickColumns grabs the drawn widget and finds the columns below a given row
 * that differ from the ground.
 */
#include "ui/tick_slider.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <set>
#include <utility>
#include <vector>

namespace {

using Notification = std::pair<ScrollCode, int>; // the code and the position read at that moment

// The ticks crowd toward the maximum, yet each must map to its own thumb-centre column; the size
// check in the drawing test depends on that.
const std::vector<int> kTics = {0, 100, 130, 147, 160, 169, 177, 184, 190, 195};

// Where the style puts the thumb at nPosition.
[[nodiscard]] QRect HandleRect(const CTickSlider& slider, int nPosition)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.tickPosition = slider.tickPosition();
    // Both the position and the value are set, so the rectangle is for nPosition and not for the
    // slider's current value.
    option.sliderPosition = nPosition;
    option.sliderValue = nPosition;
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}

// A slider as the main dialog has it: 111 x 18 pixels, range 0 to 200, the program's ticks, at 100.
struct SliderFixture {
    QWidget window;
    CTickSlider* pSlider = new CTickSlider(&window);
    std::vector<Notification> vecSeen;

    SliderFixture()
    {
        window.resize(200, 60);
        pSlider->setGeometry(10, 10, 111, 18);
        pSlider->SetRangeMin(0);
        pSlider->SetRangeMax(200);
        for (int nTic : kTics)
            pSlider->SetTic(nTic);
        pSlider->SetPos(100);
        QObject::connect(pSlider, &CTickSlider::Scrolled, pSlider,
                         [this](ScrollCode eCode) { vecSeen.emplace_back(eCode, pSlider->GetPos()); });
        window.show();
        // The window must be exposed before focus is set and before keys or grabs rely on a shown
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pSlider->setFocus();
    }

    [[nodiscard]] QRect HandleRect(int nPosition) const { return ::HandleRect(*pSlider, nPosition); }

    void SendMouse(QEvent::Type eType, QPoint pt, Qt::MouseButton eButton, Qt::MouseButtons buttons)
    {
        // The global point is mapped from the local one so that both coordinates of the event
        // agree.
        QMouseEvent event(eType, pt, pSlider->mapToGlobal(pt), eButton, buttons, Qt::NoModifier);
        // sendEvent delivers synchronously, so vecSeen is complete once this returns.
        QApplication::sendEvent(pSlider, &event);
    }
};

// The columns, below the thumb, that hold anything but the ground, whose colour the leftmost column
// shows.
[[nodiscard]] std::set<int> TickColumns(CTickSlider& slider, int nBelowRow)
{
    const QImage image = slider.grab().toImage();
    std::set<int> setColumns;
    // Rows start below the thumb, so the thumb itself never counts as a tick.
    for (int y = nBelowRow; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            // Each pixel is compared with column 0 of its own row, so a ground that changes from
            // row to row still reads as ground.
            if (image.pixel(x, y) != image.pixel(0, y))
                setColumns.insert(x);
        }
    }
    return setColumns;
}

} // namespace

class TestTickSlider : public QObject {
    Q_OBJECT
private slots:
    void keepsTheTicksSet();
    void drawsTicksUnderTheThumbAtTheSetPositionsOnly();
    void drawsNoTickOfItsOwn();
    void reportsEveryKeyAndItsRelease_data();
    void reportsEveryKeyAndItsRelease();
    void reportsAThumbDragAndItsEnd();
    void reportsAPageClickAndItsEnd();
    void reportsProgramActionsButNotProgramPositions();
};

void TestTickSlider::keepsTheTicksSet()
{
    SliderFixture fixture;
    fixture.pSlider->SetTic(147); // already there
    fixture.pSlider->SetTic(-1);  // outside the range
    fixture.pSlider->SetTic(201);
    QCOMPARE(fixture.pSlider->Tics(), kTics);
}

void TestTickSlider::drawsTicksUnderTheThumbAtTheSetPositionsOnly()
{
    SliderFixture fixture;
    // The first row under the thumb at 100; the check below makes sure at least one row of ticks
    // fits inside the 18 pixels.
    const int nBelowThumb = fixture.HandleRect(100).bottom() + 1;
    QVERIFY(nBelowThumb < fixture.pSlider->height());

    std::set<int> setExpected;
    for (int nTic : kTics)
        setExpected.insert(fixture.HandleRect(nTic).center().x());
    // If two ticks landed on one column, the set would be smaller than kTics and the picture check
    // would prove less.
    QCOMPARE(setExpected.size(), kTics.size());
    QCOMPARE(TickColumns(*fixture.pSlider, nBelowThumb), setExpected);

    // Wherever the thumb stands, the ticks stay where they are; the maximum has none.
    fixture.pSlider->SetPos(200);
    QCOMPARE(TickColumns(*fixture.pSlider, nBelowThumb), setExpected);
    // 200 is not a tick, so its centre column must stay empty even with the thumb standing there.
    QVERIFY(!setExpected.contains(fixture.HandleRect(200).center().x()));
}

void TestTickSlider::drawsNoTickOfItsOwn()
{
    QWidget window;
    auto* pSlider = new CTickSlider(&window);
    pSlider->setGeometry(0, 0, 111, 18);
    pSlider->SetRangeMax(200);
    pSlider->setPageStep(10);
    // Here no tick is set and a page step is given, and still nothing may appear below the thumb.
    QVERIFY(TickColumns(*pSlider, HandleRect(*pSlider, 0).bottom() + 1).empty());
}

void TestTickSlider::reportsEveryKeyAndItsRelease_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::newRow("right") << 100 << int(Qt::Key_Right) << int(ScrollCode::LineDown) << 101;
    QTest::newRow("left") << 100 << int(Qt::Key_Left) << int(ScrollCode::LineUp) << 99;
    QTest::newRow("home") << 100 << int(Qt::Key_Home) << int(ScrollCode::Top) << 0;
    QTest::newRow("end") << 100 << int(Qt::Key_End) << int(ScrollCode::Bottom) << 200;
    // A key that cannot move the thumb any further still reports.
    QTest::newRow("home at the minimum") << 0 << int(Qt::Key_Home) << int(ScrollCode::Top) << 0;
    // Right at 200 cannot move the thumb, yet it still reports LineDown with the position 200.
    QTest::newRow("right at the maximum") << 200 << int(Qt::Key_Right) << int(ScrollCode::LineDown) << 200;
}

void TestTickSlider::reportsEveryKeyAndItsRelease()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, position);
    SliderFixture fixture;
    fixture.pSlider->SetPos(start);

    QTest::keyPress(fixture.pSlider, static_cast<Qt::Key>(key));
    // The press alone reports the code and the position after the move.
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{static_cast<ScrollCode>(code), position}}));
    QTest::keyRelease(fixture.pSlider, static_cast<Qt::Key>(key));
    // The release adds EndTrack at the same position.
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{static_cast<ScrollCode>(code), position},
                                                          {ScrollCode::EndTrack, position}}));
    // Keys that do not move the slider report nothing.
    QTest::keyClick(fixture.pSlider, Qt::Key_A);
    // Pressing and releasing A leaves the count at the two earlier records.
    QCOMPARE(fixture.vecSeen.size(), std::size_t{2});
}

void TestTickSlider::reportsAThumbDragAndItsEnd()
{
    SliderFixture fixture;
    const QPoint ptThumb = fixture.HandleRect(100).center();
    const QPoint ptFurther = fixture.HandleRect(150).center();

    // A press and release on the thumb that moves nothing still reports the end of the drag.
    fixture.SendMouse(QEvent::MouseButtonPress, ptThumb, Qt::LeftButton, Qt::LeftButton);
    fixture.SendMouse(QEvent::MouseButtonRelease, ptThumb, Qt::LeftButton, Qt::NoButton);
    // A press that moves nothing yields ThumbPosition and then EndTrack, both at 100.
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{ScrollCode::ThumbPosition, 100}, {ScrollCode::EndTrack, 100}}));

    fixture.vecSeen.clear();
    fixture.SendMouse(QEvent::MouseButtonPress, ptThumb, Qt::LeftButton, Qt::LeftButton);
    fixture.SendMouse(QEvent::MouseMove, ptFurther, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(fixture.vecSeen.size(), std::size_t{1});
    QCOMPARE(fixture.vecSeen.front().first, ScrollCode::ThumbTrack);
    const int nDragged = fixture.vecSeen.front().second;
    // The move aims at the pixel centre for 150, and rounding between pixels and values can land
    // near it, hence the range.
    QVERIFY(nDragged > 140 && nDragged < 160);
    fixture.SendMouse(QEvent::MouseButtonRelease, ptFurther, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{ScrollCode::ThumbTrack, nDragged},
                                                          {ScrollCode::ThumbPosition, nDragged},
                                                          {ScrollCode::EndTrack, nDragged}}));
    // The value left after the release is the dragged one.
    QCOMPARE(fixture.pSlider->value(), nDragged);
}

void TestTickSlider::reportsAPageClickAndItsEnd()
{
    SliderFixture fixture;
    // Clicking on the groove far right of the thumb moves it one page toward the maximum.
    const QPoint ptGroove(fixture.pSlider->width() - 3, fixture.HandleRect(100).center().y());
    fixture.SendMouse(QEvent::MouseButtonPress, ptGroove, Qt::LeftButton, Qt::LeftButton);
    fixture.SendMouse(QEvent::MouseButtonRelease, ptGroove, Qt::LeftButton, Qt::NoButton);
    // The expected position follows the widget's own page step: a step of 10 would give 110.
    const int nPaged = 100 + fixture.pSlider->pageStep();
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{ScrollCode::PageDown, nPaged}, {ScrollCode::EndTrack, nPaged}}));
}

void TestTickSlider::reportsProgramActionsButNotProgramPositions()
{
    SliderFixture fixture;
    fixture.pSlider->SetPos(42);
    // Setting the position from the program signals nothing.
    QVERIFY(fixture.vecSeen.empty());
    fixture.pSlider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // A triggered action does report: one single step down from 42 gives LineUp at 41.
    QCOMPARE(fixture.vecSeen, (std::vector<Notification>{{ScrollCode::LineUp, 41}}));
}

QTEST_MAIN(TestTickSlider)
#include "tst_tick_slider.moc"
