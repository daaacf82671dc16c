/*
 * Runs firmware updates over a scripted serial link. The fixture points HOME at a temporary folder
 * and builds a SectionConnection that owns the updater; connect() then starts the exchange. What
 * the plug-in writes goes to the link's answer callback, whose replies drive the next step, and
 * link->writes keeps the conversation for the checks. The restart after a reset is a delayed pool
 * task, so a test has to advance FakeClock and run the pool to see it.
 */
#include "worksurface/sections/SectionUpdater.h"
#include "tests/worksurface/Bytes.h"
#include "tests/worksurface/FakeClock.h"
#include "tests/worksurface/LogCapture.h"
#include "tests/worksurface/ScriptedLink.h"
#include "worksurface/Settings.h"
#include "worksurface/TaskPool.h"
#include "worksurface/serial/SectionConnection.h"
#include "worksurface/serial/SerialMessageQueue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

const QByteArray ack = bytes({0xCC});
const QByteArray nak = bytes({0x33});
const QByteArray autoBaud = bytes({0x55, 0x55});
const QByteArray pingPacket = bytes({0x03, 0x20, 0x20});
const QByteArray getStatus = bytes({0x03, 0x23, 0x23});
const QByteArray successStatus = bytes({0x03, 0x40, 0x40});
const QByteArray resetPacket = bytes({0x03, 0x25, 0x25});

class RecordingListener : public ISectionStateListener
{
public:
    void sectionStateChanged(uint8_t, SectionState state) override { states.push_back(state); }
    void sectionUpdateProgress(uint8_t, uint8_t progress) override { progresses.push_back(progress); }
    void messagesWritten(int64_t) override {}
    std::vector<SectionState> states;
    std::vector<int> progresses;
};

// A section sitting in its boot loader; after a reset it runs its firmware and answers 0xAA.
class BootLoaderScript
{
public:
    int naksLeft = 0;
    bool flashed = false;

    void operator()(ScriptedLink &end, const QByteArray &written)
    {
        // An ACK from the plug-in closes a status round and gets no reply; falling through would
        // answer it with another ACK.
        if (written == ack)
            return;
        if (written == autoBaud && flashed) {
            end.reply(bytes({0xAA}));
            return;
        }
        // AutoBaud is exempt, so the handshake succeeds and the NAKs start with the Ping after it.
        if (naksLeft > 0 && written != autoBaud) {
            --naksLeft;
            end.reply(nak);
            return;
        }
        end.reply(ack);
        // GetStatus draws two frames: the ACK of the request, then the status packet, which the
        // plug-in has to ACK itself.
        if (written == getStatus)
            end.reply(successStatus);
        // An acknowledged reset is enough to switch to the firmware, whether or not data was sent
        // before it.
        if (written == resetPacket)
            flashed = true;
    }
};

class SectionUpdaterTest : public testing::Test
{
protected:
    SectionUpdaterTest()
    {
        m_oldHome = qgetenv("HOME");
        // The image is looked up below HOME, so without this swap a test could pick up an image
        // from the real home folder. The destructor puts the old value back.
        qputenv("HOME", home.path().toLocal8Bit());
        settings->setMode(Settings::Zorlo);
        auto owned = std::make_unique<SectionUpdater>(pool, settings, logger);
        // The raw pointer is taken before ownership moves into the connection; it is good only
        // while the connection lives.
        updater = owned.get();
        connection = std::make_shared<SectionConnection>(0, std::make_shared<RootSerialMessageHandler>(),
                                                         std::make_shared<SerialMessageQueue>(), link, pool,
                                                         std::move(owned), logger);
        connection->setStateListener(&listener);
    }
    ~SectionUpdaterTest() override { qputenv("HOME", m_oldHome); }

    void writeImage(int size)
    {
        QDir(home.path()).mkpath(".firmware");
        QFile file(home.path() + "/.firmware/worksurface.bin");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray image;
        // The content counts up from 0, so a byte's value tells its offset in the image (modulo
        // 256).
        for (int i = 0; i < size; ++i)
            image.append(char(i));
        // QFile closes as it leaves scope, which flushes the image to disk before connect() can
        // look for it.
        file.write(image);
    }

    void runScripted()
    {
        link->answer = [this](ScriptedLink &end, const QByteArray &written) {
            script(end, written);
            // Updating is seen meanwhile, while the section is being written to.
            if (updater->isUpdating())
                sawUpdating = true;
        };
        connection->connect();
    }

    QTemporaryDir home;
    FakeClock clock;
    LogCapture log;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>(settings);
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<ScriptedLink> link = std::make_shared<ScriptedLink>();
    SectionUpdater *updater = nullptr;
    std::shared_ptr<SectionConnection> connection;
    RecordingListener listener;
    BootLoaderScript script;
    bool sawUpdating = false;

private:
    QByteArray m_oldHome;
};

} // namespace

