/*
 * Tests the painted Qt Quick items in two ways. Painted wraps an item and calls its
 * updatePaintNode directly, so a test can read rectangles, vertices and colours from the node
 * tree; rendered grabs an item from the shared window, and the test checks its pixels. Items built
 * from geometry nodes carry a further child with an image painted for the software renderer, which
 * the child counts include. The window has to exist first, and meters and panners also need their
 * provider's textures. Fixed models supply the readings, so the expected positions can be worked
 * out by hand.
 */
#include "app/services/painted/ConnectorCurve.h"
#include "app/services/painted/EqPassbandItem.h"
#include "app/services/painted/GEQItem.h"
#include "app/services/painted/MeterTextureProvider.h"
#include "app/services/painted/PannerTextureProvider.h"
#include "app/services/painted/ParametricEqItem.h"
#include "app/services/painted/QuickDynamicEqMeter.h"
#include "app/services/painted/QuickGainIndicator.h"
#include "app/services/painted/QuickGainReductionMeter.h"
#include "app/services/painted/QuickMeter.h"
#include "app/services/painted/QuickPanIndicator.h"
#include "app/services/painted/QuickUnitLabel.h"
#include "app/services/painted/ReducedOutputMeter.h"
#include "app/services/painted/ReverbDiagram.h"
#include "app/services/painted/SoftwarePaintedNode.h"
#include "app/services/painted/Spectrogram.h"
#include "app/services/rotaries/TQuickRotariesAttached.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/StereoMeter.h"
#include "ui/io/theme/ConsoleColors.h"

#include "model/meters/Meter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace UserInterface;

namespace {

// The texture providers bind to the first top-level window: one for the whole executable.
QQuickWindow &window()
{
    static QQuickWindow *shown = [] {
        auto *created = new QQuickWindow;
        created->resize(600, 400);
        created->show();
        if (!QTest::qWaitForWindowExposed(created))
            qWarning("The test window was never exposed");
        // Forces a full render now, so the scene graph is running before a test creates textures
        // or nodes.
        created->grabWindow();
        return created;
    }();
    return *shown;
}

// Exposes the item's paint to read its node tree as the renderer would get it.
template <class Item> class Painted : public Item
{
public:
    // Being a child of the shown window, the item can also be painted by the renderer, with a node
    // of its own. The tree in m_node belongs to this wrapper alone and is deleted with it.
    Painted(qreal width, qreal height) : Item(window().contentItem())
    {
        this->setSize(QSizeF(width, height));
    }
    ~Painted() override { delete m_node; }

    QSGNode *paint()
    {
        // The old tree goes in and the result replaces it, since an item may reuse its node, build
        // one or return null for nothing to draw.
        m_node = this->updatePaintNode(m_node, nullptr);
        return m_node;
    }
    // Paints again on each call, so the rectangle reflects the latest setters. The cast isn't
    // checked: the item must paint and the child must be a rectangle node.
    QRectF rectAt(int child)
    {
        return static_cast<QSGSimpleRectNode *>(paint()->childAtIndex(child))->rect();
    }

private:
    QSGNode *m_node = nullptr;
};

class FixedMeter : public IMeter
{
public:
    int shownValue = 0;
    int shownPeak = 0;
    int value() const override { return shownValue; }
    int peak() const override { return shownPeak; }
    // Both readings change before the one signal, so no item sees a new value with an old peak.
    // Assigning the fields directly sends no signal.
    void show(int value, int peak)
    {
        shownValue = value;
        shownPeak = peak;
        emit meterStateChanged();
    }
};

struct MeterFixture : testing::Test
{
    // The window has to exist before the textures are created, because the provider binds to it.
    // Without the textures the test stops here.
    void SetUp() override
    {
        window();
        MeterTextureProvider::instance()->createTextures();
        ASSERT_TRUE(MeterTextureProvider::instance()->isReady());
    }
    FixedMeter meter;
};

} // namespace

TEST_F(MeterFixture, MasksTheTextureDownToTheValueAndPlacesThePeak)
{
    Painted<QuickMeter> item(8, 240);
    item.setPeakSize(4);
    item.setModel(&meter);
    meter.show(225, 245);
    // 240 pixels over the 120 steps from 135 to 255 make 2 pixels a step. The mask covers (255 -
    // 225) x 2 = 60 from the top; the peak lies at (255 - 245) x 2 = 20 and is centred there, from
    // 18 to 22.
    EXPECT_EQ(item.rectAt(1), QRectF(0, 0, 8, 60));
    EXPECT_EQ(item.rectAt(2), QRectF(0, 18, 8, 4));
    auto *texture = static_cast<QSGSimpleTextureNode *>(item.paint()->childAtIndex(0));
    EXPECT_EQ(texture->rect(), QRectF(0, 0, 8, 240));
    EXPECT_NE(texture->texture(), nullptr);

    // 134 is below the scale and masks everything, while peak 136 is one step above the floor:
    // (255 - 136) x 2 - 2 = 236. At 135, further down, the peak is gone.
    meter.show(134, 136);
    EXPECT_EQ(item.rectAt(1), QRectF(0, 0, 8, 240));
    EXPECT_EQ(item.rectAt(2), QRectF(0, 236, 8, 4));
    meter.show(255, 135);
    EXPECT_EQ(item.rectAt(1), QRectF(0, 0, 8, 0));
    EXPECT_EQ(item.rectAt(2), QRectF());
}

TEST_F(MeterFixture, HorizontalMeterMasksFromTheRight)
{
    Painted<QuickMeter> item(240, 8);
    // Inverting is done by rotating the item half a turn, so in item coordinates the mask still
    // starts at the level and runs to the right end: 195 is 60 steps up, which is 120 pixels.
    item.setOrientation(MeterOrientation::InvertedHorizontal);
    EXPECT_EQ(item.rotation(), 180);
    item.setModel(&meter);
    meter.show(195, 0);
    EXPECT_EQ(item.rectAt(1), QRectF(120, 0, 120, 8));
}

TEST_F(MeterFixture, WithoutModelNothingIsPainted)
{
    Painted<QuickMeter> item(8, 240);
    EXPECT_EQ(item.paint(), nullptr);
}

TEST_F(MeterFixture, DisabledMeterShowsTheValueOnlyWhenAskedAndNeverThePeak)
{
    Painted<QuickMeter> item(8, 240);
    item.setModel(&meter);
    meter.show(225, 245);
    // Disabling hides the peak at once but keeps the value; only with drawWhenNotEnabled off does
    // the mask cover the full 240 pixels as well.
    item.setEnabled(false);
    EXPECT_EQ(item.rectAt(1), QRectF(0, 0, 8, 60));
    EXPECT_EQ(item.rectAt(2), QRectF());
    item.setDrawWhenNotEnabled(false);
    EXPECT_EQ(item.rectAt(1), QRectF(0, 0, 8, 240));
    EXPECT_EQ(MeterTextureProvider::instance()->texture(MeterOrientation::Vertical, QuickMeter::DefaultMeter,
                                                        false),
              static_cast<QSGSimpleTextureNode *>(item.paint()->childAtIndex(0))->texture());
}

