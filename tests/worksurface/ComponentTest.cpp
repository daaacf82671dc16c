/*
 * Drives single surface components from both sides and checks the serial frames and signals that
 * result. Outgoing traffic ends up in a shared SerialMessageQueue, which the tests empty and
 * compare as hex text. Incoming traffic is fed straight into handleMessage(), and its effect is
 * watched through signals of the component's handle. Time stands still unless a test moves the
 * fake clock, and periodic work happens when the test runs the pool's tasks. A test usually drains
 * the queue before the step it examines, so that earlier frames don't count.
 */
#include "tests/worksurface/FakeClock.h"
#include "tests/worksurface/LogCapture.h"
#include "worksurface/TaskPool.h"
#include "worksurface/elements/Button.h"
#include "worksurface/elements/ComponentFactory.h"
#include "worksurface/elements/ElementIds.h"
#include "worksurface/elements/Fader.h"
#include "worksurface/elements/Led.h"
#include "worksurface/elements/Pot.h"
#include "worksurface/elements/RgbLed.h"
#include "worksurface/elements/Rotary.h"
#include "worksurface/serial/SerialMessageQueue.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

class ComponentTest : public testing::Test
{
protected:
    // Runs deferred deletions in the destructor body, while the clock, pool and queue members
    // still exist.
    ~ComponentTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Takes what is due at the current fake time. A message queued with a delay stays behind until
    // the clock has moved far enough, and an invalid message marks the end.
    std::vector<SerialMessage> drain()
    {
        std::vector<SerialMessage> taken;
        for (SerialMessage message = queue->takeDue(); message.valid(); message = queue->takeDue())
            taken.push_back(message);
        return taken;
    }

    // In the expected frames the first byte counts the bytes after it, then come message type,
    // element id, payload and a checksum, which is the low byte of the sum of the bytes before it.
    // For 03 11 00 14 that is 03 + 11 + 00 = 14.
    std::vector<QByteArray> drainFrames()
    {
        std::vector<QByteArray> frames;
        for (const auto &message : drain())
            frames.push_back(message.serialize().toHex(' '));
        return frames;
    }

    // The clock moves before the tasks run, so they see the new time. Advancing the clock alone
    // releases delayed messages but runs no task.
    void tickAfterMs(int ms)
    {
        clock.advanceMs(ms);
        pool->runPendingTasks();
    }

    // The position travels high byte first: 300 becomes 01 2C.
    static SerialMessage faderPosition(uint8_t id, uint16_t position)
    {
        return SerialMessage(SerialMessage::FaderPosition, id, {uint8_t(position >> 8), uint8_t(position)});
    }

    FakeClock clock;
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<SerialMessageQueue> queue = std::make_shared<SerialMessageQueue>();
    ComponentFactory factory{pool};
};

using FaderTest = ComponentTest;

} // namespace

TEST_F(FaderTest, PositionIsClampedAndGoesOutAtOnceRightAfterCreation)
{
    auto fader = factory.createFader(queue, 0, FaderType::Fader, 3);
    // 600 is limited to 511, which is 01 FF. The bytes 05, 07, 03, 01 and FF add up to 10F, so the
    // checksum is 0F. No tick is needed before the frame is due.
    fader->setPosition(600);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("05 07 03 01 ff 0f"));
}

TEST_F(FaderTest, UnboundFaderRestsAtZeroOnceInForceMinimumOnly)
{
    auto forced = factory.createFader(queue, 0, FaderType::Fader, 1);
    auto kept = factory.createFader(queue, 0, FaderType::Fader, 2);
    kept->setRestMode(IFader::KeepCurrent);
    // Nothing may come after 51 ms. The second tick, at 102 ms, sends the first fader to 0, while
    // the one set to KeepCurrent stays silent. The five ticks after that show that the rest
    // position isn't repeated.
    tickAfterMs(51);
    EXPECT_TRUE(drain().empty());
    tickAfterMs(51);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("05 07 01 00 00 0d"));
    for (int i = 0; i < 5; ++i)
        tickAfterMs(51);
    EXPECT_TRUE(drain().empty());
}

