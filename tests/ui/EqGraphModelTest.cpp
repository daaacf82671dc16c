/*
 * Checks the curves an EqGraphModel draws for an equaliser, and the formulas that turn gain and
 * frequency into pixels. The fixture starts from a flat equaliser, so whatever bends the curve
 * comes from the test's own change. The model calculates later, from the event loop, so a test
 * changes a band or filter, calls settle() and only then reads the curves. Pixel y grows
 * downwards: 0 dB lies at half height and a boost gives a smaller y. The projection tests at the
 * end need no equaliser and call the formulas directly.
 */
#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/blocks/Passband.h"
#include "ui/channels/equalisers/EqBandPoints.h"
#include "ui/channels/equalisers/EqGraphModel.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/equalisers/EqualiserBands.h"

#include "model/blocks/IEqualiser.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using UiBlocksTest::ConsoleBlocksTest;
using UserInterface::EqGraphModel;
using UserInterface::EqualiserBand;

constexpr float Width = 500.0f;
constexpr float Height = 200.0f;

class EqGraphModelTest : public ConsoleBlocksTest
{
protected:
    EqGraphModelTest()
    {
        // Both filters and every band are made neutral before the model gets the equaliser, and
        // the size is set first too, so the first settled curve is a flat line at the final size.
        equaliser = factories.equalisers.create(input(0)->equaliser(), input(0));
        equaliser->passBand()->setHighPassEnabled(false);
        equaliser->passBand()->setLowPassEnabled(false);
        for (int i = 0; i < bands()->count(); ++i)
            bands()->at(i)->setGain(0.0);
        model.setWidth(Width);
        model.setHeight(Height);
        model.setEqModel(equaliser);
        settle();
    }

    UserInterface::EqualiserBands *bands() const { return equaliser->bands(); }
    // The band lists are direct children of the model, and the index follows the order in which
    // they were added. An index past the end gives null, so callers check the pointer.
    const UserInterface::EqBandPoints *bandPoints(int index) const
    {
        const auto lists =
            model.findChildren<UserInterface::EqBandPoints *>(QString(), Qt::FindDirectChildrenOnly);
        return lists.value(index);
    }
    // Waits for the band lists and the model to finish their deferred work.
    void settle()
    {
        // Waits up to 500 ms for one graphChanged, then 30 ms more for work that follows it. A
        // timeout is not a failure: when nothing changes, the call just takes the full time.
        QSignalSpy graph(&model, &EqGraphModel::graphChanged);
        graph.wait(500);
        QTest::qWait(30);
    }
    // An empty curve counts as flat, because all_of is true for no points. The size has to be
    // checked separately where that matters.
    static bool flatAtMiddle(const QVector<QPointF> &curve)
    {
        return std::all_of(curve.begin(), curve.end(),
                           [](const QPointF &p) { return std::fabs(p.y() - Height / 2.0) < 1e-4; });
    }

    UserInterface::Equaliser *equaliser = nullptr;
    EqGraphModel model;
};

TEST_F(EqGraphModelTest, FlatBandsWithFiltersOffDrawAFlatLineAtHalfHeight)
{
    const QVector<QPointF> &curve = model.eqCurve();
    ASSERT_GE(curve.size(), 2);
    EXPECT_TRUE(flatAtMiddle(curve));
    EXPECT_DOUBLE_EQ(curve.first().x(), 0.0);
    EXPECT_DOUBLE_EQ(curve.last().x(), Width);
    // With both filters off the active curve is just two points, (0, 100) and (500, 100).
    EXPECT_EQ(model.activeFilterCurve(), (QVector<QPointF>{{0.0, Height / 2.0}, {Width, Height / 2.0}}));
    EXPECT_FALSE(flatAtMiddle(model.filterCurve())) << "both filters are drawn, enabled or not";
    EXPECT_EQ(model.curvePoints(), model.eqCurve());
    EXPECT_EQ(model.passbandFillPoints(), model.activeFilterCurve());
}

TEST_F(EqGraphModelTest, BellPeaksAtItsFrequencyOnTwoNeighbouringPixels)
{
    EqualiserBand *band = bands()->at(0);
    band->setShape(EqualiserBand::BellCurve);
    band->setFrequency(1000);
    band->setQValue(1.0);
    band->setGain(12.0);
    settle();

    const QVector<QPointF> &curve = model.eqCurve();
    // The highest point on screen has the smallest y, hence the minimum.
    const double peak = std::min_element(curve.begin(), curve.end(), [](const QPointF &a, const QPointF &b) {
                            return a.y() < b.y();
                        })->y();
    // The axis runs from -22 to 22 dB, 44 dB in all. 12 dB lies 34 dB above the bottom, so y = 200
    // - 34 * 200 / 44, about 45.5.
    EXPECT_NEAR(peak, Height - 34.0 * Height / 44.0, 1e-3);
    // The band's own points hold the peak twice: the centre and the first mirrored pixel.
    const auto *points = bandPoints(0);
    ASSERT_NE(points, nullptr);
    QVector<double> peakXs;
    // Band points hold y in decibels and x in pixels, so the peak is looked up as 12.0 here.
    for (const QPointF &point : points->points()) {
        if (std::fabs(point.y() - 12.0) < 1e-3)
            peakXs << point.x();
    }
    ASSERT_EQ(peakXs.size(), 2);
    EXPECT_DOUBLE_EQ(peakXs[1] - peakXs[0], 1.0);
    // The frequency axis is logarithmic from 8 to 50000 Hz: 1000 / 8 = 125 and 50000 / 8 = 6250,
    // which puts 1000 Hz at about x = 276.
    const double expected = Width * std::log(125.0) / std::log(6250.0);
    EXPECT_NEAR(peakXs[0], expected, 1.0);
}