TEST_F(MeterFixture, ShareMeterUsesTheFlatTextures)
{
    MeterTextureProvider *provider = MeterTextureProvider::instance();
    // Textures are shared where they can be: the share meter has its own, the dynamic EQ meter
    // uses the default one. The inverted horizontal meter reuses the horizontal texture, as the
    // rotation does the rest.
    EXPECT_NE(provider->texture(MeterOrientation::Vertical, QuickMeter::ShareMeter, true),
              provider->texture(MeterOrientation::Vertical, QuickMeter::DefaultMeter, true));
    EXPECT_EQ(provider->texture(MeterOrientation::Vertical, QuickMeter::DynEqMeter, true),
              provider->texture(MeterOrientation::Vertical, QuickMeter::DefaultMeter, true));
    EXPECT_EQ(provider->texture(MeterOrientation::InvertedHorizontal, QuickMeter::DefaultMeter, true),
              provider->texture(MeterOrientation::Horizontal, QuickMeter::DefaultMeter, true));
}

TEST_F(MeterFixture, IdleMeterAsksForNoPaintOnceItDrewNothing)
{
    Painted<QuickMeter> item(8, 240);
    item.setModel(&meter);
    // 100 is below 135, so this draws an empty meter. The waits let that frame and any follow-up
    // pass before counting starts.
    meter.show(100, 100);
    QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frames.wait(1000));
    QTest::qWait(50);
    frames.clear();
    // A change from nothing to nothing: still under 135, so no update may be requested. The spy
    // watches the whole window, so another animated item in it would break this check.
    meter.show(120, 110);
    QTest::qWait(50);
    EXPECT_EQ(frames.count(), 0);
    meter.show(200, 0);
    EXPECT_TRUE(frames.wait(1000));
}

TEST_F(MeterFixture, GainReductionAndDynamicEqMetersClampToTheItem)
{
    // At 72 pixels these meters show 36 steps of 2 pixels, counted down from 255: 237 is 18 steps,
    // so 72 - 36 = 36 stays masked, and 219 uses the full height. Below 219 the two part ways:
    // gain reduction stays fully lit, the dynamic EQ meter goes dark.
    struct Case
    {
        int value;
        double gainReductionMask;
        double dynamicEqMask;
    };
    // A reading of 0 is nothing metered: both stay masked.
    const Case cases[] = {{255, 72, 72}, {237, 36, 36}, {219, 0, 0}, {218, 0, 72}, {1, 0, 72}, {0, 72, 72}};
    Painted<QuickGainReductionMeter> gainReduction(8, 72);
    Painted<QuickDynamicEqMeter> dynamicEq(8, 72);
    gainReduction.setModel(&meter);
    dynamicEq.setModel(&meter);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        meter.show(c.value, 0);
        EXPECT_EQ(gainReduction.rectAt(1).height(), c.gainReductionMask);
        EXPECT_EQ(dynamicEq.rectAt(1).height(), c.dynamicEqMask);
    }
}

TEST_F(MeterFixture, ReducedOutputWithoutReductionModelShowsAllVerticallyAndNoneHorizontally)
{
    Painted<ReducedOutputMeter> vertical(8, 240);
    Painted<ReducedOutputMeter> horizontal(240, 8);
    horizontal.setOrientation(MeterOrientation::Horizontal);
    vertical.setModel(&meter);
    horizontal.setModel(&meter);
    // Without a reduction model the reading of 200 plays no part: the vertical mask is empty and
    // the horizontal one covers the full width.
    meter.show(200, 0);
    EXPECT_EQ(vertical.rectAt(1), QRectF(0, 0, 8, 0));
    EXPECT_EQ(horizontal.rectAt(1), QRectF(0, 0, 240, 8));

    FixedMeter reduction;
    // A reduction reading counts down from 255, so 245 takes 10 steps away. The 65 steps worked
    // out below light 130 of 240 pixels and leave 110 masked.
    reduction.shownValue = 245;
    vertical.setReductionModel(&reduction);
    vertical.setMakeUpGain(5);
    // 2 x 5 + 200 - 135 - 10 = 65 steps of 2 pixels.
    EXPECT_EQ(vertical.rectAt(1), QRectF(0, 0, 8, 110));
}

namespace {

// Band gains sit in role UserRole + 1, one row a band, and the model owns the rows. The item is
// declared after the model, so it is destroyed first. 32 bands over 320 pixels put band i at x =
// 10 x (i + 1).
struct GraphicEqFixture : testing::Test
{
    GraphicEqFixture()
    {
        for (int band = 0; band < 32; ++band) {
            auto *row = new QStandardItem;
            row->setData(0.0, Qt::UserRole + 1);
            bands.appendRow(row);
        }
        item.setBandModel(&bands);
    }
    // Child 2 holds one line a band with two vertices: band i owns vertices 2i and 2i + 1, and the
    // second one marks the end of its gain.
    QPointF vertex(int index)
    {
        auto *bars = static_cast<QSGGeometryNode *>(item.paint()->childAtIndex(2));
        const QSGGeometry::Point2D &point = bars->geometry()->vertexDataAsPoint2D()[index];
        return {point.x, point.y};
    }

    QStandardItemModel bands;
    Painted<GEQItem> item{320, 160};
};

} // namespace

TEST_F(GraphicEqFixture, PaintsNothingWithoutAHighlightRange)
{
    EXPECT_EQ(item.paint(), nullptr);
}

TEST_F(GraphicEqFixture, BandLineRisesFromTheCentreByItsGain)
{
    item.setHighlightMinIndex(2);
    item.setHighlightMaxIndex(4);
    // The scale is 160 x 0.95 / 24 = 6.33 pixels per dB, so 6 dB rise 38 pixels, from 80 to 42.
    bands.item(4)->setData(6.0, Qt::UserRole + 1);
    EXPECT_FLOAT_EQ(vertex(8).x(), 50.0f);
    EXPECT_FLOAT_EQ(vertex(8).y(), 80.0f);
    EXPECT_NEAR(vertex(9).y(), 42.0, 1e-4);
    EXPECT_EQ(static_cast<QSGGeometryNode *>(item.paint()->childAtIndex(2))->geometry()->vertexCount(), 64);

    // A gain below 0.3 dB is a short mark around the centre.
    bands.item(5)->setData(0.2, Qt::UserRole + 1);
    const double perDb = 160 * 0.95 / 24;
    EXPECT_NEAR(vertex(10).y(), 80 - 0.145 * perDb, 1e-4);
    EXPECT_NEAR(vertex(11).y(), 80 + 0.29 * perDb, 1e-4);
}

TEST_F(GraphicEqFixture, ActiveItemHighlightsTheBandRange)
{
    item.setHighlightMinIndex(2);
    item.setHighlightMaxIndex(4);
    item.setHighlightColor(Qt::white);
    item.setActive(true);
    // Bands 2 and 4 lie at x 30 and 50; half a band's spacing on either side gives 25 to 55.
    EXPECT_EQ(item.rectAt(1), QRectF(25, 0, 30, 160));
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(item.paint()->childAtIndex(1))->color(), QColor(Qt::white));
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(item.paint()->childAtIndex(0))->color(), QColor(Qt::yellow));
    item.setActive(false);
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(item.paint()->childAtIndex(1))->color(),
              QColor(Qt::transparent));
}

