/*
 * Fixed value and text pairs check FormatReadout's one-decimal text: signed and tiny zeros, values
 * just above or below a tie, exact binary ties, a huge value and infinity. slider_scale's two
 * mappings are checked against each other at the ticks, positions 0 to 200 carrying values 0.1 to
 * 10. Nothing here makes a widget, hence the GUI-less main.
 */
#include "ui/readout_format.h"
#include "ui/slider_scale.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

// The readout text and the slider scale, the two rules every number on the window goes through.
class TestReadoutFormat : public QObject {
    Q_OBJECT
private slots:
    void formatsLikePrintf_data();
    void formatsLikePrintf();
    void writesHugeValuesWhole();
    void mapsPositionsToValues();
    void placesTheTicks();
};

void TestReadoutFormat::formatsLikePrintf_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0 << "1.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative zero") << -0.0 << "-0.0";
    // A tiny negative value keeps its sign, even though its one-decimal text is zero.
    QTest::newRow("tiny negative") << -1e-12 << "-0.0";
    QTest::newRow("tiny positive") << 1e-12 << "0.0";
    QTest::newRow("ten") << 10.0 << "10.0";
    QTest::newRow("0.05 lies above the tie") << 0.05 << "0.1";
    QTest::newRow("0.35 lies below the tie") << 0.35 << "0.3";
    QTest::newRow("9.95 lies below the tie") << 9.95 << "9.9";
    // Exact binary ties round away from zero: 0.25 gives 0.3 and -0.25 gives -0.3.
    QTest::newRow("exact tie 0.25 away from zero") << 0.25 << "0.3";
    QTest::newRow("exact tie 0.75 away from zero") << 0.75 << "0.8";
    QTest::newRow("exact tie -0.25 away from zero") << -0.25 << "-0.3";
    QTest::newRow("exact tie 2.25 away from zero") << 2.25 << "2.3";
    QTest::newRow("0.5 is no tie") << 0.5 << "0.5";
    QTest::newRow("phase") << -89.42 << "-89.4";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
}

void TestReadoutFormat::formatsLikePrintf()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatReadout(value), text);
}

void TestReadoutFormat::writesHugeValuesWhole()
{
    const QString szText = FormatReadout(1e300);
    // The value is written in fixed form, not with an exponent: 301 integer digits plus ".0" make
    // 303 characters.
    QCOMPARE(szText.size(), 303);
    QVERIFY(szText.startsWith(QStringLiteral("1000000000")));
    QVERIFY(szText.endsWith(QStringLiteral(".0")));
}

void TestReadoutFormat::mapsPositionsToValues()
{
    // A decade every 100 positions: 0 gives 0.1, 100 gives 1.0 and 200 gives 10.0.
    QCOMPARE(slider_scale::ValueOf(0), 0.1);
    QCOMPARE(slider_scale::ValueOf(100), 1.0);
    QCOMPARE(slider_scale::ValueOf(200), 10.0);
    // Unrounded: the tick of 2 sits just below 2.
    QVERIFY(slider_scale::ValueOf(130) < 2.0);
    // log10(2) is about 0.301, so 2 falls at position 130.1, between 130 and 131.
    QVERIFY(slider_scale::ValueOf(131) > 2.0);
}

void TestReadoutFormat::placesTheTicks()
{
    // Truncated, not rounded: each value's position is the last one whose value does not exceed it.
    const std::array<double, 11> values = {0.1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    // For example, 3 lies at 100 + 100 × log10(3) = 147.7, truncated to 147; 9 lies at 195.4,
    // giving 195.
    const std::array<int, 11> positions = {0, 100, 130, 147, 160, 169, 177, 184, 190, 195, 200};
    for (std::size_t i = 0; i < values.size(); ++i) {
        QCOMPARE(slider_scale::PositionOf(values[i]), positions[i]);
        QVERIFY(slider_scale::ValueOf(positions[i]) <= values[i]);
        // The last position has no next one to compare against.
        if (positions[i] < slider_scale::kMaxPosition)
            QVERIFY(slider_scale::ValueOf(positions[i] + 1) > values[i]);
    }
}

// Only a QCoreApplication is made, which is enough for code that draws and shows nothing.
QTEST_GUILESS_MAIN(TestReadoutFormat)
#include "tst_readout_format.moc"
