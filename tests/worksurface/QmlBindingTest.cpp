// A binding and a software control on one element, over the software surface in a real QQmlEngine.
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

#include <memory>

namespace {

// Each binding addresses the same element as the control that follows it, so a value set on one
// side must cross the software link to show on the other. Signals from the binding side are
// gathered in moves, potTurns and rotations, where the tests read them. The settings are written
// before connect(), which starts the surface in the chosen mode.
const QByteArray document = R"(
import QtQml 2.15
import Tervane.Worksurface 1.0
QtObject {
    id: root
    property var moves: []
    property var potTurns: []
    property var rotations: []
    property FaderBinding faderBinding: FaderBinding {
        connection: Surface.connection; sectionIndex: 0; index: 3; type: FaderBinding.Fader; active: true
        onFaderMoved: root.moves = root.moves.concat([value])
    }
    property FaderControl faderControl: FaderControl {
        connection: Surface.connection; sectionIndex: 0; index: 3; type: FaderBinding.Fader
    }
    property MeterBinding meterBinding: MeterBinding {
        connection: Surface.connection; sectionIndex: 1; type: MeterBinding.MasterLeft; active: true
    }
    property MeterControl meterControl: MeterControl {
        connection: Surface.connection; sectionIndex: 1; meterType: MeterBinding.MasterLeft
    }
    property LedBinding ledBinding: LedBinding {
        connection: Surface.connection; sectionIndex: 0; index: 3; type: LedBinding.MuteButton; active: true
    }
    property ButtonControl buttonControl: ButtonControl {
        connection: Surface.connection; sectionIndex: 0; index: 3; type: ButtonBinding.Mute
    }
    property PotBinding potBinding: PotBinding {
        connection: Surface.connection; sectionIndex: 1; type: PotBinding.Headphone; active: true
        onPotTurned: root.potTurns = root.potTurns.concat([[value, proportion]])
    }
    property PotControl potControl: PotControl {
        connection: Surface.connection; sectionIndex: 1; type: PotBinding.Headphone
    }
    property RotaryBinding rotaryBinding: RotaryBinding {
        connection: Surface.connection; sectionIndex: 0; index: 2; type: RotaryBinding.UnderScreen; active: true
        onRotaryRotated: root.rotations = root.rotations.concat([value])
    }
    property RotaryControl rotaryControl: RotaryControl {
        connection: Surface.connection; sectionIndex: 0; index: 2; type: RotaryBinding.UnderScreen
    }
    Component.onCompleted: {
        Surface.settings.type = SurfaceSettings.Software
        Surface.settings.mode = SurfaceSettings.Zorlo
        Surface.connect()
    }
}
)";

class QmlBindingTest : public testing::Test
{
protected:
    QmlBindingTest()
    {
        engine.addImportPath(QStringLiteral(PELMORA_QML_MODULES));
        QQmlComponent component(&engine);
        component.setData(document, QUrl());
        // The object has no parent, so root owns it, and it outlives the local component.
        root.reset(component.create());
        // A constructor can't use ASSERT, so a failed load is only recorded here and each test
        // asserts root before using it.
        EXPECT_TRUE(root) << component.errorString().toStdString();
    }

    QObject *child(const char *name) const { return root->property(name).value<QObject *>(); }

    template <typename Condition> static bool waitFor(Condition condition, int timeoutMs = 1500)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Asked once more, so a condition met during the last pass still counts after the time has
        // run out.
        return condition();
    }

    // Lets a few link steps pass.
    static void settle(int ms = 300)
    {
        // The condition never holds, so the event loop runs for the whole of ms instead of ending
        // early.
        waitFor([] { return false; }, ms);
    }

    QVariantList list(const char *name) const { return root->property(name).toList(); }

    // Declared before root so that it is destroyed after it: QML objects must not outlive their
    // engine.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

} // namespace