TEST_F(GraphicEqFixture, MaximumBarHeightSetsThePixelsPerDb)
{
    item.setHighlightMinIndex(0);
    item.setHighlightMaxIndex(0);
    // Gives 12 dB 60 pixels in place of the share of the height used otherwise, so the line ends
    // at 80 - 60 = 20.
    item.setMaxBandBarHeight(60);
    bands.item(0)->setData(12.0, Qt::UserRole + 1);
    EXPECT_NEAR(vertex(1).y(), 80.0 - 60.0, 1e-4);
}

TEST(GainIndicator, FillsThroughTheFaderCurveAndClampsToTheItem)
{
    window();
    struct Case
    {
        double value;
        double level;
    };
    // Width 511 lets the fader level be read as pixels: 0 dB gives 400, and the extremes end at 0
    // or 511. NaN compares false with every bound, so a plain range check could miss it; it has to
    // come out empty.
    const Case cases[] = {
        {0.0, 400}, {15.0, 511}, {-150.0, 0}, {-1000.0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    Painted<QuickGainIndicator> item(511, 10);
    // The gap mark is centred on the 0 dB level: 5 pixels from 398 around 400.
    EXPECT_EQ(item.rectAt(2), QRectF(398, 0, 5, 10));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        item.setValue(c.value);
        EXPECT_NEAR(item.rectAt(1).width(), c.level, 1e-3);
        // The tolerance above would let a width slightly under zero through.
        EXPECT_GE(item.rectAt(1).width(), 0.0);
    }
}

TEST(GainIndicator, ChangeWhileHiddenRepaintsWhenShown)
{
    window();
    Painted<QuickGainIndicator> item(511, 10);
    // Builds the tree while shown, so the check at the end proves that old nodes were updated.
    item.paint();
    item.setVisible(false);
    QSignalSpy changed(&item, &QuickGainIndicator::valueChanged);
    item.setValue(0);
    item.setValue(0);
    EXPECT_EQ(changed.count(), 1);
    item.setVisible(true);
    EXPECT_NEAR(item.rectAt(1).width(), 400, 1e-3);
}

namespace {

struct RotaryFixture : testing::Test
{
    QQuickItem item;
    TQuickRotariesAttached *rotaries = TQuickRotariesAttached::qmlAttachedProperties(&item);
    QSignalSpy any{rotaries, &TQuickRotariesAttached::rotaryChanged};

    // True only if the event was handled and accepted. sendEvent delivers at once, so the spies
    // are current on return.
    bool send(int number, int change, bool pressed, bool touched)
    {
        QRotaryEvent event(number, change, pressed, touched);
        return QCoreApplication::sendEvent(&item, &event) && event.isAccepted();
    }
};

} // namespace

TEST_F(RotaryFixture, TurningWinsOverPressingAndPressingOverTouching)
{
    QSignalSpy changed(rotaries, &TQuickRotariesAttached::rotary3Changed);
    QSignalSpy pressed(rotaries, &TQuickRotariesAttached::rotary3Pressed);
    QSignalSpy touched(rotaries, &TQuickRotariesAttached::rotary3Touched);
    // One specific signal per event, picked in this order: a change other than 0, then pressed,
    // then touched. The general rotaryChanged comes with each, as none was accepted.
    send(3, 3, true, true);
    send(3, 0, true, true);
    send(3, 0, false, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(touched.count(), 1);
    EXPECT_EQ(any.count(), 3);
}

TEST_F(RotaryFixture, AcceptingHandlerStopsTheEventAtTheItem)
{
    QObject::connect(rotaries, &TQuickRotariesAttached::rotary2Changed, [](QQuickRotaryEvent *event) {
        EXPECT_EQ(event->valueChange(), -2);
        // Accepting ends the event here, so the general signal isn't sent. Rotary 7 has no handler
        // and shows the other way: not accepted, general signal sent.
        event->setProperty("accepted", true);
    });
    EXPECT_TRUE(send(2, -2, false, false));
    EXPECT_EQ(any.count(), 0);
    EXPECT_FALSE(send(7, 1, false, false));
    EXPECT_EQ(any.count(), 1);
}

TEST(Rotaries, ObjectThatIsNoItemGetsNoFilter)
{
    QObject plain;
    TQuickRotariesAttached *rotaries = TQuickRotariesAttached::qmlAttachedProperties(&plain);
    QSignalSpy any(rotaries, &TQuickRotariesAttached::rotaryChanged);
    QRotaryEvent event(1, 1, false, false);
    QCoreApplication::sendEvent(&plain, &event);
    EXPECT_EQ(any.count(), 0);
    // Sharing the number of QEvent::User would make other custom events look like rotary ones.
    EXPECT_NE(rotaryEventType, int(QEvent::User));
}

namespace {

// Vertex 2 of a dot is its opaque centre, while vertex 0 is transparent, which gives the dot a
// soft rim.
QPointF dotCentre(QSGNode *root, int dot)
{
    const auto *v =
        static_cast<QSGGeometryNode *>(root->childAtIndex(dot))->geometry()->vertexDataAsColoredPoint2D();
    return {v[2].x, v[2].y};
}

} // namespace

TEST(ConnectorCurve, DefaultCurveRunsFromCornerToCorner)
{
    window();
    Painted<ConnectorCurve> curve(100, 50);
    // 20 dots by default, so dot i stands at i / 19 of the curve and the last one exactly at its
    // end.
    QSGNode *root = curve.paint();
    // The last child is the software renderer's painted image.
    ASSERT_EQ(root->childCount(), 21);
    EXPECT_EQ(dotCentre(root, 0), QPointF(0, 0));
    EXPECT_EQ(dotCentre(root, 19), QPointF(100, 50));
    const auto *first =
        static_cast<QSGGeometryNode *>(root->childAtIndex(0))->geometry()->vertexDataAsColoredPoint2D();
    EXPECT_EQ(first[0].a, 0);
    EXPECT_EQ(first[2].a, 255);
}

TEST(ConnectorCurve, DotCountFollowsTheSegmentCountDownToOneAndNone)
{
    window();
    Painted<ConnectorCurve> curve(100, 50);
    // P1 is relative to the item, so 0.5, 0.5 of 100 x 50 puts the first dot at 50, 25 whatever
    // the count.
    curve.setP1(QPointF(0.5, 0.5));
    QSignalSpy changed(&curve, &ConnectorCurve::segmentCountChanged);
    // Going down, to none and up again makes the item both drop and add dots. A single dot is the
    // edge case for spacing, as there are no dots - 1 gaps to divide by. A negative count still
    // signals a change but draws no dots.
    const struct
    {
        int segments;
        int dots;
    } cases[] = {{30, 30}, {5, 5}, {1, 1}, {0, 0}, {-3, 0}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.segments);
        curve.setSegmentCount(c.segments);
        QSGNode *root = curve.paint();
        ASSERT_EQ(root->childCount(), c.dots + 1);
        if (c.dots > 0) {
            EXPECT_EQ(dotCentre(root, 0), QPointF(50, 25));
        }
    }
    EXPECT_EQ(changed.count(), 6);
}

TEST(PanIndicator, StretchRunsFromTheCentreToThePanPositionWithTheHandleThere)
{
    window();
    PannerTextureProvider::instance()->createTextures();
    ASSERT_TRUE(PannerTextureProvider::instance()->isReady());
    Painted<QuickPanIndicator> pan(200, 4);
    pan.setIndicatorColor(Qt::red);
    // The item is 200 wide and pan runs from -100 to 100, so x is value + 100.
    const struct
    {
        double value;
        float x;
    } cases[] = {{-100, 0}, {0, 100}, {50, 150}, {100, 200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        pan.setValue(c.value);
        QSGNode *root = pan.paint();
        const auto *line = static_cast<QSGGeometryNode *>(root->childAtIndex(0))->geometry();
        EXPECT_EQ(line->lineWidth(), 4.0f);
        // Vertices 2 and 3 are the coloured stretch: one fixed at the centre, the other at the pan
        // position. The handle is 8 pixels square and centred on the item's top edge, hence -4.
        EXPECT_EQ(line->vertexDataAsColoredPoint2D()[2].x, 100.0f);
        EXPECT_EQ(line->vertexDataAsColoredPoint2D()[3].x, c.x);
        EXPECT_EQ(line->vertexDataAsColoredPoint2D()[3].r, 255);
        EXPECT_EQ(static_cast<QSGSimpleTextureNode *>(root->childAtIndex(1))->rect(),
                  QRectF(c.x - 4, -4, 8, 8));
    }
}

TEST(PanIndicator, DisabledIndicatorShowsTheGreyHandle)
{
    window();
    PannerTextureProvider::instance()->createTextures();
    Painted<QuickPanIndicator> pan(200, 4);
    auto handle = [&] {
        return static_cast<QSGSimpleTextureNode *>(pan.paint()->childAtIndex(1))->texture();
    };
    EXPECT_EQ(handle(), PannerTextureProvider::instance()->texture(true));
    pan.setEnabled(false);
    EXPECT_EQ(handle(), PannerTextureProvider::instance()->texture(false));
    pan.setEnabled(true);
    EXPECT_EQ(handle(), PannerTextureProvider::instance()->texture(true));
}

namespace {

// An analyser model over meters that show fixed values, lowest band first.
class FixedBands
{
public:
    FixedBands(int count, int value)
    {
        QList<IMeter *> bands;
        for (int band = 0; band < count; ++band) {
            auto *meter = new FixedMeter;
            meter->shownValue = value;
            meters.emplace_back(meter);
            bands.append(meter);
        }
        analyser = std::make_unique<SpectrumAnalyzer>(nullptr, bands, nullptr);
    }
    // Owns the meters; the analyser only gets raw pointers. Declared first, the list is destroyed
    // after it.
    std::vector<std::unique_ptr<FixedMeter>> meters;
    std::unique_ptr<SpectrumAnalyzer> analyser;
};

QColor rowColour(QSGNode *root, int child, int row)
{
    const auto &v = static_cast<QSGGeometryNode *>(root->childAtIndex(child))
                        ->geometry()
                        ->vertexDataAsColoredPoint2D()[2 * row];
    return QColor(v.r, v.g, v.b, v.a);
}

// The x where a row's mask begins, which is where its visible level ends. A row has two vertices,
// so row r starts at vertex 2r.
float maskStart(QSGNode *root, int child, int row)
{
    return static_cast<QSGGeometryNode *>(root->childAtIndex(child))
        ->geometry()
        ->vertexDataAsPoint2D()[2 * row]
        .x;
}

} // namespace

TEST(Spectrogram, RowsAboveTheEnabledRangeTakeTheHighColour)
{
    window();
    MeterTextureProvider::instance()->createTextures();
    FixedBands bands(30, 255);
    Painted<Spectrogram> item(240, 290);
    item.setRightSpectrogram(bands.analyser.get());
    item.setHighColor(Qt::red);
    item.setMidColor(Qt::green);
    item.setHighRangeActive(true);
    item.setMaxEnabledFrequency(1000);
    QSGNode *root = item.paint();
    // The last child is the software renderer's painted image.
    ASSERT_EQ(root->childCount(), 3);
    // Rows go down from 20 kHz in third octaves: row 12 is 1250 Hz and row 13 is 1000 Hz, the
    // limit, which still counts as inside.
    for (int row = 0; row <= 12; ++row)
        EXPECT_EQ(rowColour(root, 0, row), QColor(Qt::red)) << row;
    EXPECT_EQ(rowColour(root, 0, 13), QColor(Qt::green));
    EXPECT_EQ(maskStart(root, 1, 0), 240.0f);
    EXPECT_EQ(item.topOffsetY(), -2.0);
}

TEST(Spectrogram, RowsWithoutABandShowNoLevelAndTheRightSideComesFirst)
{
    window();
    MeterTextureProvider::instance()->createTextures();
    FixedBands left(20, 195);
    auto right = std::make_unique<FixedBands>(30, 255);
    Painted<Spectrogram> item(240, 290);
    item.setLeftSpectrogram(left.analyser.get());
    item.setRightSpectrogram(right->analyser.get());
    QSGNode *root = item.paint();
    // Two nodes a side, colour lines and mask, plus the image: the right side takes children 0 and
    // 1, the left side 2 and 3.
    ASSERT_EQ(root->childCount(), 5);
    EXPECT_EQ(maskStart(root, 1, 0), 240.0f);
    // 60 steps of one pixel out from the centre on the left.
    EXPECT_EQ(maskStart(root, 3, 0), 60.0f);
    EXPECT_EQ(maskStart(root, 3, 19), 60.0f);
    // The left analyser has 20 bands for 30 rows. The remaining rows start their mask at the
    // centre, 120, so nothing of them shows.
    for (int row = 20; row < 30; ++row)
        EXPECT_EQ(maskStart(root, 3, row), 120.0f) << row;

    // Destroys the analyser the item was given: that side's nodes must go, and the left side moves
    // up to children 0 and 1.
    right.reset();
    EXPECT_EQ(item.paint()->childCount(), 3);
    EXPECT_EQ(maskStart(item.paint(), 1, 0), 60.0f);

    // A band meter gone before its analyser shows no level.
    left.meters.front().reset();
    // The first meter is the lowest band, which row 19 shows; its neighbour keeps its 60 pixels.
    EXPECT_EQ(maskStart(item.paint(), 1, 19), 120.0f);
    EXPECT_EQ(maskStart(item.paint(), 1, 18), 60.0f);
}

namespace {

// Goes straight to the item, past the window's own delivery. Only x varies, and a release reports
// no button still held.
void sendMouse(QQuickItem &item, QEvent::Type type, int x)
{
    QMouseEvent event(type, QPointF(x, 10), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &event);
}

} // namespace

TEST(ReverbDiagram, TimesAreLimitedAndSteepnessOutsideItsRangeIgnored)
{
    window();
    Painted<ReverbDiagram> diagram(340, 100);
    // Times are brought into 0 to 4250 and the pre-delay down to 500, while a steepness of 0 or 1
    // is dropped and the old one stays.
    const struct
    {
        double asked;
        double stored;
    } times[] = {{5000, 4250}, {-10, 0}, {1000, 1000}};
    for (const auto &c : times) {
        diagram.setReverbTime(c.asked);
        EXPECT_EQ(diagram.reverbTime(), c.stored);
    }
    diagram.setPreDelay(800);
    EXPECT_EQ(diagram.preDelay(), 500);
    const double steep = diagram.steepValue();
    diagram.setSteepValue(1.0);
    diagram.setSteepValue(0.0);
    EXPECT_EQ(diagram.steepValue(), steep);
    EXPECT_EQ(diagram.paint()->childCount(), 6);
}

TEST(ReverbDiagram, InvisibleDiagramStoresSilently)
{
    window();
    Painted<ReverbDiagram> diagram(340, 100);
    diagram.setVisible(false);
    QSignalSpy changed(&diagram, &ReverbDiagram::reverbTimeChanged);
    diagram.setReverbTime(2000);
    EXPECT_EQ(diagram.reverbTime(), 2000);
    EXPECT_EQ(changed.count(), 0);
}

TEST(ReverbDiagram, DragStopsAtTheRightEdgeAndAtThePreDelayEnd)
{
    window();
    Painted<ReverbDiagram> diagram(340, 100);
    QQuickItem handle;
    handle.setSize(QSizeF(10, 10));
    diagram.setHandle(&handle);
    EXPECT_EQ(handle.parentItem(), &diagram);
    diagram.setPreDelay(250);
    diagram.setReverbTime(1000);
    QSignalSpy dragging(&diagram, &ReverbDiagram::draggingActiveChanged);
    sendMouse(diagram, QEvent::MouseButtonPress, 100);
    EXPECT_TRUE(diagram.draggingActive());
    // Small steps far past either end: the time stops within one step of the limits.
    const double stepTime = 10 / ((340 - diagram.minReverbTimeX()) / 4250);
    // The last position may miss the limit by less than one step, so the checks allow for a move
    // past the edge being refused instead of cut short.
    for (int x = 110; x <= 1100; x += 10)
        sendMouse(diagram, QEvent::MouseMove, x);
    EXPECT_LE(diagram.reverbTime(), 4250 + 1e-6);
    EXPECT_GT(diagram.reverbTime(), 4250 - stepTime);
    // Adding 5 gives the middle of the handle, which has to sit at the x of the current time.
    EXPECT_NEAR(handle.x() + 5,
                diagram.minReverbTimeX() + diagram.reverbTime() / 4250 * (340 - diagram.minReverbTimeX()),
                1e-6);
    for (int x = 1090; x >= -1000; x -= 10)
        sendMouse(diagram, QEvent::MouseMove, x);
    EXPECT_GE(diagram.reverbTime(), 0.0);
    EXPECT_LT(diagram.reverbTime(), stepTime);
    sendMouse(diagram, QEvent::MouseButtonRelease, 0);
    EXPECT_FALSE(diagram.draggingActive());
    EXPECT_EQ(dragging.count(), 2);
    // The handle is declared after the diagram and so destroyed first; this takes it out of the
    // diagram beforehand.
    diagram.setHandle(nullptr);
}

namespace {

// Measures with the application's font at the label's pixel size, so the expected widths follow
// whatever font the machine has.
int textWidth(int pixelSize, const QString &text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

int textHeight(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

} // namespace

TEST(UnitLabel, ImplicitSizeIsTheSumOfTheRunsWithOneExtraValuePixel)
{
    window();
    QuickUnitLabel label(window().contentItem());
    label.setValueTextSize(30);
    label.setUnitTextSize(15);
    label.setValueText(QStringLiteral("-12.5"));
    label.setUnitText(QStringLiteral("dB"));
    EXPECT_EQ(label.implicitWidth(),
              textWidth(30, QStringLiteral("-12.5")) + 1 + textWidth(15, QStringLiteral("dB")));
    EXPECT_EQ(label.implicitHeight(), textHeight(30));
}

TEST(UnitLabel, TextsSetWhileHiddenAreMeasuredWhenShown)
{
    window();
    QuickUnitLabel label(window().contentItem());
    label.setVisible(false);
    QSignalSpy changed(&label, &QuickUnitLabel::valueTextChanged);
    label.setValueText(QStringLiteral("100"));
    label.setSuffixText(QStringLiteral("%"));
    EXPECT_EQ(changed.count(), 1);
    // No measuring while hidden: the width stays 0 until the item is shown, though the change
    // signal goes out at once.
    EXPECT_EQ(label.implicitWidth(), 0);
    label.setVisible(true);
    EXPECT_EQ(label.implicitWidth(),
              textWidth(16, QStringLiteral("100")) + 1 + textWidth(16, QStringLiteral("%")));
    EXPECT_EQ(label.implicitHeight(), textHeight(16));
}

TEST(UnitLabel, RightAlignedRunsEndAtTheRightEdge)
{
    window();
    QuickUnitLabel label(window().contentItem());
    label.setValueText(QStringLiteral("5"));
    label.setUnitText(QStringLiteral("ms"));
    label.setTextAlignment(Qt::AlignRight);
    label.setSize(QSizeF(200, 40));
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.paint(&painter);
    painter.end();
    // Columns run left to right over an image that began transparent, so the last hit is the
    // rightmost drawn pixel. If nothing was drawn it stays -1 and the check fails.
    int rightmost = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0)
                rightmost = x;
        }
    }
    EXPECT_GT(rightmost, 200 - textWidth(16, QStringLiteral("ms")) - 1);
}

namespace {

// One curve serves all three queries, and changing it sends no signal by itself.
class FixedEqPoints : public IEqGraphPoints
{
public:
    QVector<QPointF> curve;
    QVector<QPointF> curvePoints() const override { return curve; }
    QVector<QPointF> passbandCurvePoints() const override { return curve; }
    QVector<QPointF> passbandFillPoints() const override { return curve; }
};

// Index 2 reads full, 3 reads nothing and the others sit halfway at 195. Q_OBJECT in this source
// file is why the generated moc file is included at the end.
class FixedRta : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE float valueAt(int index) const { return index == 2 ? 255.0f : index == 3 ? 135.0f : 195.0f; }
};

const QSGGeometry *childGeometry(QSGNode *root, int child)
{
    return static_cast<QSGGeometryNode *>(root->childAtIndex(child))->geometry();
}

} // namespace

