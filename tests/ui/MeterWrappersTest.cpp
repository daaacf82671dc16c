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
#include <QSignalSpy>

#include <thread>

namespace {

using UiBlocksTest::CheckedModel;
using UiBlocksTest::ConsoleBlocksTest;

class MeterWrappersTest : public testing::Test
{
protected:
    static std::shared_ptr<OrvennaCore::Meter> meter(quint64 id)
    {
        return std::make_shared<OrvennaCore::Meter>(id);
    }

    UserInterface::MeterFactory factory;
    QObject owner;
};

TEST_F(MeterWrappersTest, CombinedMetersShowTheLargestChannel)
{
    auto left = meter(1), right = meter(2), centre = meter(3);
    auto stereo = std::make_shared<OrvennaCore::StereoMeter>(left, right);
    auto lcr = std::make_shared<OrvennaCore::LcrMeter>(left, right, centre);
    UserInterface::StereoMeter *stereoWrapper = factory.createStereoMeter(stereo, &owner);
    UserInterface::StereoMeter *lcrWrapper = factory.createStereoMeter(lcr, &owner);
    ASSERT_NE(qobject_cast<UserInterface::LcrMeter *>(lcrWrapper), nullptr);
    EXPECT_EQ(qobject_cast<UserInterface::LcrMeter *>(stereoWrapper), nullptr);

    QSignalSpy changes(stereoWrapper, &UserInterface::IMeter::meterStateChanged);
    left->setValueAndPeak(120, 130);
    right->setValueAndPeak(200, 210);
    EXPECT_EQ(stereoWrapper->value(), 200);
    EXPECT_EQ(stereoWrapper->peak(), 210);
    EXPECT_EQ(changes.count(), 2);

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
    core.reset();
    EXPECT_EQ(wrapper->value(), 0);
    EXPECT_EQ(wrapper->peak(), 0);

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
    EXPECT_EQ(changes.count(), 0);
    second->setValue(60);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(wrapper->value(), 60);
}

// The real writers (the engine's meter thread, a recall) are not the GUI thread: their readings
// reach the wrapper through the event loop, the last one read as it was announced.
TEST_F(MeterWrappersTest, ReadingsWrittenOnAnotherThreadArriveThroughTheEventLoop)
{
    auto core = meter(1);
    UserInterface::Meter *wrapper = factory.createMeter(core, &owner);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
    std::thread writer([&core] {
        for (int level = 1; level <= 200; ++level)
            core->setValueAndPeak(uchar(level), uchar(level + 50));
    });
    QElapsedTimer waited;
    waited.start();
    while (changes.count() < 200 && waited.elapsed() < 5000) {
        // Reads while the writer runs answer some announced reading, never a torn one.
        EXPECT_EQ(wrapper->peak() - wrapper->value(), wrapper->value() ? 50 : 0);
        QCoreApplication::processEvents();
    }
    writer.join();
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
    std::thread([&first] { first->setValueAndPeak(90, 100); }).join();
    wrapper->setMeter(second);
    QSignalSpy changes(wrapper, &UserInterface::IMeter::meterStateChanged);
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
    ASSERT_EQ(analyzer->rowCount(), core->meters().size());
    ASSERT_GT(analyzer->rowCount(), 0);
    EXPECT_EQ(analyzer->itemAt(-1), nullptr);
    EXPECT_EQ(analyzer->itemAt(analyzer->rowCount()), nullptr);
    EXPECT_EQ(analyzer->data(analyzer->index(0), Qt::DisplayRole).value<UserInterface::IMeter *>(),
              analyzer->itemAt(0));
    EXPECT_FALSE(analyzer->data(analyzer->index(0), Qt::UserRole + 1).isValid());

    auto sourceCore = input(0)->output()->audioSource()->firstSocket();
    UserInterface::SenderSocket *source = factories.sockets.createSenderSocket(sourceCore, &owner);
    ASSERT_NE(source, nullptr);
    QSignalSpy sourceChanged(analyzer, &UserInterface::SpectrumAnalyzer::sourceChanged);
    analyzer->setSource(source);
    EXPECT_EQ(core->inputSocket()->routedSocket().lock(), sourceCore.lock());
    EXPECT_EQ(sourceChanged.count(), 1);

    UserInterface::SenderSocket *again = factories.sockets.createSenderSocket(sourceCore, input(1));
    analyzer->setSource(again);
    EXPECT_EQ(sourceChanged.count(), 1) << "the same core socket is already measured";
    EXPECT_EQ(analyzer->source(), again);
    delete again;
    EXPECT_EQ(analyzer->source(), nullptr) << "a destroyed source wrapper is not handed out";
}

} // namespace