TEST_F(FaderTest, LockedFaderHidesHandMovesAndReturnsToTheLockAfterTheTouch)
{
    auto fader = std::static_pointer_cast<Fader>(factory.createFader(queue, 0, FaderType::Fader, 0));
    auto handle = fader->handle();
    QSignalSpy moved(handle.get(), &FaderHandle::faderMoved);
    fader->setLockPosition(200);
    fader->setLockEnabled(true);
    // The touch has to come first, so that the position 300 counts as a move by hand. With the
    // lock on, it must not reach the handle's signal.
    fader->handleMessage(SerialMessage(SerialMessage::FaderTouch, 0, {1}));
    fader->handleMessage(faderPosition(0, 300));
    EXPECT_EQ(moved.count(), 0);
    tickAfterMs(51);
    drain();
    fader->handleMessage(SerialMessage(SerialMessage::FaderTouch, 0, {0}));
    tickAfterMs(51);
    EXPECT_EQ(fader->position(), 200);
    // 200 is C8 in the frame. Contains is used because other frames may be due in the same drain.
    EXPECT_THAT(drainFrames(), testing::Contains("05 07 00 00 c8 d4"));
}

TEST_F(FaderTest, PositionDuringAHandMoveWaitsForTheTouchRelease)
{
    auto fader = std::static_pointer_cast<Fader>(factory.createFader(queue, 0, FaderType::Fader, 0));
    auto handle = fader->handle();
    fader->handleMessage(SerialMessage(SerialMessage::FaderTouch, 0, {1}));
    fader->handleMessage(faderPosition(0, 430));
    // 260 is held back while the finger is on the fader, so position() goes on reporting 430. The
    // release applies it directly, without a tick.
    fader->setPosition(260);
    EXPECT_EQ(fader->position(), 430);
    fader->handleMessage(SerialMessage(SerialMessage::FaderTouch, 0, {0}));
    EXPECT_EQ(fader->position(), 260);
}

TEST_F(FaderTest, FreeModeHoldsANewHandleAndClearsHold300MsAfterRelease)
{
    auto fader = std::static_pointer_cast<Fader>(factory.createFader(queue, 0, FaderType::Fader, 0));
    fader->setMode(IFader::Free);
    auto first = fader->handle();
    drain();
    QSignalSpy moved(first.get(), &FaderHandle::faderMoved);
    // The look-up of the handle has started a hold, so this position raises no signal.
    fader->handleMessage(faderPosition(0, 100));
    EXPECT_EQ(moved.count(), 0);
    fader->setPosition(300);
    // In free mode a new position isn't queued at once as in the default mode; it takes effect on
    // the next tick.
    EXPECT_TRUE(drain().empty());
    tickAfterMs(51);
    EXPECT_EQ(fader->position(), 300);
    drain();

    // Hold clears only 300 ms after the last release.
    auto second = fader->handle();
    QSignalSpy movedSecond(second.get(), &FaderHandle::faderMoved);
    tickAfterMs(200);
    fader->handleMessage(faderPosition(0, 120));
    EXPECT_EQ(movedSecond.count(), 0);
    // 200 + 120 = 320 ms since the second look-up is past the 300 ms hold, so 130 is reported,
    // whereas 120 arrived at 200 ms and was not.
    tickAfterMs(120);
    fader->handleMessage(faderPosition(0, 130));
    EXPECT_EQ(movedSecond.count(), 1);
}

TEST_F(FaderTest, SecondLookUpDetachesTheFirstAndZeroesDetentAndBackstop)
{
    auto fader = factory.createFader(queue, 0, FaderType::Fader, 4);
    auto first = fader->handle();
    fader->setDetent(400);
    fader->setBackstop(10);
    drain();
    // Taking a new handle detaches the old one and clears what its user had set, so two frames
    // with a zero value go out, in this fixed order. The detached handle no longer matches even
    // its own type, section and index.
    auto second = fader->handle();
    EXPECT_FALSE(first->isAttached());
    EXPECT_THAT(drainFrames(), testing::ElementsAre("05 09 04 00 00 12", "05 08 04 00 00 11"));
    EXPECT_TRUE(second->matches(FaderType::Fader, 0, 4));
    EXPECT_FALSE(first->matches(FaderType::Fader, 0, 4));
}

TEST_F(FaderTest, ResendStateSkipsFieldsThatAreNone)
{
    auto fader = factory.createFader(queue, 0, FaderType::Fader, 5);
    // A new fader has no position, detent or backstop to repeat, so a single frame is left.
    fader->resendState(false);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("04 0a 05 01 14"));
}