TEST(EqGraph, CurveIsTwoFadingStripsOverAFill)
{
    window();
    FixedEqPoints points;
    points.curve = {{0, 50}, {50, 50}, {100, 20}};
    Painted<ParametricEqItem> graph(400, 120);
    EXPECT_EQ(graph.paint(), nullptr);
    graph.setGraphModel(&points);
    QSGNode *root = graph.paint();
    // The fifth child is the software renderer's painted image.
    ASSERT_EQ(root->childCount(), 5);
    // Each curve point gives the fill two vertices, one on the curve and one at the bottom edge,
    // 120.
    const auto *fill = childGeometry(root, 0)->vertexDataAsPoint2D();
    EXPECT_EQ(childGeometry(root, 0)->vertexCount(), 6);
    EXPECT_EQ(fill[1].y, 120.0f);
    // In both strips the even vertices lie on the curve, opaque, and the odd ones at the edge,
    // transparent. The edges of the flat part are 50 + 2 and 50 - 2.
    const auto *upper = childGeometry(root, 2)->vertexDataAsColoredPoint2D();
    const auto *lower = childGeometry(root, 3)->vertexDataAsColoredPoint2D();
    // A flat first segment: the strips fade out by half the line width straight up and down.
    EXPECT_FLOAT_EQ(upper[1].y, 52.0f);
    EXPECT_FLOAT_EQ(lower[1].y, 48.0f);
    EXPECT_EQ(upper[0].a, 255);
    EXPECT_EQ(upper[1].a, 0);

    // An invisible fill is emptied, not removed, so the numbering of the children stays the same.
    graph.setFillColor(Qt::transparent);
    EXPECT_EQ(childGeometry(graph.paint(), 0)->vertexCount(), 0);
    points.curve = {{10, 10}};
    root = graph.paint();
    EXPECT_EQ(childGeometry(root, 2)->vertexCount(), 2);
}

