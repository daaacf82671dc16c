/*
 * Checks how audio receivers and sources of a fully assembled console deal with the sockets routed
 * to them. The fixture builds a console, applies the session defaults and finds one I/O port,
 * whose sockets the tests then route to receivers of the session's channels. Getters, setters,
 * mode switches and copies are called on the receiver or source, and the effect is read back from
 * the sockets. Helpers hand out sockets by position, so two calls with the same arguments in one
 * test give the same socket.
 */
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"

#include "model/blocks/IOutput.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/channels/LCRReceiver.h"
#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IPort.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::CopyFlagGroup2;
using Orvenna::Core::LCR;
using Orvenna::Core::LRM;
using Orvenna::Core::Mono;
using Orvenna::Core::Stereo;

constexpr int LocalAnalogInput = 2;
constexpr int AesInput = 5;

// A console from the console factory, with the senders and receivers of its "Local I/O" port.
class AudioReceiverTest : public testing::Test
{
protected:
    AudioReceiverTest()
    {
        console = c.consoleFactory.createConsole(&owner);
        c.state.applySessionDefaults();
        // The loop has no break, so the last port of that name wins; with no match localPort stays
        // null, which localSender() accepts but localReceiver() does not.
        for (const auto &port : console->ports()) {
            if (port && port->name() == QStringLiteral("Local I/O"))
                localPort = port;
        }
    }

    // A sender of the local port of that socket type; the n-th of them.
    std::shared_ptr<ISenderSocket> localSender(int socketType, int n) const
    {
        // n is counted down only on senders of the wanted type, because the type test comes first
        // in the condition. With n = 2 the matching senders meet 2, 1 and 0, and the third is
        // returned. Too few matches, or no port, gives null.
        for (int d = 0; localPort && d < localPort->deviceCount(); ++d) {
            const auto device = localPort->device(d);
            for (int k = 0; device && k < device->cardCount(); ++k) {
                const auto card = device->card(k).lock();
                // A card that has expired yields an empty list, so the search goes on with the
                // next card.
                for (const auto &sender : card ? card->senderSockets() : SenderSocketList{}) {
                    if (sender->socketType() == socketType && n-- == 0)
                        return sender;
                }
            }
        }
        return nullptr;
    }
    std::shared_ptr<IReceiverSocket> localReceiver(int n) const
    {
        // Nothing is checked here: the port, its first device and that device's first card must
        // exist, and n must be a valid position.
        const auto card = localPort->device(0)->card(0).lock();
        return card->receiverSockets().at(std::size_t(n));
    }
    std::shared_ptr<ISenderSocket> gainSender(int n, float gain) const
    {
        // The sender is used without a null check, so the port needs more than n senders of this
        // type. Senders meant to hold different gains need different n, or the later call
        // overwrites the earlier gain.
        auto sender = localSender(LocalAnalogInput, n);
        sender->setGain(gain);
        return sender;
    }

    IAudioReceiver *inputReceiver(int index) const
    {
        return session()->inputChannels().at(index)->receiver();
    }
    LCRReceiver *soloReceiver() const
    {
        // The cast gives null if the alternative source is of another type, so tests assert the
        // result before using it.
        return qobject_cast<LCRReceiver *>(session()->soloChannels().at(0)->altSource());
    }
    ISession *session() const { return console->session(); }

    // Members are destroyed in reverse order: localPort lets go of its port first, then owner
    // goes, and the assembly last.
    TestSupport::ConsoleAssembly c;
    QObject owner;
    IConsole *console = nullptr;
    std::shared_ptr<Orvenna::Core::IPort> localPort;
};

