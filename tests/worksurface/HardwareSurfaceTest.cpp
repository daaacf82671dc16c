// A hardware surface on real serial ports: two pty pairs, a scripted section on each master side.
#include "tests/worksurface/Bytes.h"
#include "tests/worksurface/LogCapture.h"
#include "worksurface/Settings.h"
#include "worksurface/elements/ComponentFactory.h"
#include "worksurface/elements/ElementIds.h"
#include "worksurface/elements/FaderBinding.h"
#include "worksurface/elements/GlobalSurfaceBinding.h"
#include "worksurface/sections/SectionFactory.h"
#include "worksurface/sections/SectionInfoModel.h"
#include "worksurface/serial/ConnectionFactory.h"
#include "worksurface/serial/HardwareSerialConnection.h"
#include "worksurface/serial/RootSerialMessageHandler.h"
#include "worksurface/serial/SerialConnectionFactory.h"
#include "worksurface/serial/SerialMessageQueue.h"
#include "worksurface/serial/SurfaceConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace Orvenna::Worksurface;

namespace {

// Plays the far end of one serial line through the master side. It owns both descriptors and
// closes them, so it must not be copied.
class PtyEnd
{
public:
    PtyEnd()
    {
        int slave = -1;
        char name[256] = {};
        // On failure the descriptors stay -1 and the path empty, which the tests check through
        // isValid() before they start.
        if (openpty(&m_master, &slave, name, nullptr, nullptr) == 0) {
            m_slavePath = QString::fromLocal8Bit(name);
            // The slave stays open here so that the pair lives while the port reopens.
            m_slave = slave;
            // Without O_NONBLOCK the read loop in received() would block as soon as the line is
            // empty.
            fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~PtyEnd()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }

    QString slavePath() const { return m_slavePath; }
    bool isValid() const { return m_master >= 0; }

    // Everything the plug-in wrote so far.
    const QByteArray &received()
    {
        char buffer[4096];
        // Reads until nothing is left and adds to the bytes kept from earlier calls, so a frame
        // that arrives in pieces can still be found whole.
        for (ssize_t n = ::read(m_master, buffer, sizeof buffer); n > 0;
             n = ::read(m_master, buffer, sizeof buffer))
            m_received.append(buffer, int(n));
        return m_received;
    }
    void clearReceived()
    {
        // Pulls in bytes still waiting in the pty first; otherwise they would show up after the
        // clearing.
        received();
        m_received.clear();
    }
    void write(const QByteArray &bytes)
    {
        EXPECT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QByteArray m_received;
};

// Zorlo, hardware, with the ports on the pty slaves.
class PtySettings : public Settings
{
public:
    QString ports[2];
    QString serialPortName(uint8_t sectionIndex) const override
    {
        // An index beyond the two ports gets an empty name.
        return sectionIndex < 2 ? ports[sectionIndex] : QString();
    }
};

class InfoProvider : public ISectionInfoProvider
{
public:
    SectionInfoModel models[2] = {SectionInfoModel(0, nullptr), SectionInfoModel(1, nullptr)};
    ISectionInfo *getForSection(uint8_t index) override { return index < 2 ? &models[index] : nullptr; }
};

// Keeps the event loop running until the condition holds or the time is up. The condition is
// called many times, so it must bear repetition, and it is asked once more at the end to count a
// change in the last round.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

class HardwareSurfaceTest : public testing::Test
{
protected:
    HardwareSurfaceTest()
    {
        settings->setMode(Settings::Zorlo);
        settings->ports[0] = ends[0].slavePath();
        settings->ports[1] = ends[1].slavePath();
        // This fixture has no fake clock; the pool runs in real time, which is why results are
        // awaited with waitFor().
        pool->start();
    }
    ~HardwareSurfaceTest() override
    {
        connection.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<Surface> buildSurface()
    {
        ConnectionFactory connections(std::make_unique<SerialConnectionFactory>(controllers, logger), pool,
                                      logger);
        SectionFactory sections(&info, std::make_unique<ComponentFactory>(pool));
        std::vector<std::shared_ptr<Section>> sectionList;
        std::vector<std::shared_ptr<ISectionConnection>> connectionList;
        for (uint8_t index = 0; index < 2; ++index) {
            // Each section and its connection share one handler and one queue. That pair is their
            // link: incoming messages reach the section through the handler, and its own messages
            // leave through the queue.
            auto handler = std::make_shared<RootSerialMessageHandler>();
            auto queue = std::make_shared<SerialMessageQueue>();
            sectionList.push_back(sections.create(*settings, *handler, queue, index));
            connectionList.push_back(connections.create(index, handler, queue, settings));
        }
        return std::make_unique<Surface>(sectionList, connectionList);
    }

    // Starts a surface whose far ends answer the auto-baud bytes as running firmware.
    void startAnswered()
    {
        // ASSERT macros return from the function they stand in, so this has to be a void function
        // and not part of the constructor.
        connection->setSurface(buildSurface());
        connection->surface()->start();
        for (auto &end : ends) {
            ASSERT_TRUE(waitFor([&] { return end.received().startsWith(bytes({0x55, 0x55})); }));
            // Removes the 55 bytes before answering with AA, so that later checks see just the
            // traffic that follows.
            end.clearReceived();
            end.write(bytes({0xAA}));
        }
        ASSERT_TRUE(waitFor([&] {
            return connection->surface()->connections()[0]->state() == SectionState::Connected &&
                   connection->surface()->connections()[1]->state() == SectionState::Connected;
        }));
    }

    // Declared first, so it captures from before the other members exist until after they are
    // destroyed.
    LogCapture log;
    PtyEnd ends[2];
    std::shared_ptr<PtySettings> settings = std::make_shared<PtySettings>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>(settings);
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<QmlControllerConnection> controllers = std::make_shared<QmlControllerConnection>();
    InfoProvider info;
    std::unique_ptr<SurfaceConnection> connection = std::make_unique<SurfaceConnection>(controllers, nullptr);
};

} // namespace

TEST_F(HardwareSurfaceTest, SectionsConnectAnswerPingsAndFollowTheFaderBinding)
{
    ASSERT_TRUE(ends[0].isValid() && ends[1].isValid());
    startAnswered();
    const QByteArray ping = bytes({0x03, 0x00, 0x00, 0x03});
    ASSERT_TRUE(waitFor([&] { return ends[0].received().contains(ping); }));
    // The section's answer to the ping carries 22 hex, version 34, and F6, which is -10 as a
    // signed byte. The last byte is the low byte of the sum 128 hex.
    ends[0].write(bytes({0x06, 0x00, 0x00, 0x0A, 0x22, 0xF6, 0x28}));
    EXPECT_TRUE(waitFor([&] { return info.models[0].version() == 34; }));
    EXPECT_EQ(info.models[0].temperature(), -10);

    ends[0].clearReceived();
    FaderBinding binding;
    binding.setConnection(connection.get());
    binding.setSectionIndex(0);
    binding.setIndex(3);
    binding.setType(FaderBinding::Fader);
    binding.setActive(true);
    binding.componentComplete();
    // The value 0.0 corresponds to position 400, sent as 01 90.
    binding.setValue(0.0f);
    EXPECT_TRUE(waitFor([&] {
        return ends[0].received().contains(bytes({0x05, 0x07, 0x03, 0x01, 0x90, 0xA0}));
    }));
    // Unbound faders rest at 0 about 100 ms after the start.
    EXPECT_TRUE(waitFor([&] {
        return ends[0].received().contains(bytes({0x05, 0x07, 0x02, 0x00, 0x00, 0x0E}));
    }));

    QSignalSpy moved(&binding, &FaderBinding::faderMoved);
    // 01 C8 is position 456, 56 steps above the 400 of value 0.0, and is reported as 4.667.
    ends[0].write(bytes({0x05, 0x07, 0x03, 0x01, 0xC8, 0xD8}));
    ASSERT_TRUE(waitFor([&] { return moved.count() == 1; }));
    EXPECT_NEAR(moved[0][0].toFloat(), 4.667f, 1e-3);
}

TEST_F(HardwareSurfaceTest, BrightnessGoesToEverySectionAndToARebuiltSurface)
{
    ASSERT_TRUE(ends[0].isValid() && ends[1].isValid());
    startAnswered();
    GlobalSurfaceBinding global;
    global.setConnection(connection.get());
    for (auto &end : ends)
        end.clearReceived();
    global.setSurfaceBrightness(128);
    global.setSurfaceOverBrightness(64);
    // 300 and -1 must be ignored: the property stays at 128 and no further brightness frame goes
    // out.
    global.setSurfaceBrightness(300);
    global.setSurfaceBrightness(-1);
    EXPECT_EQ(global.surfaceBrightness(), 128);
    const QByteArray brightness = bytes({0x04, 0x06, 0x00, 0x80, 0x8A});
    const QByteArray overBrightness = bytes({0x04, 0x16, 0x00, 0x40, 0x5A});
    for (auto &end : ends) {
        // The over-brightness was set after the first brightness, so waiting for it ensures that
        // the brightness frame has had its turn before the count.
        EXPECT_TRUE(waitFor([&] { return end.received().contains(overBrightness); }));
        EXPECT_EQ(end.received().count(brightness), 1);
    }

    // A rebuild sends both levels unasked.
    for (auto &end : ends)
        end.clearReceived();
    // The buffers had to be emptied for this second start, because startAnswered() expects 55 55
    // at their very beginning.
    startAnswered();
    for (auto &end : ends) {
        EXPECT_TRUE(waitFor(
            [&] { return end.received().contains(brightness) && end.received().contains(overBrightness); }));
    }
}

TEST_F(HardwareSurfaceTest, SerialErrorFromTheSectionFlushesTheLine)
{
    ASSERT_TRUE(ends[0].isValid());
    startAnswered();
    ends[0].clearReceived();
    // A valid frame of type 02: 03 + 02 + 00 = 05. The surface answers it with 1024 zero bytes and
    // a log entry.
    ends[0].write(bytes({0x03, 0x02, 0x00, 0x05}));
    EXPECT_TRUE(waitFor([&] { return ends[0].received().contains(QByteArray(1024, '\0')); }));
    EXPECT_TRUE(log.contains("Received serial error from the section 0."));
}

TEST(HardwareSerialConnection, MissingPortIsReportedAndStaysClosed)
{
    LogCapture log;
    HardwareSerialConnection connection(0, QStringLiteral("/dev/pelmora-no-such-port"));
    connection.open();
    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(log.contains("Unable to open WS section 0 serial port with name: "));
    EXPECT_TRUE(log.contains("Error was:"));
    // Sending and flushing must also work on a port that failed to open, and the message still
    // counts as sent.
    connection.send(SerialMessage(SerialMessage::Status, 0));
    connection.flush();
    EXPECT_EQ(connection.sentCount(), 1);
}