TEST(EqGraph, AnalyserBarsGrowFromTheCentreAndFlattenWhenSwitchedOff)
{
    window();
    FixedEqPoints points;
    points.curve = {{0, 50}, {400, 50}};
    FixedRta rta;
    Painted<ParametricEqItem> graph(600, 120);
    graph.setGraphModel(&points);
    graph.setRtaModel(&rta);
    graph.setDrawRta(true);
    QSGNode *bars = graph.paint()->childAtIndex(1);
    ASSERT_EQ(bars->childCount(), 30);
    // Bar 0 reads index 2, the full 255. The height is negative because the bar grows upwards:
    // from the centre at 60 to 10. Bar 1 reads 135 and is flat.
    const QRectF loudest = static_cast<QSGSimpleRectNode *>(bars->childAtIndex(0))->rect();
    EXPECT_EQ(loudest.x(), 150);
    EXPECT_NEAR(loudest.height(), -50.0, 1e-9);
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(bars->childAtIndex(1))->rect().height(), 0.0);
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(bars->childAtIndex(29))->rect().x(), 450);
    graph.setDrawRta(false);
    bars = graph.paint()->childAtIndex(1);
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(bars->childAtIndex(0))->rect().height(), 0.0);
}

TEST(PassbandGraph, FillsThePassbandFillPointsAndDrawsTheCurve)
{
    window();
    FixedEqPoints points;
    points.curve = {{0, 10}, {100, 10}};
    Painted<EqPassbandItem> graph(100, 50);
    graph.setGraphModel(&points);
    QSGNode *root = graph.paint();
    ASSERT_EQ(root->childCount(), 4);
    EXPECT_EQ(childGeometry(root, 0)->vertexCount(), 4);
    EXPECT_EQ(childGeometry(root, 1)->vertexCount(), 4);
}