TEST_F(EqGraphModelTest, ABandContributesFromATenthOfADecibel)
{
    const struct
    {
        double gain;
        bool contributes;
    } cases[] = {{0.05, false}, {0.1, true}, {-0.05, false}};
    // At 200 pixels for 44 dB, 0.05 dB would still move the curve by up to about 0.23 pixels, far
    // more than flatAtMiddle tolerates. A flat result therefore means the band was left out, not
    // that its effect was too small to see.
    for (const auto &c : cases) {
        bands()->at(1)->setGain(c.gain);
        settle();
        EXPECT_EQ(!flatAtMiddle(model.eqCurve()), c.contributes) << c.gain;
    }
}

TEST_F(EqGraphModelTest, ShelvesReachTheirEdgeAndDisablingTheHighPassLeavesOnlyItsLine)
{
    EqualiserBand *low = bands()->at(0);
    low->setShape(EqualiserBand::LowShelf);
    low->setGain(6.0);
    settle();
    EXPECT_LT(model.eqCurve().first().y(), Height / 2.0 - 1.0) << "a low shelf starts at x = 0";
    // Back to flat, so that the high pass alone shapes the next curves. The settle() below covers
    // both changes.
    low->setGain(0.0);

    equaliser->passBand()->setHighPassEnabled(true);
    equaliser->passBand()->setHighPassFrequency(200.0f);
    settle();
    EXPECT_FALSE(flatAtMiddle(model.eqCurve()));
    EXPECT_FALSE(flatAtMiddle(model.activeFilterCurve()));
    // A copy, so the later recalculation cannot change what it is compared with.
    const QVector<QPointF> filters = model.filterCurve();

    equaliser->passBand()->setHighPassEnabled(false);
    settle();
    EXPECT_TRUE(flatAtMiddle(model.eqCurve()));
    EXPECT_TRUE(flatAtMiddle(model.activeFilterCurve()));
    // This curve shows the filters whether or not they are enabled, so switching one off must
    // leave it as it was.
    EXPECT_EQ(model.filterCurve(), filters);
}

TEST_F(EqGraphModelTest, TenBandChangesWithinFiveMillisecondsCostOneCalculation)
{
    QSignalSpy graph(&model, &EqGraphModel::graphChanged);
    const UserInterface::EqBandPoints *firstBandPoints = bandPoints(0);
    ASSERT_NE(firstBandPoints, nullptr);
    QSignalSpy points(firstBandPoints, &UserInterface::EqGraphPoints::pointsChanged);
    // The event loop does not run inside this loop, and each gain differs from the one before. Ten
    // real changes are therefore pending when the wait below lets the deferred work run.
    for (int i = 1; i <= 10; ++i)
        bands()->at(0)->setGain(i);
    QTest::qWait(100);
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(graph.count(), 1);
}

TEST_F(EqGraphModelTest, NullOrSameEqualiserIsIgnored)
{
    QSignalSpy changed(&model, &EqGraphModel::eqModelChanged);
    const QVector<QPointF> curve = model.eqCurve();
    model.setEqModel(nullptr);
    model.setEqModel(equaliser);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.eqModel(), equaliser);
    EXPECT_EQ(model.eqCurve(), curve);
}

TEST(EqGraphProjectionTest, CoordinatesFollowTheAxisFormulas)
{
    EqGraphModel model;
    // Gains off the scale stop 3 pixels outside the graph. Unclamped, -30 dB would give 200 * 52 /
    // 44, about 236, instead of 203.
    EXPECT_FLOAT_EQ(model.yCoordinateForGain(-30.0f, Height, 22.0f, -22.0f), Height + 3.0f);
    EXPECT_FLOAT_EQ(model.yCoordinateForGain(30.0f, Height, 22.0f, -22.0f), -3.0f);
    EXPECT_FLOAT_EQ(model.yCoordinateForGain(0.0f, Height, 22.0f, -22.0f), Height / 2.0f);
    // A height of zero gives 0 dB instead of a division by zero.
    EXPECT_FLOAT_EQ(model.gainForYCoordinate(10.0f, 0.0f, 22.0f, -22.0f), 0.0f);
    EXPECT_FLOAT_EQ(model.gainForYCoordinate(0.0f, Height, 22.0f, -22.0f), 22.0f);
    const float x = model.xCoordinateForFrequency(1000.0f, Width, 50000.0f, 8.0f);
    EXPECT_NEAR(x, Width * std::log(125.0) / std::log(6250.0), 1e-3);
    EXPECT_NEAR(model.frequencyForXCoordinate(x, Width, 50000.0f, 8.0f), 1000.0f, 0.05f);
    // A lower limit of 0 Hz has no place on a logarithmic axis; the answer is 0.
    EXPECT_FLOAT_EQ(model.frequencyForXCoordinate(123.0f, Width, 50000.0f, 0.0f), 0.0f);
}

TEST(EqGraphProjectionTest, ThinningKeepsCornersAndDropsCollinearPoints)
{
    QVector<QPointF> line;
    for (int x = 0; x <= 8; ++x)
        line << QPointF(x, 5.0);
    const QVector<QPointF> thinned = EqGraphModel::thinned(line);
    EXPECT_LT(thinned.size(), line.size());
    EXPECT_EQ(thinned.first(), line.first());
    EXPECT_EQ(thinned.last(), line.last());

    // Each inner point is a corner, so none may go.
    const QVector<QPointF> zigzag{{0, 0}, {1, 4}, {2, 0}, {3, 4}, {4, 0}, {5, 4}};
    EXPECT_EQ(EqGraphModel::thinned(zigzag), zigzag);
    // Four points come back untouched even though they lie on one line.
    const QVector<QPointF> shortCurve{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(EqGraphModel::thinned(shortCurve), shortCurve);
}

} // namespace