TEST_F(AudioReceiverTest, GettersAnswerFromTheFirstRoutedSenderOfferingTheProperty)
{
    ASSERT_NE(localPort, nullptr);
    const auto withoutGain = localSender(AesInput, 0);
    ASSERT_NE(withoutGain, nullptr);
    ASSERT_FALSE(withoutGain->hasGainProperty());

    struct Case
    {
        const char *setup;
        // Null means that side is routed to nothing.
        std::shared_ptr<ISenderSocket> left;
        std::shared_ptr<ISenderSocket> right;
        bool routed;
        bool hasGain;
        float gain;
    };
    // All rows are built before the first one is checked, so the four gain senders are in use
    // together and take positions 0 to 3.
    const Case cases[] = {
        {"nothing routed", nullptr, nullptr, false, false, 0.0f},
        {"left unrouted, right at 12 dB", nullptr, gainSender(0, 12.0f), true, true, 12.0f},
        {"left without gain, right at 12 dB", withoutGain, gainSender(1, 12.0f), true, true, 12.0f},
        {"left at 7 dB, right at 12 dB", gainSender(2, 7.0f), gainSender(3, 12.0f), true, true, 7.0f},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setup);
        // Each row gets its own input channel, so no routing carries over from the row before.
        IAudioReceiver *receiver = inputReceiver(index++);
        // Stereo has to come before the routing, since a mono receiver keeps its right socket
        // unrouted and disabled.
        receiver->setStereoMode(Stereo);
        receiver->leftSocket().lock()->routeTo(c.left);
        receiver->rightSocket().lock()->routeTo(c.right);
        EXPECT_EQ(receiver->isRouted(), c.routed);
        EXPECT_EQ(receiver->hasGainProperty(), c.hasGain);
        // The gain column serves for phantom power too: the senders used here offer both or
        // neither.
        EXPECT_EQ(receiver->hasPhantomProperty(), c.hasGain);
        EXPECT_FLOAT_EQ(receiver->gain(), c.gain);
        // No row has a sender offering pad or frequency, so these are the fallback answers: false
        // and 20.
        EXPECT_FALSE(receiver->hasPadProperty());
        EXPECT_FALSE(receiver->padEnabled());
        EXPECT_FALSE(receiver->hasFrequencyProperty());
        EXPECT_EQ(receiver->frequency(), 20);
    }
}

TEST_F(AudioReceiverTest, SettersReachEveryRoutedSender)
{
    const auto left = gainSender(0, 0.0f);
    const auto right = gainSender(1, 0.0f);
    IAudioReceiver *both = inputReceiver(0);
    both->setStereoMode(Stereo);
    both->leftSocket().lock()->routeTo(left);
    both->rightSocket().lock()->routeTo(right);
    both->setGain(6.0f);
    both->setPhantomEnabled(true);
    EXPECT_FLOAT_EQ(left->gain(), 6.0f);
    EXPECT_FLOAT_EQ(right->gain(), 6.0f);
    EXPECT_TRUE(left->phantomPower());
    EXPECT_TRUE(right->phantomPower());
    EXPECT_TRUE(both->phantomEnabled());

    const auto alone = gainSender(2, 0.0f);
    // This sender is routed nowhere; its gain must stay at 0 while the routed one goes to 6.
    const auto untouched = gainSender(3, 0.0f);
    IAudioReceiver *leftOnly = inputReceiver(1);
    leftOnly->leftSocket().lock()->routeTo(alone);
    leftOnly->setGain(6.0f);
    EXPECT_FLOAT_EQ(alone->gain(), 6.0f);
    EXPECT_FLOAT_EQ(untouched->gain(), 0.0f);
}

TEST_F(AudioReceiverTest, AnLcrReceiverWithOnlyTheCentreRoutedAnswersFromTheCentre)
{
    LCRReceiver *receiver = soloReceiver();
    ASSERT_NE(receiver, nullptr);
    receiver->setMode(LCR);
    const auto centre = gainSender(0, 15.0f);
    centre->setPhantomPower(true);
    receiver->centreSocket().lock()->routeTo(centre);
    // With the left socket empty, the answers below can only come from the centre.
    ASSERT_TRUE(receiver->leftSocket().lock()->routedSocket().expired());

    EXPECT_TRUE(receiver->isRouted());
    EXPECT_TRUE(receiver->hasGainProperty());
    EXPECT_TRUE(receiver->hasPhantomProperty());
    EXPECT_FLOAT_EQ(receiver->gain(), 15.0f);
    EXPECT_TRUE(receiver->phantomEnabled());

    // Left at 3 dB and centre at 15 dB differ, so the gain read back shows which socket was asked.
    // The setter, in contrast, reaches both.
    const auto left = gainSender(1, 3.0f);
    receiver->leftSocket().lock()->routeTo(left);
    EXPECT_FLOAT_EQ(receiver->gain(), 15.0f) << "the centre is asked first";
    receiver->setGain(9.0f);
    EXPECT_FLOAT_EQ(centre->gain(), 9.0f);
    EXPECT_FLOAT_EQ(left->gain(), 9.0f);
}

TEST_F(AudioReceiverTest, MonoUnroutesAndDisablesTheRightSocket)
{
    IAudioReceiver *receiver = inputReceiver(0);
    receiver->setStereoMode(Stereo);
    const auto right = receiver->rightSocket().lock();
    right->routeTo(gainSender(0, 0.0f));
    ASSERT_FALSE(right->routedSocket().expired());

    // The socket modes follow the stereo mode: left and right are 1 and 2 in stereo, and both are
    // 0 in mono.
    receiver->setStereoMode(Mono);
    EXPECT_TRUE(right->routedSocket().expired());
    EXPECT_EQ(right->mode(), 0);
    EXPECT_FALSE(right->enabled());
    EXPECT_EQ(receiver->leftSocket().lock()->mode(), 0);

    receiver->setStereoMode(Stereo);
    EXPECT_EQ(right->mode(), 2);
    EXPECT_TRUE(right->enabled());
    EXPECT_TRUE(right->routedSocket().expired()) << "switching back routes nothing";
    EXPECT_EQ(receiver->leftSocket().lock()->mode(), 1);
}