namespace {

// The item as the software renderer draws it; transparent where it draws nothing.
QImage rendered(QQuickItem &item)
{
    // The grab is asynchronous and ends in an empty image if it can't start or takes over 2
    // seconds. Callers check the size first for that reason.
    const QSharedPointer<QQuickItemGrabResult> grab = item.grabToImage();
    if (!grab)
        return {};
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(2000))
        return {};
    return grab->image();
}

const QColor nothing(Qt::transparent);

// A graph 120 high over the points, its 6-pixel curve in the given colour over a blue fill.
void drawOverBlue(AbstractEqItem &graph, qreal width, const QColor &curve, IEqGraphPoints *points)
{
    graph.setSize(QSizeF(width, 120));
    graph.setLineWidth(6);
    graph.setCurveColor(curve);
    graph.setFillColor(Qt::blue);
    graph.setGraphModel(points);
}

} // namespace

TEST(EqGraph, SoftwareRendererShowsTheCurveOverItsFill)
{
    window();
    FixedEqPoints points;
    points.curve = {{0, 60}, {200, 60}, {300, 30}, {400, 30}};
    ParametricEqItem graph(window().contentItem());
    drawOverBlue(graph, 400, Qt::red, &points);
    const QImage image = rendered(graph);
    ASSERT_EQ(image.size(), QSize(400, 120));
    // 6 pixels around y 60 are curve; what lies lower is fill, what lies higher stays empty. At x
    // 350 the curve has risen to 30, so 60 is fill there.
    EXPECT_EQ(image.pixelColor(100, 60), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(350, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(350, 60), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(100, 20), nothing);

    points.curve = {{0, 90}, {400, 90}};
    // The points were changed in place, so the item has to be told by this signal. The old curve's
    // place is now above the new one and has to be empty.
    emit points.graphChanged();
    const QImage moved = rendered(graph);
    EXPECT_EQ(moved.pixelColor(100, 90), QColor(Qt::red));
    EXPECT_EQ(moved.pixelColor(100, 60), nothing);
}

TEST(EqGraph, SoftwareRendererShowsTheAnalyserBarsOnceBetweenFillAndCurve)
{
    window();
    FixedEqPoints points;
    points.curve = {{0, 30}, {600, 30}};
    FixedRta rta;
    ParametricEqItem graph(window().contentItem());
    drawOverBlue(graph, 600, Qt::red, &points);
    // Half transparent so that the blending can be measured: drawn once over nothing the bar keeps
    // alpha 128, drawn twice it would come to about 192.
    graph.setRtaColour(QColor(0, 255, 0, 128));
    graph.setRtaModel(&rta);
    graph.setDrawRta(true);
    const QImage image = rendered(graph);
    ASSERT_EQ(image.size(), QSize(600, 120));
    // The loudest bar spans x 150 .. 175 and y 10 .. 60.
    const QColor aboveFill = image.pixelColor(155, 20);
    EXPECT_EQ(aboveFill.green(), 255);
    EXPECT_NEAR(aboveFill.alpha(), 128, 2);
    const QColor overFill = image.pixelColor(155, 45);
    EXPECT_GT(overFill.green(), 100);
    EXPECT_GT(overFill.blue(), 100);
    EXPECT_EQ(image.pixelColor(100, 45), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(155, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(155, 5), nothing);
}

TEST(PassbandGraph, SoftwareRendererFillsOnlyTheEnabledFilters)
{
    window();
    // Starts the fill at 100, well below the curve at 40, so the gap between them shows whether
    // the item fills from its fill points or from the curve.
    struct PassbandPoints : FixedEqPoints
    {
        QVector<QPointF> passbandFillPoints() const override { return {{0, 100}, {400, 100}}; }
    } points;
    points.curve = {{0, 40}, {400, 40}};
    EqPassbandItem graph(window().contentItem());
    drawOverBlue(graph, 400, Qt::green, &points);
    const QImage image = rendered(graph);
    ASSERT_EQ(image.size(), QSize(400, 120));
    EXPECT_EQ(image.pixelColor(200, 40), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(200, 70), nothing);
    EXPECT_EQ(image.pixelColor(200, 110), QColor(Qt::blue));
}

TEST(Spectrogram, SoftwareRendererShowsEachRowFromTheCentreOutToItsLevel)
{
    window();
    MeterTextureProvider::instance()->createTextures();
    FixedBands left(30, 195);
    FixedBands right(30, 255);
    // Row 0 shows the last band.
    left.meters.back()->shownValue = 135;
    Spectrogram item(window().contentItem());
    item.setSize(QSizeF(240, 290));
    item.setMidColor(Qt::green);
    item.setHighColor(Qt::red);
    item.setHighRangeActive(true);
    item.setMaxEnabledFrequency(1000);
    item.setLeftSpectrogram(left.analyser.get());
    item.setRightSpectrogram(right.analyser.get());
    const QImage image = rendered(item);
    ASSERT_EQ(image.size(), QSize(240, 290));
    // Rows are 10 apart; row 20 (200 Hz) lies inside the range, row 0 (20 kHz) above it.
    EXPECT_EQ(image.pixelColor(230, 200), QColor(Qt::green));
    // The left side reads 195, 60 pixels out from the centre at 120: x 70 is lit, x 50 lies past
    // the end. y 206 falls between two rows.
    EXPECT_EQ(image.pixelColor(70, 200), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 200), nothing);
    EXPECT_EQ(image.pixelColor(230, 206), nothing);
    EXPECT_EQ(image.pixelColor(230, 1), QColor(Qt::red));
    // The last left band reads 135, so row 0 stays empty even 10 pixels from the centre.
    EXPECT_EQ(image.pixelColor(110, 1), nothing);
}

namespace {

// The pixel of an image that holds the point.
QColor pixelAt(const QImage &image, const QPointF &point)
{
    return image.pixelColor(int(point.x()), int(point.y()));
}

} // namespace

// Rectangle and texture nodes need no painted image: the software renderer draws them.
TEST_F(MeterFixture, SoftwareRendererShowsMeterAndGainBarWithoutAPaintedImage)
{
    QuickMeter level(window().contentItem());
    level.setSize(QSizeF(8, 240));
    level.setBackgroundColor(Qt::blue);
    level.setPeakColor(Qt::red);
    level.setPeakSize(4);
    level.setModel(&meter);
    meter.show(225, 245);
    const QImage meterImage = rendered(level);
    ASSERT_EQ(meterImage.size(), QSize(8, 240));
    // The background is the mask: it covers y 0 to 60 with the peak at 18 to 22 on top, and the
    // texture shows below.
    EXPECT_EQ(meterImage.pixelColor(4, 10), QColor(Qt::blue));
    EXPECT_EQ(meterImage.pixelColor(4, 20), QColor(Qt::red));
    EXPECT_NE(meterImage.pixelColor(4, 150), QColor(Qt::blue));
    EXPECT_NE(meterImage.pixelColor(4, 150), nothing);

    QuickGainIndicator gain(window().contentItem());
    gain.setSize(QSizeF(511, 10));
    gain.setColor(Qt::blue);
    gain.setIndicatorColor(Qt::green);
    gain.setGapColor(Qt::red);
    gain.setValue(0);
    const QImage gainImage = rendered(gain);
    ASSERT_EQ(gainImage.size(), QSize(511, 10));
    // At 0 dB the bar runs from 0 to 400, the gap mark covers its end and the rest is background.
    EXPECT_EQ(gainImage.pixelColor(200, 5), QColor(Qt::green));
    EXPECT_EQ(gainImage.pixelColor(400, 5), QColor(Qt::red));
    EXPECT_EQ(gainImage.pixelColor(450, 5), QColor(Qt::blue));
}

TEST_F(MeterFixture, MaskStartsInTheChannelMetersBackground)
{
    const QColor channelMeters = ConsoleColors::instance()->property("meterBackground").value<QColor>();
    ASSERT_TRUE(channelMeters.isValid());
    EXPECT_EQ(channelMeters.alpha(), 255);
    EXPECT_EQ(QuickMeter().backgroundColor(), channelMeters);
    EXPECT_EQ(QuickGainReductionMeter().backgroundColor(), channelMeters);
    EXPECT_EQ(ReducedOutputMeter().backgroundColor(), channelMeters);
}

// Drawn with the default mask, every kind of meter shows only that colour until its model reads a level.
TEST_F(MeterFixture, EveryKindOfMeterIsDarkWithoutALevelAndLitWithOne)
{
    // The items have no window until the loop gives them one through their parent; all of them
    // read the fixture's meter.
    QuickMeter level;
    QuickMeter horizontalLevel;
    QuickGainReductionMeter reduction;
    QuickGainReductionMeter verticalReduction;
    QuickDynamicEqMeter dynamicEq;
    ReducedOutputMeter reducedOutput;
    reducedOutput.setReductionModel(&meter);
    struct Case
    {
        const char *name;
        QuickMeter *item;
        MeterOrientation::Orientation orientation;
        QSizeF size;
    };
    const Case cases[] = {
        {"level", &level, MeterOrientation::Vertical, {8, 240}},
        {"horizontal level", &horizontalLevel, MeterOrientation::Horizontal, {240, 8}},
        {"gain reduction", &reduction, MeterOrientation::InvertedHorizontal, {240, 8}},
        {"vertical gain reduction", &verticalReduction, MeterOrientation::InvertedVertical, {8, 72}},
        {"dynamic EQ", &dynamicEq, MeterOrientation::Vertical, {8, 72}},
        {"reduced output", &reducedOutput, MeterOrientation::Vertical, {8, 240}},
    };
    const QColor dark = ConsoleColors::instance()->property("meterBackground").value<QColor>();
    // The colours along the meter's long middle line that are not the mask's.
    auto litPixels = [&](QuickMeter &item) {
        const QImage image = rendered(item);
        // A failed grab gives no pixels and would count as dark, so the size is checked here.
        EXPECT_EQ(image.size(), item.size().toSize());
        const bool vertical = image.height() > image.width();
        int lit = 0;
        for (int i = 0; i < (vertical ? image.height() : image.width()); ++i) {
            const QPoint at = vertical ? QPoint(image.width() / 2, i) : QPoint(i, image.height() / 2);
            lit += image.pixelColor(at) != dark;
        }
        return lit;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to nothing before each item, since the previous round left the reading at 230.
        meter.show(0, 0);
        c.item->setParentItem(window().contentItem());
        c.item->setOrientation(c.orientation);
        c.item->setSize(c.size);
        c.item->setModel(&meter);
        EXPECT_EQ(litPixels(*c.item), 0);
        meter.show(230, 230);
        EXPECT_GT(litPixels(*c.item), 0);
    }
}

// A stereo meter over real core meters draws what a meter fixed at the larger reading draws: while
// shown, after being hidden while its parts changed, and at the next change once shown again.
TEST_F(MeterFixture, AStereoMeterShownAgainDrawsTheCurrentLevel)
{
    auto leftCore = std::make_shared<OrvennaCore::Meter>(1);
    auto rightCore = std::make_shared<OrvennaCore::Meter>(2);
    UserInterface::Meter left(leftCore, nullptr), right(rightCore, nullptr);
    // The models are declared before the items that read them, so the items are destroyed first.
    StereoMeter stereo(&left, &right, nullptr);
    auto makeItem = [](IMeter *model) {
        auto item = std::make_unique<QuickMeter>(window().contentItem());
        item->setSize(QSizeF(8, 240));
        item->setBackgroundColor(Qt::blue);
        item->setPeakColor(Qt::red);
        item->setPeakSize(4);
        item->setModel(model);
        return item;
    };
    const std::unique_ptr<QuickMeter> shown = makeItem(&stereo);
    const std::unique_ptr<QuickMeter> expected = makeItem(&meter);
    auto drawsAsFixed = [&](int value, int peak) {
        meter.show(value, peak);
        const QImage image = rendered(*shown);
        // Two failed grabs would be equal, hence the null check.
        return !image.isNull() && image == rendered(*expected);
    };

    // Value and peak are each the larger of the two sides: 220 and 230, both from the right.
    leftCore->setValueAndPeak(200, 210);
    rightCore->setValueAndPeak(220, 230);
    EXPECT_TRUE(drawsAsFixed(220, 230));
    EXPECT_FALSE(drawsAsFixed(240, 250)) << "another level draws otherwise";

    shown->setVisible(false);
    leftCore->setValueAndPeak(240, 250);
    rightCore->setValueAndPeak(150, 150);
    shown->setVisible(true);
    EXPECT_TRUE(drawsAsFixed(240, 250));
    rightCore->setValueAndPeak(245, 252);
    EXPECT_TRUE(drawsAsFixed(245, 252));
    // The left side falls but the right still leads, so the picture stays. When the right then
    // drops to 160 and 170 it remains above 140, and the picture follows it down.
    leftCore->setValueAndPeak(140, 140);
    EXPECT_TRUE(drawsAsFixed(245, 252));
    rightCore->setValueAndPeak(160, 170);
    EXPECT_TRUE(drawsAsFixed(160, 170));
}

TEST(SoftwarePaintedNode, RepaintingReleasesThePreviousImage)
{
    window();
    Painted<ReverbDiagram> diagram(340, 100);
    QSGNode *root = diagram.paint();
    SoftwarePaintedNode *painted = SoftwarePaintedNode::of(root);
    ASSERT_TRUE(painted);
    auto image = [&] { return static_cast<QSGImageNode *>(painted->firstChild()); };
    EXPECT_EQ(image()->rect(), QRectF(0, 0, 340, 100));
    // A QPointer turns null when its object is deleted, which tells a released texture from one
    // that was kept.
    const QPointer<QSGTexture> first = image()->texture();
    ASSERT_TRUE(first);
    diagram.paint();
    EXPECT_TRUE(image()->texture());
    EXPECT_FALSE(first);
}

TEST(PanIndicator, SoftwareRendererShowsTheStretchOverTheLine)
{
    window();
    PannerTextureProvider::instance()->createTextures();
    // At 50 the stretch covers 100 to 150, at -100 it covers 0 to 100. The inside and outside
    // points keep clear of the 8 pixel handle; at -100 half of that lies left of the item, so x 1
    // is used for it.
    const struct
    {
        double value;
        int inside;
        int outside;
        int handle;
    } cases[] = {{50, 125, 175, 150}, {-100, 10, 190, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        QuickPanIndicator pan(window().contentItem());
        pan.setSize(QSizeF(200, 4));
        pan.setBackgroundColor(Qt::blue);
        pan.setIndicatorColor(Qt::red);
        pan.setValue(c.value);
        const QImage image = rendered(pan);
        ASSERT_EQ(image.size(), QSize(200, 4));
        // The line is as thick as the item around its top edge: the lower half shows.
        EXPECT_EQ(image.pixelColor(c.inside, 1), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(c.outside, 1), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(c.inside, 3), nothing);
        EXPECT_EQ(image.pixelColor(c.outside, 3), nothing);
        // The handle at the pan position stays above the line.
        EXPECT_NE(image.pixelColor(c.handle, 1), QColor(Qt::red));
        EXPECT_NE(image.pixelColor(c.handle, 1), QColor(Qt::blue));
    }
}

TEST(ConnectorCurve, SoftwareRendererShowsTheDotsAlongTheCurve)
{
    window();
    ConnectorCurve curve(window().contentItem());
    curve.setSize(QSizeF(100, 50));
    const QImage image = rendered(curve);
    ASSERT_EQ(image.size(), QSize(100, 50));
    // Of the 20 dots, 5 and 10 lie away from the ends. The soft rim allows partial alpha, while
    // the colour must be near white.
    for (int dot : {5, 10}) {
        const QColor centre = pixelAt(image, curve.pointAt(dot / 19.0));
        EXPECT_GE(centre.lightness(), 250) << dot;
        EXPECT_GT(centre.alpha(), 100) << dot;
    }
    // The curve keeps to the diagonal from top left to bottom right.
    EXPECT_EQ(image.pixelColor(97, 3), nothing);
    EXPECT_EQ(image.pixelColor(3, 47), nothing);

    const QPointF gone = curve.pointAt(5 / 19.0);
    // Three dots stand at 0, 0.5 and 1, so the place of the old dot 5, about 0.26, has to be
    // cleared.
    curve.setSegmentCount(3);
    const QImage fewer = rendered(curve);
    EXPECT_GT(pixelAt(fewer, curve.pointAt(0.5)).alpha(), 100);
    EXPECT_EQ(pixelAt(fewer, gone), nothing);
}

TEST_F(GraphicEqFixture, SoftwareRendererShowsTheBandLinesOverTheBackground)
{
    GEQItem graph(window().contentItem());
    graph.setSize(QSizeF(320, 160));
    graph.setBandModel(&bands);
    // A highlight range is set because the item paints nothing without one.
    graph.setHighlightMinIndex(0);
    graph.setHighlightMaxIndex(0);
    graph.setBackgroundColor(Qt::black);
    graph.setBandColor(Qt::green);
    bands.item(4)->setData(6.0, Qt::UserRole + 1);
    bands.item(6)->setData(-6.0, Qt::UserRole + 1);
    const QImage image = rendered(graph);
    ASSERT_EQ(image.size(), QSize(320, 160));
    // Band 4 at x 50 rises 38 pixels from the centre at 80, band 6 at x 70 falls as far.
    EXPECT_EQ(image.pixelColor(50, 60), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(70, 100), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(70, 60), QColor(Qt::black));
    // Band 5, between the two, has no gain and shows only its mark near y 80.
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::black));

    graph.setEnabled(false);
    graph.setDisabledColor(Qt::gray);
    EXPECT_EQ(rendered(graph).pixelColor(50, 60), QColor(Qt::gray));
}

