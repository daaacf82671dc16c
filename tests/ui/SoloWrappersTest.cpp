/*
 * Checks the wrappers that show the solo section: a meter joining the input meters of two solo
 * channels, and a controller telling whether the alternative source is other than mono. The meter
 * is tried on fixed levels first and then on the solo channels of the channel layer. The
 * controller is tried on a live core object, a deleted one and none at all.
 */
#include "tests/ui/SharedChannelLayer.h"

#include "ui/channels/blocks/Input.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/meters/StereoMeter.h"
#include "ui/io/solo/CombinedMeter.h"
#include "ui/io/solo/SoloController.h"

#include "assembly/scopes/SoloController.h"
#include "model/blocks/IOutput.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/IChannel.h"
#include "model/io/ISenderSocket.h"

#include <QSignalSpy>

using namespace UserInterface;

namespace {

// A meter standing at fixed levels, as the simulated meters of the engine side would leave them.
class FixedMeter : public IMeter
{
public:
    explicit FixedMeter(int value, QObject *parent = nullptr) : IMeter(parent), m_value(value) {}
    int value() const override { return m_value; }
    int peak() const override { return m_value; }
    void set(int value)
    {
        // The level is stored before the signal goes out, so a listener that reads back at once
        // gets the new one.
        m_value = value;
        emit meterStateChanged();
    }

private:
    int m_value;
};

TEST(CombinedMeterTest, EachPairShowsTheLargerOfItsSolosSide)
{
    FixedMeter firstLeft(100), firstRight(20), secondLeft(180), secondRight(30);
    StereoMeter first(&firstLeft, &firstRight, nullptr);
    StereoMeter second(&secondLeft, &secondRight, nullptr);
    CombinedMeter meter(&first, &second);
    // Left is the larger of 100 and 180, right the larger of 20 and 30, and the whole meter the
    // larger of both sides.
    EXPECT_EQ(meter.leftPair()->value(), 180);
    EXPECT_EQ(meter.rightPair()->value(), 30);
    EXPECT_EQ(meter.value(), 180);

    QSignalSpy left(meter.leftPair(), &IMeter::meterStateChanged);
    QSignalSpy own(&meter, &IMeter::meterStateChanged);
    firstLeft.set(200);
    EXPECT_EQ(left.count(), 1);
    // The change from 180 to 200 is announced by the pair alone, yet the joined meter's own peak
    // already reads 200.
    EXPECT_EQ(own.count(), 0);
    EXPECT_EQ(meter.peak(), 200);
}

class SoloWrappersTest : public UiTest::SharedChannelLayerTest
{
};

TEST_F(SoloWrappersTest, TheCombinedMeterJoinsTheSoloChannelsInputMeters)
{
    auto *solo1 = qobject_cast<SoloChannel *>(layer.channels->soloChannel1());
    auto *solo2 = qobject_cast<SoloChannel *>(layer.channels->soloChannel2());
    ASSERT_TRUE(solo1 && solo2 && solo1->input() && solo2->input());
    CombinedMeter meter(solo1->input()->meter(), solo2->input()->meter());
    EXPECT_EQ(meter.leftPair()->left(), solo1->input()->meter()->left());
    // Inside a pair, left and right stand for solo 1 and solo 2, not for stereo sides.
    EXPECT_EQ(meter.leftPair()->right(), solo2->input()->meter()->left());
    EXPECT_EQ(meter.rightPair()->right(), solo2->input()->meter()->right());
}

TEST_F(SoloWrappersTest, TheControllerFollowsTheModeOfTheAlternativeSourcesSecondSocket)
{
    OrvennaCore::SoloController core;
    Orvenna::Core::IAudioSource *source = layer.session->inputChannels().at(0)->output()->audioSource();
    core.setAltSource(source);
    const auto second = source->secondSocket().lock();
    ASSERT_TRUE(second);
    // A known start, so that the later step to 2 is a real change and gives one signal.
    second->setMode(0);

    SoloController controller(&core);
    QSignalSpy changed(&controller, &SoloController::altSourceIsNotMonoChanged);
    EXPECT_FALSE(controller.altSourceIsNotMono());
    second->setMode(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(controller.altSourceIsNotMono());
    // The socket belongs to the session's input channel, not to this test, so its mode goes back
    // to the starting value.
    second->setMode(0);
}

TEST(SoloControllerWrapperTest, AGoneCoreControllerReadsMono)
{
    auto *core = new OrvennaCore::SoloController;
    SoloController controller(core);
    delete core;
    EXPECT_FALSE(controller.altSourceIsNotMono());
    SoloController none(nullptr);
    EXPECT_FALSE(none.altSourceIsNotMono());
}

} // namespace
