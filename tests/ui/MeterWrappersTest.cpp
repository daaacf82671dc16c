/*
 * Writes known readings into core meters and checks what the UI wrappers built by the meter
 * factory report for them. A test holds the core meters and writes to them; the wrapper hears the
 * core announcement and emits its own meterStateChanged only when the value or peak it shows has
 * changed. Writes on the test's thread arrive at once, while writes from another thread wait until
 * the test processes events. The last test uses a whole console instead, to check the spectrum
 * analyser's band rows and how its source is routed.
 */
#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/meters/LcrMeter.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/channels/meters/SpectrumAnalyzerFactory.h"
#include "ui/io/sockets/SenderSocket.h"

#include "model/blocks/IOutput.h"
#include "model/channels/IAudioSource.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/ISpectrumAnalyzer.h"
#include "model/meters/LcrMeter.h"
#include "model/meters/Meter.h"
#include "model/meters/StereoMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <thread>

namespace {

using UiBlocksTest::CheckedModel;
using UiBlocksTest::ConsoleBlocksTest;

// The owner is declared after the factory and so destroyed before it: objects parented to the
// owner go while the factory still exists.
class MeterWrappersTest : public testing::Test
{
protected:
    // The caller receives the one shared reference, so a test decides how long a core meter lives
    // by keeping or dropping it.
    static std::shared_ptr<OrvennaCore::Meter> meter(quint64 id)
    {
        return std::make_shared<OrvennaCore::Meter>(id);
    }