TEST(ReverbDiagram, SoftwareRendererShowsGridAndEnvelopeOverTheAreas)
{
    window();
    ReverbDiagram diagram(window().contentItem());
    diagram.setSize(QSizeF(340, 100));
    const QColor reverb(74, 139, 202);
    const QColor background(30, 30, 30);
    diagram.setReverbTimeColor(reverb);
    diagram.setReverbTime(1000);
    const QImage image = rendered(diagram);
    ASSERT_EQ(image.size(), QSize(340, 100));
    // The reverb-time area spans 80 pixels; the grid columns are 40 apart, its dots 5 apart.
    EXPECT_EQ(image.pixelColor(40, 5), reverb);
    // A dot at x 120 may be rasterised into either neighbouring pixel, so one of them is enough; y
    // 7 lies between two dots.
    const bool dotShown =
        image.pixelColor(119, 5) == QColor(Qt::white) || image.pixelColor(120, 5) == QColor(Qt::white);
    EXPECT_TRUE(dotShown);
    EXPECT_EQ(image.pixelColor(120, 7), background);
    EXPECT_EQ(image.pixelColor(210, 50), background);

    // With the longest time the area fills the item; the envelope line of x 224 reaches y 58.
    diagram.setReverbTime(4250);
    const QImage longest = rendered(diagram);
    EXPECT_EQ(longest.pixelColor(224, 80), QColor(Qt::white));
    EXPECT_EQ(longest.pixelColor(224, 40), reverb);
    // The grid point that was white beside the shorter area now takes the area's colour.
    EXPECT_EQ(longest.pixelColor(120, 5), reverb);
}

#include "PaintedItemsTest.moc"