TEST_F(SectionUpdaterTest, FlashesAHundredByteImageAndComesBackRunningItsFirmware)
{
    writeImage(100);
    runScripted();
    const auto &w = link->writes;
    // Twelve writes: AutoBaud, Ping, Download with its status round (2 to 4), two chunks with
    // theirs (5 to 10) and the reset (11). ASSERT stops here before a short list is indexed past
    // its end.
    ASSERT_GE(w.size(), 12u);
    EXPECT_EQ(w[0], autoBaud);
    EXPECT_EQ(w[1], pingPacket);
    // The length 0x0b = 11 counts the whole packet, and the checksum is 0x21 + 0x80 = 0xa1. The
    // size at the end is 0x80 = 128, the 100 image bytes rounded up to two chunks of 64.
    EXPECT_EQ(w[2].toHex(' '), "0b a1 21 00 00 00 00 00 00 00 80");
    // Each chunk: SendData, GetStatus, the plug-in's ACK of the status.
    EXPECT_EQ(w[3], getStatus);
    EXPECT_EQ(w[4], ack);
    EXPECT_EQ(uint8_t(w[5][2]), 0x24);
    EXPECT_EQ(w[6], getStatus);
    EXPECT_EQ(w[7], ack);
    const QByteArray secondChunk = w[8];
    // 67 is length, checksum and command byte plus 64 data bytes. The data begins with image byte
    // 64, as the first chunk took 0 to 63.
    ASSERT_EQ(secondChunk.size(), 67);
    EXPECT_EQ(uint8_t(secondChunk[3]), 64);
    // 100 - 64 = 36 image bytes remain, so the other 28 are filled with 0xFF, the value of erased
    // flash.
    EXPECT_EQ(secondChunk.mid(3 + 36), QByteArray(28, char(0xFF)));
    EXPECT_EQ(w[11], resetPacket);
    // Progress is measured against the real image, not the padded size: after the first chunk 64
    // of 100 bytes give 64, where 64 of 128 would give 50.
    EXPECT_THAT(listener.progresses, testing::ElementsAre(0, 64, 100));
    EXPECT_TRUE(sawUpdating);
    EXPECT_EQ(connection->state(), SectionState::Connecting);
    EXPECT_TRUE(log.contains("WS UPDATER: Updating WS code from file: " + home.path() +
                             "/.firmware/worksurface.bin"));

    const size_t writesBeforeRestart = w.size();
    // The restart is not yet due at exactly 1000 ms; the pool wants more than the delay to have
    // passed, hence the extra millisecond below.
    clock.advanceMs(1000);
    pool->runPendingTasks();
    EXPECT_EQ(w.size(), writesBeforeRestart);
    clock.advanceMs(1);
    pool->runPendingTasks();
    ASSERT_EQ(w.size(), writesBeforeRestart + 1);
    EXPECT_EQ(w.back(), autoBaud);
    EXPECT_EQ(updater->state(), SectionUpdater::Idle);
    EXPECT_EQ(connection->state(), SectionState::Connected);
}

TEST_F(SectionUpdaterTest, SixNaksEndTheUpdateWithResultOneAndAReset)
{
    writeImage(100);
    // The Ping goes out once and is repeated five times. NAKs one to five each log a resend; the
    // sixth finds the retries used up and ends the update. The script then has no NAK left, so the
    // reset is acknowledged.
    script.naksLeft = 6;
    runScripted();
    EXPECT_EQ(log.count("WS UPDATER: TIVA requests resending of last message."), 5);
    EXPECT_TRUE(log.contains("WS UPDATER: Update failed. Unable to send message after 5 retries"));
    EXPECT_EQ(link->writes.back(), resetPacket);
}

TEST_F(SectionUpdaterTest, MissingImageResetsTheSection)
{
    // No image was written, so the path in the message is empty. The updater gives up before it
    // counts as updating, but still resets the section.
    runScripted();
    EXPECT_TRUE(
        log.contains("WS UPDATER: Unable to update the worksurface from file: . The file does not exist."));
    EXPECT_EQ(link->writes.back(), resetPacket);
    EXPECT_FALSE(sawUpdating);
}

TEST_F(SectionUpdaterTest, DamagedOrSplitStatusPackets)
{
    writeImage(10);
    // Answer by hand: ACK AutoBaud, Ping, Download, GetStatus; then a status in two parts after a bad one.
    connection->connect();
    link->reply(ack);
    link->reply(ack);
    link->reply(ack);
    ASSERT_EQ(link->writes.back(), getStatus);
    link->reply(ack);
    const size_t before = link->writes.size();
    // The packet claims length 3 and checksum 0x01. With two bytes nothing can be decided, so
    // nothing is written. The third byte 0x00 sums to 0, not 1, so the 0x03 is skipped, and the
    // 0x01 now in front is too small for a length.
    link->reply(bytes({0x03, 0x01}));
    EXPECT_EQ(link->writes.size(), before);
    link->reply(bytes({0x00}));
    EXPECT_TRUE(log.contains("WS UPDATER: Invalid checksum skipping byte."));
    EXPECT_TRUE(log.contains("WS UPDATER: Invalid message lenght < 2. Skipping data."));
    // A good status split over two replies is put together, then acknowledged and followed by the
    // first SendData (0x24).
    link->reply(bytes({0x03, 0x40}));
    link->reply(bytes({0x40}));
    ASSERT_GE(link->writes.size(), before + 2);
    EXPECT_EQ(link->writes[before], ack);
    EXPECT_EQ(uint8_t(link->writes[before + 1][2]), 0x24);
}

TEST_F(SectionUpdaterTest, SectionRunningItsFirmwareIsLeftAlone)
{
    writeImage(100);
    // 0xAA instead of an ACK means that the firmware is running, so the exchange ends after
    // AutoBaud although an image is there.
    link->answer = [](ScriptedLink &end, const QByteArray &written) {
        if (written == autoBaud)
            end.reply(bytes({0xAA}));
    };
    connection->connect();
    EXPECT_EQ(link->writes.size(), 1u);
    EXPECT_TRUE(listener.progresses.empty());
    EXPECT_EQ(connection->state(), SectionState::Connected);
}