TEST_F(AudioReceiverTest, TheCentreSocketFollowsTheLcrModes)
{
    LCRReceiver *receiver = soloReceiver();
    ASSERT_NE(receiver, nullptr);
    const auto centre = receiver->centreSocket().lock();
    receiver->setMode(LCR);
    EXPECT_EQ(centre->mode(), 4);
    EXPECT_TRUE(centre->enabled());
    centre->routeTo(gainSender(0, 0.0f));

    receiver->setMode(Stereo);
    EXPECT_TRUE(centre->routedSocket().expired());
    EXPECT_EQ(centre->mode(), 0);
    EXPECT_FALSE(centre->enabled());
    EXPECT_EQ(receiver->mode(), Stereo);

    // Enabling the whole receiver must not bring back a centre socket that the current mode leaves
    // unused.
    receiver->setEnabled(true);
    EXPECT_FALSE(centre->enabled()) << "the centre is out of use below LCR";

    // LRM uses the centre again, but with socket mode 0 instead of the 4 it has in LCR.
    receiver->setMode(LRM);
    EXPECT_EQ(centre->mode(), 0);
    EXPECT_TRUE(centre->enabled());
}

TEST_F(AudioReceiverTest, CopyFromItselfOrWithoutSocketFlagsChangesNothing)
{
    IAudioReceiver *target = inputReceiver(0);
    IAudioReceiver *source = inputReceiver(1);
    const auto sender = gainSender(0, 0.0f);
    source->leftSocket().lock()->routeTo(sender);

    target->copyFrom(source, CopyFlagGroup2{});
    EXPECT_FALSE(target->isRouted());
    // Copying onto itself with both flags set must keep the route; clearing the target before
    // reading the source would lose it.
    source->copyFrom(source, CopyFlagGroup2{true, true});
    EXPECT_EQ(source->leftSocket().lock()->routedSocket().lock(), sender);

    // The first flag alone is enough to carry the routing over, which shows that the earlier copy
    // failed to route only for want of flags.
    target->copyFrom(source, CopyFlagGroup2{true, false});
    EXPECT_EQ(target->leftSocket().lock()->routedSocket().lock(), sender);
}

TEST_F(AudioReceiverTest, TheLeftSendersGainChangeIsRelayedOnceAtOnce)
{
    IAudioReceiver *receiver = inputReceiver(0);
    const auto sender = gainSender(0, 0.0f);
    QSignalSpy routed(receiver, &IAudioReceiver::isRoutedChanged);
    receiver->leftSocket().lock()->routeTo(sender);
    EXPECT_EQ(routed.count(), 1);

    // This spy starts after the routing, so it counts only the change made by setGain(). No event
    // loop runs before the count is read, so a queued relay would leave it at 0.
    QSignalSpy gain(receiver, &IAudioReceiver::gainChanged);
    sender->setGain(4.0f);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_FLOAT_EQ(receiver->gain(), 4.0f);
}

TEST_F(AudioReceiverTest, AMonoSourceClearsAndSwitchesOffItsRightSender)
{
    IBusChannel *aux = session()->busChannels().at(5);
    // The test needs a bus that starts in stereo; otherwise the switch to mono would change
    // nothing.
    ASSERT_EQ(aux->currentStereoMode(), Stereo);
    Orvenna::Core::IAudioSource *source = aux->output()->audioSource();
    ASSERT_NE(source, nullptr);
    const auto right = source->secondSocket().lock();
    const auto receiver = localReceiver(0);
    // Here the channel is the sending side: a receiver on the local card listens to the source's
    // second socket, and the mono switch must end that route from the sender's end.
    receiver->routeTo(right);
    ASSERT_EQ(receiver->routedSocket().lock(), right);

    source->setStereoMode(Mono);
    EXPECT_TRUE(receiver->routedSocket().expired());
    EXPECT_EQ(right->mode(), 0);
    EXPECT_FALSE(right->enabled());
    EXPECT_EQ(source->firstSocket().lock()->mode(), 0);
    // As with the centre socket of a receiver, enabling the whole source leaves the socket that
    // mono does not use switched off.
    source->setEnabled(true);
    EXPECT_FALSE(right->enabled());

    source->setStereoMode(Stereo);
    EXPECT_EQ(right->mode(), 2);
    EXPECT_TRUE(right->enabled());
    EXPECT_EQ(source->firstSocket().lock()->mode(), 1);
}

} // namespace