TEST_F(FaderTest, QueuedPositionOfADetachedHandleIsDropped)
{
    auto fader = factory.createFader(queue, 0, FaderType::Fader, 6);
    auto first = fader->handle();
    // The position is delivered by the event loop and not during the emit. By the time
    // processEvents() runs, the first handle has been replaced and its position must not reach the
    // queue. The same emit from the attached handle yields one message.
    emit first->internalSendFaderPosition(100);
    auto second = fader->handle();
    drain();
    QCoreApplication::processEvents();
    EXPECT_TRUE(drain().empty());
    emit second->internalSendFaderPosition(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(drain().size(), 1u);
}

TEST_F(ComponentTest, PotFiltersAlternationButFollowsASteadyMove)
{
    auto pot = factory.createPot(queue, 2, PotType::Headphone);
    auto handle = pot->handle();
    QSignalSpy changed(handle.get(), &PotHandle::potValueChanged);
    // Ten readings that jump between 100 and 101 give just four signals, and the value settles at
    // 101. The steady climb from 100 to 109 below must report each of its ten readings, so the
    // filter may not swallow real moves.
    for (int i = 0; i < 10; ++i)
        pot->handleMessage(SerialMessage(SerialMessage::PotValue, 0, {0, uint8_t(i % 2 ? 101 : 100)}));
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(pot->value(), 101);

    auto steady = factory.createPot(queue, 2, PotType::Headphone);
    auto steadyHandle = steady->handle();
    QSignalSpy followed(steadyHandle.get(), &PotHandle::potValueChanged);
    for (int v = 100; v < 110; ++v)
        steady->handleMessage(SerialMessage(SerialMessage::PotValue, 0, {0, uint8_t(v)}));
    EXPECT_EQ(followed.count(), 10);
}

TEST_F(ComponentTest, PotRequestsItsValueEverySecondUntilTheFirstAnswer)
{
    auto pot = factory.createPot(queue, 2, PotType::Headphone);
    tickAfterMs(1001);
    tickAfterMs(1001);
    // Two ticks together produce one request; the third tick brings another. The answer 01 FF is
    // 511 and ends the requests.
    EXPECT_THAT(drainFrames(), testing::ElementsAre("03 11 00 14"));
    tickAfterMs(1001);
    EXPECT_EQ(drain().size(), 1u);
    pot->handleMessage(SerialMessage(SerialMessage::PotValue, 0, {0x01, 0xFF}));
    EXPECT_EQ(pot->value(), 511);
    tickAfterMs(1001);
    EXPECT_TRUE(drain().empty());
}

TEST_F(ComponentTest, MeterSendsSegmentsOnlyWhenTheyChange)
{
    auto meter = factory.createMeter(queue, 1, MeterType::MasterRight);
    // Levels are sent as segments: 255 becomes 18 hex, or 24, and 100 becomes 0. Peak 200 becomes
    // 13, and 201 falls on the same segment, so it sends nothing.
    meter->setLevel(255);
    meter->setLevel(255);
    meter->setPeak(200);
    meter->setPeak(201);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("04 0d 01 18 2a", "04 0e 01 0d 20"));
    meter->setLevel(100);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("04 0d 01 00 12"));
}

TEST_F(ComponentTest, FlashingLedAlternatesEveryHalfInterval)
{
    auto led = factory.createLed(queue, 0, LedType::MuteButton, 3);
    led->setOn(true);
    drain();
    led->setFlashEnabled(true);
    led->setFlashInterval(500);
    // At once 0 with no delay.
    auto frames = drain();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().payloadByte(0), 0);

    std::vector<int> shown;
    // Together with the first 150 ms in the loop this puts the first tick 251 ms after the flash
    // was set up, just past half of the 500 ms interval.
    clock.advanceMs(101);
    for (int step = 0; step < 4; ++step) {
        // The tick queues the flash step with its delay, so the drain finds nothing yet. Another
        // 101 ms make it due, and each turn again adds up to 251 ms.
        tickAfterMs(150);
        EXPECT_TRUE(drain().empty()) << "flash steps go with a delay of 100 ms";
        clock.advanceMs(101);
        for (const auto &message : drain())
            shown.push_back(message.payloadByte(0));
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 255, 0, 255));
}

