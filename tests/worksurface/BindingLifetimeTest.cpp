/*
 * Attaches bindings and software controls to a SurfaceConnection and checks what each side still
 * holds once the other has moved on or been destroyed. The fixture fills the connection with a
 * Zorlo surface whose sections share one router and one queue and have no serial links. Bindings
 * live on the stack, so the end of an inner block is the moment of destruction under test. The
 * range test needs no surface and works on unconnected objects.
 */
#include "tests/worksurface/FakeClock.h"
#include "tests/worksurface/LogCapture.h"
#include "worksurface/Settings.h"
#include "worksurface/TaskPool.h"
#include "worksurface/elements/ComponentFactory.h"
#include "worksurface/elements/ElementBindings.h"
#include "worksurface/elements/ElementIds.h"
#include "worksurface/elements/FaderBinding.h"
#include "worksurface/elements/SoftwareControls.h"
#include "worksurface/sections/SectionFactory.h"
#include "worksurface/serial/RootSerialMessageHandler.h"
#include "worksurface/serial/SerialMessageQueue.h"
#include "worksurface/serial/SurfaceConnection.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

// A Zorlo surface without links, owned by a surface connection as the singleton would.
class BindingLifetimeTest : public testing::Test
{
protected:
    BindingLifetimeTest()
    {
        settings.setMode(Settings::Zorlo);
        SectionFactory factory(nullptr, std::make_unique<ComponentFactory>(pool));
        std::vector<std::shared_ptr<Section>> sections;
        for (uint8_t s = 0; s < settings.sectionCount(); ++s)
            sections.push_back(factory.create(settings, router, queue, s));
        connection->setSurface(
            std::make_unique<Surface>(sections, std::vector<std::shared_ptr<ISectionConnection>>{}));
    }
    ~BindingLifetimeTest() override
    {
        // The surface goes while the pool, queue and router still exist. No event loop runs here,
        // so objects released with deleteLater() would stay alive until the explicit flush.
        connection.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Type and scope must be set by the caller beforehand, since componentComplete() comes last,
    // as it does when QML has assigned the initial properties.
    template <typename Binding> void place(Binding &binding, int section, int index)
    {
        binding.setConnection(connection.get());
        binding.setSectionIndex(section);
        binding.setIndex(index);
        binding.setActive(true);
        binding.componentComplete();
    }

    // Declared first so that the fake time source is in place before the other members are built
    // and is removed after they are gone.
    FakeClock clock;
    Settings settings;
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<SerialMessageQueue> queue = std::make_shared<SerialMessageQueue>();
    RootSerialMessageHandler router;
    std::shared_ptr<QmlControllerConnection> controllers = std::make_shared<QmlControllerConnection>();
    std::unique_ptr<SurfaceConnection> connection = std::make_unique<SurfaceConnection>(controllers, nullptr);
};

} // namespace

TEST_F(BindingLifetimeTest, GlobalRotaryBindingWithdrawsWhenDestroyedOrMadeLocal)
{
    IRotary *rotary = connection->surface()->findRotary(RotaryType::SideRotary, 1, 2);
    ASSERT_TRUE(rotary);
    {
        RotaryBinding global;
        global.setType(RotaryBinding::SideRotary);
        global.setScope(RotaryBinding::Global);
        place(global, 1, 2);
        EXPECT_EQ(rotary->globalTarget(), &global);
        // Changing the scope of a live, placed binding must withdraw it at once, without a new
        // componentComplete().
        global.setScope(RotaryBinding::Local);
        EXPECT_EQ(rotary->globalTarget(), nullptr);
    }
    {
        RotaryBinding global;
        global.setType(RotaryBinding::SideRotary);
        global.setScope(RotaryBinding::Global);
        place(global, 1, 2);
        EXPECT_EQ(rotary->globalTarget(), &global);
    }
    // The destroyed binding is withdrawn, also though it held the rotary when it went.
    EXPECT_EQ(rotary->globalTarget(), nullptr);

    // A local binding taking the rotary and letting go hands it back to a living global binding only.
    RotaryBinding global;
    global.setType(RotaryBinding::SideRotary);
    global.setScope(RotaryBinding::Global);
    place(global, 1, 2);
    {
        RotaryBinding local;
        local.setType(RotaryBinding::SideRotary);
        place(local, 1, 2);
    }
    // The local binding has ended by now, and the older global one must still be the target.
    EXPECT_EQ(rotary->globalTarget(), &global);
}

TEST_F(BindingLifetimeTest, SoftwareControlRegistersOnceAndLeavesWhenDestroyed)
{
    {
        FaderControl control;
        control.setConnection(connection.get());
        // Setting the same connection again must not register the control a second time.
        control.setConnection(connection.get());
        EXPECT_EQ(controllers->controlCount(), 1u);
        auto other = std::make_shared<QmlControllerConnection>();
        SurfaceConnection otherConnection(other, nullptr);
        control.setConnection(&otherConnection);
        EXPECT_EQ(controllers->controlCount(), 0u);
        EXPECT_EQ(other->controlCount(), 1u);
        // Moves the control back before otherConnection ends: that object was declared after the
        // control and so is destroyed first.
        control.setConnection(connection.get());
    }
    EXPECT_EQ(controllers->controlCount(), 0u);
}

TEST_F(BindingLifetimeTest, OutOfRangeInputsAreIgnoredOrLimited)
{
    FaderBinding fader;
    fader.setSectionIndex(256);
    // After 256 and -1 the section index reads 255, whereas the element index below keeps its
    // earlier 3 when given 256.
    fader.setSectionIndex(-1);
    EXPECT_EQ(fader.sectionIndex(), 255);
    fader.setIndex(3);
    fader.setIndex(256);
    EXPECT_EQ(fader.index(), 3);

    LogCapture log;
    QObject plain;
    // A plain QObject lacks onFaderTouched(bool), so it is refused, the target stays null and the
    // log says why.
    fader.setTouchTarget(&plain);
    EXPECT_EQ(fader.touchTarget(), nullptr);
    EXPECT_TRUE(log.contains(
        "FaderBinding: Touch target set but the object does not have function: void onFaderTouched(bool)"));

    LedBinding led;
    led.setBrightness(-5);
    EXPECT_EQ(led.brightness(), 0);
    led.setBrightness(1000);
    EXPECT_EQ(led.brightness(), 255);

    MeterBinding meter;
    // 100 reads back as 135, and 300 gives 135 too instead of keeping the accepted 200 before it.
    meter.setLevel(100);
    EXPECT_EQ(meter.level(), 135);
    meter.setLevel(200);
    meter.setLevel(300);
    EXPECT_EQ(meter.level(), 135);

    PotControl pot;
    pot.setPosition(-1);
    EXPECT_EQ(pot.position(), 511);

    // NaN compares false with both bounds, so an ordinary clamp would let it through; it has to
    // read back as -150.
    fader.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(fader.value(), -150.0f);
}

TEST_F(BindingLifetimeTest, BindingThatOutlivesItsConnectionDoesNothing)
{
    FaderBinding fader;
    fader.setType(FaderBinding::Fader);
    place(fader, 0, 1);
    // Destroys the connection under a placed binding and flushes deferred deletions, so the calls
    // below run with nothing left behind the binding.
    connection.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fader.setValue(5.0f);
    fader.rebind();
    EXPECT_EQ(fader.connection(), nullptr);
    EXPECT_FALSE(fader.touched());
}
