// Software surface round trip: 31 fader bindings paired with software fader controls on a Qesk surface,
// from the binding's value to the control's change, one link step per round; beside the bare frames.
#include "BenchSmoke.h"

#include "Clock.h"
#include "Settings.h"
#include "elements/ComponentFactory.h"
#include "elements/FaderBinding.h"
#include "elements/SoftwareControls.h"
#include "sections/SectionFactory.h"
#include "serial/ConnectionFactory.h"
#include "serial/RootSerialMessageHandler.h"
#include "serial/SerialConnectionFactory.h"
#include "serial/SerialMessageParser.h"
#include "serial/SerialMessageQueue.h"
#include "serial/SurfaceConnection.h"

#include <QCoreApplication>

using namespace Orvenna::Worksurface;

namespace {

// Compares a full trip through the software surface with merely building and parsing the same
// number of fader frames. SoftwareSurface wires sections, connections, bindings and controls
// together under a clock it moves by hand. Each round sets a new value on the bindings and calls
// step, which delivers posted events, advances the clock and runs the task pool; the controls'
// change signals are counted on the far side. No event loop runs, so nothing queued moves on
// without step.
constexpr int faderCount = 31;

class CountingParser : public SerialMessageParser
{
public:
    size_t messages = 0;

protected:
    void messageReceived(const SerialMessage &) override { ++messages; }
    void invalidDataReceived(const QByteArray &) override {}
};

void RoundTrip_Baseline(benchmark::State &state)
{
    CountingParser parser;
    uint16_t position = 0;
    for (auto _ : state) {
        // Alternates 300 and 200, starting with 300, so each round carries a different position.
        position = uint16_t(position == 300 ? 200 : 300);
        QByteArray bytes;
        // All the frames go into one buffer that is parsed in a single call. The position is split
        // high byte first: 300 becomes 1 and 44, 200 becomes 0 and 200. The index runs from 0 to
        // 10 and repeats.
        for (int fader = 0; fader < faderCount; ++fader)
            bytes.append(SerialMessage(SerialMessage::FaderPosition, uint8_t(fader % 11),
                                       {uint8_t(position >> 8), uint8_t(position)})
                             .serialize());
        parser.parse(bytes);
    }
    benchmark::DoNotOptimize(parser.messages);
    state.SetItemsProcessed(int64_t(state.iterations()) * faderCount);
}

struct SoftwareSurface
{
    SoftwareSurface()
    {
        // Set before anything else is built, so that whatever reads the clock during set-up
        // already sees the hand-moved time.
        Clock::setSource([this] { return now; });
        settings->setType(Settings::Software);
        settings->setMode(Settings::Qesk);
        ConnectionFactory connections(std::make_unique<SerialConnectionFactory>(controllers, logger), pool,
                                      logger);
        SectionFactory sections(nullptr, std::make_unique<ComponentFactory>(pool));
        std::vector<std::shared_ptr<Section>> sectionList;
        std::vector<std::shared_ptr<ISectionConnection>> connectionList;
        // The section and the connection of one index get the same handler and queue, which is
        // what links them.
        for (uint8_t index = 0; index < settings->sectionCount(); ++index) {
            auto handler = std::make_shared<RootSerialMessageHandler>();
            auto queue = std::make_shared<SerialMessageQueue>();
            sectionList.push_back(sections.create(*settings, *handler, queue, index));
            connectionList.push_back(connections.create(index, handler, queue, settings));
        }
        connection.setSurface(std::make_unique<Surface>(sectionList, connectionList));
        connection.surface()->start();
        // Sections 0 and 1 get 10 strips and section 2 gets 11, together the 31 of faderCount;
        // change both together, or the items-processed figure no longer fits.
        for (int section = 0; section < 3; ++section) {
            const int strips = section == 2 ? 11 : 10;
            for (int strip = 0; strip < strips; ++strip) {
                // Strip 10 occurs only in section 2. It becomes the master fader with index 0,
                // which its type tells apart from ordinary fader 0.
                const bool master = strip == 10;
                auto *binding = new FaderBinding(&owner);
                binding->setConnection(&connection);
                binding->setSectionIndex(section);
                binding->setIndex(master ? 0 : strip);
                binding->setType(master ? FaderBinding::MasterFader : FaderBinding::Fader);
                binding->setActive(true);
                // The QML engine normally calls this once the properties are set. An object made
                // with new needs the call by hand, after its setters.
                binding->componentComplete();
                bindings.push_back(binding);
                // Takes the same section, index and type as the binding above; that match is what
                // pairs them.
                auto *control = new FaderControl(&owner);
                control->setConnection(&connection);
                control->setSectionIndex(section);
                control->setIndex(master ? 0 : strip);
                control->setType(master ? FaderBinding::MasterFader : FaderBinding::Fader);
                QObject::connect(control, &FaderControl::valueChanged, [this] { ++changes; });
            }
        }
        // Runs the work queued during set-up, so it does not fall into the first timed round.
        step();
    }
    // The clock source captures this object, so it has to be cleared before the object goes.
    ~SoftwareSurface() { Clock::setSource({}); }

    void step()
    {
        QCoreApplication::sendPostedEvents();
        // The clock moves before the pool runs, so the tasks see the new time and those that fell
        // due in this span can run.
        now += 51 * 1000000;
        pool->runPendingTasks();
    }

    // The cast makes the product 64 bits wide; 1,000,000,000,000 would overflow a 32-bit int.
    int64_t now = int64_t(1000) * 1000 * 1000 * 1000;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>(settings);
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<QmlControllerConnection> controllers = std::make_shared<QmlControllerConnection>();
    SurfaceConnection connection{controllers, nullptr};
    // Declared after the connection, so the bindings and controls it owns are destroyed before the
    // connection they point to.
    QObject owner;
    std::vector<FaderBinding *> bindings;
    int64_t changes = 0;
};

void RoundTrip_SoftwareSurface(benchmark::State &state)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    SoftwareSurface surface;
    surface.settings->setDebugEnabled(false);
    float value = -10.0f;
    // Leaves out the changes counted while the surface was being built.
    const int64_t before = surface.changes;
    for (auto _ : state) {
        // The first round sets -20, the next -10. The exact comparison works because value only
        // ever holds these two literals.
        value = value == -10.0f ? -20.0f : -10.0f;
        for (FaderBinding *binding : surface.bindings)
            binding->setValue(value);
        surface.step();
    }
    // Average control changes per round: 31 when each control reports once. The lower bound of 1
    // avoids dividing by zero.
    state.counters["frames_per_round"] =
        double(surface.changes - before) / double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.SetItemsProcessed(int64_t(state.iterations()) * faderCount);
}

} // namespace

BENCHMARK(RoundTrip_Baseline)->Name("RoundTrip/Baseline");
BENCHMARK(RoundTrip_SoftwareSurface)->Name("RoundTrip/SoftwareSurface");

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