TEST_F(ComponentTest, RotaryReportsSignedStepsAndItsPush)
{
    auto rotary = factory.createRotary(queue, 0, RotaryType::UnderScreen, 2);
    auto handle = rotary->handle();
    QSignalSpy rotated(handle.get(), &RotaryHandle::rotaryRotated);
    QSignalSpy pressed(handle.get(), &RotaryHandle::rotaryPressed);
    // The step count is a signed byte, so FF means -1. A turn message without payload is still
    // accepted and reported as 0.
    EXPECT_TRUE(rotary->handleMessage(SerialMessage(SerialMessage::RotaryTurn, 2, {0xFF})));
    EXPECT_TRUE(rotary->handleMessage(SerialMessage(SerialMessage::RotaryTurn, 2)));
    // The push of this rotary arrives as button 23, not under its own index 2, which is why button
    // 2 is refused at the end.
    EXPECT_TRUE(rotary->handleMessage(SerialMessage(SerialMessage::Button, 23, {1})));
    ASSERT_EQ(rotated.count(), 2);
    EXPECT_EQ(rotated[0][0].value<qint8>(), -1);
    EXPECT_EQ(rotated[1][0].value<qint8>(), 0);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_FALSE(rotary->handleMessage(SerialMessage(SerialMessage::Button, 2, {1})));
}

namespace {

// Counts how often the rotary hands itself back, which it does by calling bind().
class CountingTarget : public IGlobalRotaryBindingTarget
{
public:
    void bind() override { ++binds; }
    int binds = 0;
};

} // namespace

TEST_F(ComponentTest, RotaryTakesOneGlobalTargetAndHandsItBackOnRelease)
{
    LogCapture log;
    auto rotary = factory.createRotary(queue, 1, RotaryType::SideRotary, 3);
    CountingTarget first, second;
    // The result is 1 when the target is accepted and 0 when another one already holds the place.
    // Setting the current holder again counts as accepted.
    EXPECT_EQ(rotary->setGlobalTarget(&first), 1);
    EXPECT_EQ(rotary->setGlobalTarget(&second), 0);
    EXPECT_TRUE(
        log.contains("Rotary global target can be bound only into one binding at the time. Rotary id: 13"));
    EXPECT_EQ(rotary->setGlobalTarget(&first), 1);

    auto handle = rotary->handle();
    // A second look-up forgets the first handle before detaching it: no re-bind mid-request.
    auto next = rotary->handle();
    EXPECT_EQ(first.binds, 0);
    next->detach();
    EXPECT_EQ(first.binds, 1);
    // Null frees the place. The targets are destroyed before the rotary, so it must not keep a
    // pointer to one.
    EXPECT_EQ(rotary->setGlobalTarget(nullptr), 1);
}

TEST_F(ComponentTest, ButtonReportsChangesOnly)
{
    auto button = factory.createButton(queue, 0, ButtonType::Solo, 1);
    auto handle = button->handle();
    QSignalSpy pressed(handle.get(), &ButtonHandle::buttonPressed);
    QSignalSpy released(handle.get(), &ButtonHandle::buttonReleased);
    EXPECT_TRUE(button->handleMessage(SerialMessage(SerialMessage::Button, 11, {1})));
    // A repeated press is still consumed, hence true, but raises no second signal.
    EXPECT_TRUE(button->handleMessage(SerialMessage(SerialMessage::Button, 11, {1})));
    EXPECT_TRUE(button->handleMessage(SerialMessage(SerialMessage::Button, 11, {0})));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(ComponentTest, DetachedHandlesIgnoreCallsAndReleasedLightsGoDarkLater)
{
    auto led = factory.createLed(queue, 0, LedType::MuteButton, 0);
    auto rgb = factory.createRgbLed(queue, 1, RgbLedType::MainLogo, 0);
    auto ledHandle = led->handle();
    auto rgbHandle = rgb->handle();
    ledHandle->setOn(true);
    rgbHandle->setColor(Qt::red);
    drain();
    ledHandle->detach();
    rgbHandle->detach();
    ledHandle->setOn(true);
    rgbHandle->setColor(Qt::green);
    EXPECT_TRUE(drain().empty());
    // No task runs here, so both dark frames were already queued with a delay when the handles
    // were detached. Had they been due at once, the drain before this would have found them.
    clock.advanceMs(101);
    EXPECT_THAT(drainFrames(), testing::ElementsAre("05 0b 00 00 00 10", "07 0c 11 00 00 00 00 24"));
}
