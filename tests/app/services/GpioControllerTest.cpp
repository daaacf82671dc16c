/*
 * Checks the path of a trigger from the QML-facing controller to the core one: the fixture hands a
 * recording core to the controller, then the test reads the record after the call.
 */
#include "app/services/GpioController.h"

#include "model/io/IGpioController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Records what the QML-facing controller asks of the core one.
class RecordingGpio : public Orvenna::Core::IGpioController
{
public:
    int triggers = 0;
    bool state = false;

    void resetOutput() override { state = false; }
    bool input() const override { return false; }
    bool output() const override { return state; }
    void setOutput(bool on) override
    {
        state = on;
        emit outputChanged();
    }
    void gpiTriggered() override { ++triggers; }
};

struct GpioControllerFixture : testing::Test
{
    std::shared_ptr<RecordingGpio> core = std::make_shared<RecordingGpio>();
    Orvenna::UI::GpioController gpio{core};
};

} // namespace

TEST_F(GpioControllerFixture, ATriggerFromQmlReachesTheCoreControllerOnce)
{
    QSignalSpy outputs(&gpio, &Orvenna::UI::GpioController::outputChanged);
    // Calls by name, as QML does; invokeMethod returns false if the method isn't invokable, and
    // the direct call has finished before the count is read.
    ASSERT_TRUE(QMetaObject::invokeMethod(&gpio, "gpiTriggered"));
    EXPECT_EQ(core->triggers, 1);
    EXPECT_FALSE(gpio.output()) << "a trigger leaves the output alone";
    EXPECT_EQ(outputs.count(), 0);
}