    UserInterface::MeterFactory factory;
    QObject owner;
};

TEST_F(MeterWrappersTest, CombinedMetersShowTheLargestChannel)
{
    // Left and right feed both combined meters, centre only the LCR one, so a single write can
    // reach both wrappers or just one.
    auto left = meter(1), right = meter(2), centre = meter(3);
    auto stereo = std::make_shared<OrvennaCore::StereoMeter>(left, right);
    auto lcr = std::make_shared<OrvennaCore::LcrMeter>(left, right, centre);
    UserInterface::StereoMeter *stereoWrapper = factory.createStereoMeter(stereo, &owner);
    UserInterface::StereoMeter *lcrWrapper = factory.createStereoMeter(lcr, &owner);
    // The factory returns the same static type for both, so the cast is what shows that it picked
    // the wrapper class by the kind of core meter.
    ASSERT_NE(qobject_cast<UserInterface::LcrMeter *>(lcrWrapper), nullptr);
    EXPECT_EQ(qobject_cast<UserInterface::LcrMeter *>(stereoWrapper), nullptr);

    QSignalSpy changes(stereoWrapper, &UserInterface::IMeter::meterStateChanged);
    // The larger pair goes from 120/130 to 200/210, so each of the two writes changes the reading
    // and is counted.
    left->setValueAndPeak(120, 130);
    right->setValueAndPeak(200, 210);
    EXPECT_EQ(stereoWrapper->value(), 200);
    EXPECT_EQ(stereoWrapper->peak(), 210);
    EXPECT_EQ(changes.count(), 2);

    // The LCR reading is now the largest of 120, 200 and 250; the stereo meter has no part in this
    // write.
    centre->setValueAndPeak(250, 250);
    EXPECT_EQ(lcrWrapper->value(), 250);
    EXPECT_EQ(lcrWrapper->peak(), 250);
}

TEST_F(MeterWrappersTest, AMeterWhoseCoreIsGoneReadsZeroAndAnExpiredStereoMeterGivesNull)
{
    auto core = meter(1);
    core->setValueAndPeak(100, 110);
    UserInterface::Meter *wrapper = factory.createMeter(core, &owner);
    EXPECT_EQ(wrapper->value(), 100);
    // Drops the test's reference. The wrapper must not keep the core meter alive, nor go on
    // showing the last reading of 100.
    core.reset();
    EXPECT_EQ(wrapper->value(), 0);
    EXPECT_EQ(wrapper->peak(), 0);

    // Outlives the inner block on purpose: the block's end destroys the stereo meter, and the
    // factory gets a weak pointer that can no longer be locked. The answer is null, not a wrapper
    // that reads zero.
    std::weak_ptr<OrvennaCore::IStereoMeter> expired;
    {
        auto stereo = std::make_shared<OrvennaCore::StereoMeter>(meter(2), meter(3));
        expired = stereo;
    }
    EXPECT_EQ(factory.createStereoMeter(expired, &owner), nullptr);
}

TEST_F(MeterWrappersTest, SetMeterLeavesTheOldCoreMeter)
{
    auto first = meter(1), second = meter(2);
    UserInterface::Meter *wrapper = factory.createMeter(first, &owner);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    wrapper->setMeter(second);
    first->setValue(50);
    // Covers the swap as well as the write of 50: two fresh meters give the same reading, so
    // setMeter itself has nothing to announce, and the first meter is no longer followed.
    EXPECT_EQ(changes.count(), 0);
    second->setValue(60);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(wrapper->value(), 60);
}

// The core meter announces an unchanged reading again now and then; a meter item redraws only a change.
TEST_F(MeterWrappersTest, AReadingSetAgainIsAnnouncedOnceAndAChangedOneAgain)
{
    auto core = meter(1);
    UserInterface::Meter *wrapper = factory.createMeter(core, &owner);
    QSignalSpy announced(core.get(), &OrvennaCore::IMeter::meterStateChanged);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    // Thirty equal writes make one change for the wrapper, from the initial reading to 180.
    for (int repeat = 0; repeat < 30; ++repeat)
        core->setLevel(180);
    // Guards the next check: if the core meter announced its reading only once, a count of 1 on
    // the wrapper would not show that it filters repeats.
    ASSERT_GT(announced.count(), 1) << "the core meter repeats its reading";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(wrapper->value(), 180);

    core->setLevel(181);
    EXPECT_EQ(changes.count(), 2);
    // The value stays at 181, so the third change can come only from the peak.
    core->setValueAndPeak(181, 200);
    EXPECT_EQ(changes.count(), 3) << "a peak change alone is a change";
    EXPECT_EQ(wrapper->peak(), 200);
}

// A stereo meter shows the larger part: a change of the smaller one below it is nothing to redraw.
TEST_F(MeterWrappersTest, AStereoMeterAnnouncesOnlyAChangeOfTheLargerReading)
{
    auto left = meter(1), right = meter(2), centre = meter(3);
    // The combined core meter is a temporary and the test keeps just its parts, so the wrapper has
    // to work without the test holding the meter in between.
    UserInterface::StereoMeter *stereo =
        factory.createStereoMeter(std::make_shared<OrvennaCore::StereoMeter>(left, right), &owner);
    UserInterface::StereoMeter *lcr =
        factory.createStereoMeter(std::make_shared<OrvennaCore::LcrMeter>(left, right, centre), &owner);
    QSignalSpy stereoChanges(stereo, &UserInterface::IMeter::meterStateChanged);
    QSignalSpy lcrChanges(lcr, &UserInterface::IMeter::meterStateChanged);

    left->setValueAndPeak(200, 220);
    EXPECT_EQ(stereoChanges.count(), 1);
    EXPECT_EQ(lcrChanges.count(), 1);
    // The parts do change on each pass, but the highest level, 199, stays below both 200 and 220,
    // so the larger reading does not move in either wrapper.
    for (uchar level : {100, 150, 199, 150}) {
        right->setValueAndPeak(level, level);
        centre->setValueAndPeak(level, level);
    }
    EXPECT_EQ(stereoChanges.count(), 1);
    EXPECT_EQ(lcrChanges.count(), 1);
    EXPECT_EQ(stereo->value(), 200);
    EXPECT_EQ(stereo->peak(), 220);

    // Centre belongs to the LCR meter alone: its reading rises from 200/220 to 230/230 while the
    // stereo count stays at 1.
    centre->setValueAndPeak(230, 230);
    EXPECT_EQ(stereoChanges.count(), 1);
    EXPECT_EQ(lcrChanges.count(), 2);
    EXPECT_EQ(lcr->value(), 230);
    // For the stereo meter 210 passes 200 and 225 passes 220, which is one change for both numbers
    // together. The LCR meter still shows 230/230 from the centre and stays silent.
    right->setValueAndPeak(210, 225);
    EXPECT_EQ(stereoChanges.count(), 2);
    EXPECT_EQ(stereo->value(), 210);
    EXPECT_EQ(stereo->peak(), 225);
    EXPECT_EQ(lcrChanges.count(), 2);
}

// A stereo meter nobody listens to (its meter item hidden) does not follow its parts; a listener that
// comes back reads the current level and hears the next change of it.
TEST_F(MeterWrappersTest, AStereoMeterHeardAgainAnnouncesChangesFromTheCurrentReading)
{
    auto left = meter(1), right = meter(2);
    UserInterface::StereoMeter *stereo =
        factory.createStereoMeter(std::make_shared<OrvennaCore::StereoMeter>(left, right), &owner);
    int heard = 0;
    // A plain connection instead of a spy, so that the test can end it by hand. The lambda refers
    // to a local counter, and the disconnect below ends that use before the counter goes out of
    // scope.
    QMetaObject::Connection listener =
        QObject::connect(stereo, &UserInterface::IMeter::meterStateChanged, [&heard] { ++heard; });
    left->setValueAndPeak(150, 150);
    EXPECT_EQ(heard, 1);
    QObject::disconnect(listener);

    // Written while nothing is connected: the value must come from the parts at the moment it is
    // read, not from the last announcement, which was 150.
    left->setValueAndPeak(220, 220);
    EXPECT_EQ(stereo->value(), 220);
    {
        QSignalSpy changes(stereo, &UserInterface::IMeter::meterStateChanged);
        right->setValueAndPeak(100, 100);
        // Fails if the wrapper still compared with 150 from the earlier listener, because the
        // reading of 220 would then look new to it.
        EXPECT_EQ(changes.count(), 0) << "220 is still the reading";
        left->setValueAndPeak(230, 230);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(stereo->value(), 230);
    }
    // A destroyed listener leaves no stale reading behind for the next one.
    left->setValueAndPeak(90, 90);
    // With left at 90 and right still at 100 the reading is 100 when this spy connects. Moving
    // right to 101 is a change of one step, which is announced only if the comparison starts from
    // 100 and not from 230.
    QSignalSpy again(stereo, &UserInterface::IMeter::meterStateChanged);
    right->setValueAndPeak(101, 101);
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(stereo->value(), 101);
}

// A binding in QML listens as a connected item does: the level text follows the larger part, and
// again after the binding let go of the meter and took it up once more.
TEST_F(MeterWrappersTest, AQmlBindingToAStereoMeterFollowsItsParts)
{
    auto left = meter(1), right = meter(2);
    UserInterface::StereoMeter *stereo =
        factory.createStereoMeter(std::make_shared<OrvennaCore::StereoMeter>(left, right), &owner);
    // Declared before the component and the root object, so the engine is destroyed last of the
    // three.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The level binding reads the meter's value only while shown is true and a meter is set.
    // Otherwise it gives -1 without touching the value, and so stops depending on its change
    // signal. Toggling shown therefore takes the listener away and brings it back.
    component.setData("import QtQml 2.15\nQtObject { property QtObject meter: null\n"
                      "property bool shown: true\n"
                      "readonly property int level: shown && meter ? meter.value : -1 }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setProperty("meter", QVariant::fromValue<QObject *>(stereo));
    // No event processing is needed before reading the level: the write, the wrapper's signal and
    // the binding's new evaluation all run within this call.
    right->setValueAndPeak(140, 140);
    EXPECT_EQ(root->property("level").toInt(), 140);
    left->setValueAndPeak(160, 160);
    EXPECT_EQ(root->property("level").toInt(), 160);

    // From here the binding does not listen, so the two writes that follow reach only the core
    // meters.
    root->setProperty("shown", false);
    left->setValueAndPeak(170, 170);
    right->setValueAndPeak(120, 120);
    EXPECT_EQ(root->property("level").toInt(), -1);
    root->setProperty("shown", true);
    // Evaluated anew from the parts as they now stand, the larger of 170 and 120.
    EXPECT_EQ(root->property("level").toInt(), 170);
    // Left falls below right, so the larger part changes over and the level becomes 120. This
    // shows that the binding listens again and did not just read once.
    left->setValueAndPeak(110, 110);
    EXPECT_EQ(root->property("level").toInt(), 120);
}

TEST_F(MeterWrappersTest, AMeterSetToAnotherCoreMeterAnnouncesADifferentReading)
{
    // The third meter holds the same numbers as the second, to separate a change of meter from a
    // change of reading.
    auto first = meter(1), second = meter(2), same = meter(3);
    first->setValueAndPeak(100, 110);
    second->setValueAndPeak(120, 130);
    same->setValueAndPeak(120, 130);
    UserInterface::Meter *wrapper = factory.createMeter(first, &owner);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    wrapper->setMeter(second);
    EXPECT_EQ(changes.count(), 1);
    // Another core meter but still 120/130, so nothing is announced.
    wrapper->setMeter(same);
    EXPECT_EQ(changes.count(), 1);
    // An empty pointer is accepted and means no meter: the reading drops from 120/130 to zero,
    // which counts as a change.
    wrapper->setMeter({});
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(wrapper->value(), 0);
}

// The real writers (the engine's meter thread, a recall) are not the GUI thread: their readings
// reach the wrapper through the event loop, the last one read as it was announced.
TEST_F(MeterWrappersTest, ReadingsWrittenOnAnotherThreadArriveThroughTheEventLoop)
{
    auto core = meter(1);
    UserInterface::Meter *wrapper = factory.createMeter(core, &owner);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    // Each of the 200 writes differs from the one before, so none can be dropped as a repeat. The
    // peaks run from 51 to 250 and stay within a uchar.
    std::thread writer([&core] {
        for (int level = 1; level <= 200; ++level)
            core->setValueAndPeak(uchar(level), uchar(level + 50));
    });
    QElapsedTimer waited;
    waited.start();
    // The time limit makes a lost announcement fail the count below instead of hanging the test.
    while (changes.count() < 200 && waited.elapsed() < 5000) {
        // Reads while the writer runs answer some announced reading, never a torn one.
        EXPECT_EQ(wrapper->peak() - wrapper->value(), wrapper->value() ? 50 : 0);
        QCoreApplication::processEvents();
    }
    writer.join();
    // Delivers what the writer may have queued after the loop's last pass, in case the loop ended
    // on the time limit.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 200);
    EXPECT_EQ(wrapper->value(), 200);
    EXPECT_EQ(wrapper->peak(), 250);
}

TEST_F(MeterWrappersTest, ALateAnnouncementOfTheFormerCoreMeterIsIgnored)
{
    auto first = meter(1), second = meter(2);
    second->setValueAndPeak(30, 40);
    UserInterface::Meter *wrapper = factory.createMeter(first, &owner);
    // Joining at once means the write is finished, while its announcement still waits in this
    // thread's event queue, because no events have been processed yet.
    std::thread([&first] { first->setValueAndPeak(90, 100); }).join();
    wrapper->setMeter(second);
    // Connected after setMeter, so the change made by the swap itself is not counted and just the
    // late announcement could raise the number.
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    // Delivers the queued announcement of the first meter. The wrapper must keep the second
    // meter's 30/40 and not take over 90/100.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(wrapper->value(), 30);
    EXPECT_EQ(wrapper->peak(), 40);
}

using SpectrumAnalyzerTest = ConsoleBlocksTest;

TEST_F(SpectrumAnalyzerTest, BandMetersAreRowsAndTheSourceRoutesTheAnalyserInput)
{
    UserInterface::SpectrumAnalyzerFactory analyzers(&factories.meters);
    OrvennaCore::ISpectrumAnalyzer *core = console->spectrumAnalyzer1();
    UserInterface::SpectrumAnalyzer *analyzer = analyzers.create(core, &owner);
    // Its display role is the band meter, as the spectrum views read it.
    CheckedModel checked(analyzer, QStringLiteral("variant.canConvert<QString>()"));
    // Together with the next check this protects the tests of row 0 below, which need at least one
    // band.
    ASSERT_EQ(analyzer->rowCount(), core->meters().size());
    ASSERT_GT(analyzer->rowCount(), 0);
    // One step outside at either end, -1 and the row count itself, gives null.
    EXPECT_EQ(analyzer->itemAt(-1), nullptr);
    EXPECT_EQ(analyzer->itemAt(analyzer->rowCount()), nullptr);
    EXPECT_EQ(analyzer->data(analyzer->index(0), Qt::DisplayRole).value<UserInterface::IMeter *>(),
              analyzer->itemAt(0));
    // A role other than the display role gives an invalid variant.
    EXPECT_FALSE(analyzer->data(analyzer->index(0), Qt::UserRole + 1).isValid());

    // A weak reference, locked below for the comparison, so the test does not keep the socket
    // alive itself.
    auto sourceCore = input(0)->output()->audioSource()->firstSocket();
    UserInterface::SenderSocket *source = factories.sockets.createSenderSocket(sourceCore, &owner);
    ASSERT_NE(source, nullptr);
    QSignalSpy sourceChanged(analyzer, &UserInterface::SpectrumAnalyzer::sourceChanged);
    analyzer->setSource(source);
    // Setting the source on the wrapper has to reach the core: the analyser's input socket is then
    // routed to the very socket behind the wrapper.
    EXPECT_EQ(core->inputSocket()->routedSocket().lock(), sourceCore.lock());
    EXPECT_EQ(sourceChanged.count(), 1);

    // A second wrapper of the same core socket. The analyser takes over the new wrapper but sends
    // no change signal, since what it measures stays the same.
    UserInterface::SenderSocket *again = factories.sockets.createSenderSocket(sourceCore, input(1));
    analyzer->setSource(again);
    EXPECT_EQ(sourceChanged.count(), 1) << "the same core socket is already measured";
    EXPECT_EQ(analyzer->source(), again);
    // Deleted by hand while it is the current source, to show that the analyser notices and
    // returns null instead of a dangling pointer.
    delete again;
    EXPECT_EQ(analyzer->source(), nullptr) << "a destroyed source wrapper is not handed out";
}

} // namespace