// From 400 up to 460 the fader law gives 5 dB over 60 positions, or 12 positions per dB; just
// below 400 it is 16 per dB. The expected numbers follow from that.
TEST_F(QmlBindingTest, FaderValueReachesTheControlAndHandMovesComeBackInDecibels)
{
    ASSERT_TRUE(root);
    QObject *binding = child("faderBinding");
    QObject *control = child("faderControl");
    binding->setProperty("value", 0.0);
    // -150 dB to 0 dB: beyond the tolerance.
    EXPECT_TRUE(waitFor([&] { return control->property("value").toInt() == 400; }));
    // A change of 0.1 dB or less from the current 0 dB is dropped, so the property itself still
    // reads 0.
    for (double small : {0.1, -0.1, 0.05}) {
        binding->setProperty("value", small);
        EXPECT_FLOAT_EQ(binding->property("value").toFloat(), 0.0f);
    }
    // Past the tolerance: 400 + 0.2 * 12 = 402.4, which lands on position 402.
    binding->setProperty("value", 0.2);
    EXPECT_TRUE(waitFor([&] { return control->property("value").toInt() == 402; }));

    // The way back from the hand: 30 positions above 400 are 30 / 12 = 2.5 dB.
    control->setProperty("value", 430);
    EXPECT_TRUE(waitFor([&] { return !list("moves").isEmpty(); }));
    EXPECT_FLOAT_EQ(list("moves").last().toFloat(), 2.5f);

    binding->setProperty("detent", 0.0);
    settle();
    // Cleared only after settling, so late reports of the earlier moves stay out of the count
    // below.
    root->setProperty("moves", QVariantList());
    // With the detent at 0 dB, 399 (-0.0625 dB) and 401 (0.083 dB) snap to exactly 0, while 398
    // (-0.125 dB) and 405 (5 / 12 = 0.4167 dB) are far enough away to come through unchanged.
    for (int position : {399, 401, 398, 405}) {
        control->setProperty("value", position);
        // The wait lets each position be reported by itself; exactly four moves are expected, the
        // snapped ones included.
        settle(60);
    }
    const QVariantList moves = list("moves");
    ASSERT_EQ(moves.size(), 4);
    EXPECT_FLOAT_EQ(moves[0].toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(moves[1].toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(moves[2].toFloat(), -0.125f);
    EXPECT_NEAR(moves[3].toFloat(), 0.4167f, 1e-3);
}

// The binding's new target must not pull the fader from under a finger, yet must not be lost
// either: it is applied once the touch ends.
TEST_F(QmlBindingTest, TouchedFaderKeepsTheHandPositionUntilReleased)
{
    ASSERT_TRUE(root);
    QObject *binding = child("faderBinding");
    QObject *control = child("faderControl");
    binding->setProperty("value", 0.0);
    ASSERT_TRUE(waitFor([&] { return control->property("value").toInt() == 400; }));
    control->setProperty("touched", true);
    control->setProperty("value", 430);
    settle();
    binding->setProperty("value", -10.0);
    settle();
    EXPECT_EQ(control->property("value").toInt(), 430);
    control->setProperty("touched", false);
    // -10 dB is position 260 on the fader law, so the value set during the touch arrives without
    // being set again.
    EXPECT_TRUE(waitFor([&] { return control->property("value").toInt() == 260; }));
}

TEST_F(QmlBindingTest, MeterLedPotAndRotaryReachTheirControls)
{
    ASSERT_TRUE(root);
    QObject *meter = child("meterBinding");
    QObject *meterControl = child("meterControl");
    settle();
    // 100 is below 135, the default level, and shows as 0 on the control.
    meter->setProperty("level", 100);
    settle(120);
    EXPECT_EQ(meterControl->property("value").toInt(), 0);
    meter->setProperty("level", 200);
    EXPECT_TRUE(waitFor([&] { return meterControl->property("value").toInt() == 13; }));
    meter->setProperty("level", 255);
    EXPECT_TRUE(waitFor([&] { return meterControl->property("value").toInt() == 24; }));
    // A level above 255 isn't held at the top: 300 reads back as 135, the default level.
    meter->setProperty("level", 300);
    EXPECT_EQ(meter->property("level").toInt(), 135);

    child("ledBinding")->setProperty("on", true);
    EXPECT_TRUE(waitFor([&] { return child("buttonControl")->property("brightness").toInt() == 255; }));

    child("potControl")->setProperty("position", 450);
    EXPECT_TRUE(waitFor([&] { return !list("potTurns").isEmpty(); }));
    const QVariantList turn = list("potTurns").last().toList();
    // Position 450 reads 5 on the pot's own scale; the proportion is the position over the full
    // range, about 0.88.
    EXPECT_FLOAT_EQ(turn[0].toFloat(), 5.0f);
    EXPECT_FLOAT_EQ(turn[1].toFloat(), 450.0f / 511.0f);
    // The control limits its position to 511 by itself, so this holds at once, without a link
    // step.
    child("potControl")->setProperty("position", 600);
    EXPECT_EQ(child("potControl")->property("position").toInt(), 511);

    // invokeMethod matches arguments by type name, so the qint8 has to be spelled out; a plain int
    // would not find the method.
    QMetaObject::invokeMethod(child("rotaryControl"), "rotate", Q_ARG(qint8, qint8(-1)));
    EXPECT_TRUE(waitFor([&] { return !list("rotations").isEmpty(); }));
    EXPECT_EQ(list("rotations").last().toInt(), -1);
}
