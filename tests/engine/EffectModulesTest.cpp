/*
 * Drives the effect modules with console messages and checks the frames that come out. Parameter
 * 200 loads a type into a slot, and what later parameters do depends on that type, so most tests
 * send it first. A slot owns two neighbouring engine channels, which is why most expectations come
 * in pairs. The preset test instead looks at the resource files that some types load.
 */
#include "tests/engine/EngineSide.h"
#include "tests/engine/LogCapture.h"

#include "engine/effects/EffectsModule.h"
#include "engine/messages/ConsoleMessage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using EMS::ConsoleMessage;
using EMS::EngineMessage;
using EngineTesting::EngineSide;
using EngineTesting::frameOf;
using EngineTesting::select;

namespace {

struct Sent
{
    quint16 channel;
    quint16 port;
    quint8 parameter;
    float value;
};

class EffectModulesTest : public testing::Test
{
protected:
    // Keeps the FXcontrol frames only. An empty result means no effect frame came out; frames of
    // other modules may still have been sent.
    QVector<EngineMessage> fx(quint16 slot, quint8 parameter, const QVariant &value)
    {
        return select(engine.send(ConsoleMessage(5, slot, 0, 0, parameter, value)),
                      [](const EngineMessage &frame) { return frame.module() == EngineMessage::FXcontrol; });
    }

    // Expects two frames per entry, starting at index from: the first on the entry's channel, the
    // second on the channel above. The ASSERT leaves only this helper, so the calling test carries
    // on after a failure.
    static void expectPairs(const QVector<EngineMessage> &frames, int from, const QVector<Sent> &pairs)
    {
        ASSERT_GE(frames.size(), from + 2 * pairs.size());
        for (int i = 0; i < pairs.size(); ++i)
            for (int leg = 0; leg < 2; ++leg) {
                const EngineMessage &frame = frames.at(from + 2 * i + leg);
                EXPECT_EQ(frame.channel(), pairs[i].channel + leg) << i;
                EXPECT_EQ(frame.portBandBuss(), pairs[i].port) << i;
                EXPECT_EQ(frame.parameter(), pairs[i].parameter) << i;
                // The tolerance grows with the value: 0.001 up to 1, but about 17.8 for 17785.
                EXPECT_NEAR(frame.payloadFloat(0), pairs[i].value, 1e-3 * std::max(1.0f, pairs[i].value))
                    << i;
            }
    }

    // Members are built in the order declared, so the settings must stay above the engine that is
    // built from them.
    EngineTesting::SmallConsoleSettings settings;
    EngineSide engine{settings};
};

TEST_F(EffectModulesTest, LargeHallLoadsCodesPresetAndDefaultsInOrder)
{
    const auto frames = fx(3, 200, 65);

    ASSERT_GE(frames.size(), 4);
    // Code 0 goes to channels 70 and 71 first, then code 66 to both, so the old programme is
    // cleared before the new one is selected.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames.at(i).parameter(), 0);
        EXPECT_EQ(frames.at(i).channel(), 70 + i % 2);
        EXPECT_EQ(frames.at(i).payloadWord(0), i < 2 ? 0u : 66u);
    }

    QFile preset(":/Reverb Large Hall");
    ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
    const QByteArray data = preset.readAll();
    // The preset is 247 records of 8 bytes and a tail of 4 zero bytes, 1980 in all. The tail
    // produces no frame.
    ASSERT_EQ(data.size(), 247 * 8 + 4);
    EXPECT_EQ(data.right(4), QByteArray(4, '\0'));
    for (int i = 0; i < 247; ++i) {
        // A record holds parameter, module, port, a byte whose lowest bit picks the left or right
        // channel, and then the four payload bytes as they are sent.
        const QByteArray record = data.mid(8 * i, 8);
        const EngineMessage &frame = frames.at(4 + i);
        EXPECT_EQ(frame.parameter(), quint8(record.at(0))) << i;
        EXPECT_EQ(frame.module(), quint8(record.at(1))) << i;
        EXPECT_EQ(frame.portBandBuss(), quint8(record.at(2))) << i;
        EXPECT_EQ(frame.channel(), 70 + (quint8(record.at(3)) & 1)) << i;
        EXPECT_EQ(frame.payload(), record.mid(4)) << i;
    }
    EXPECT_EQ(frames.at(4).channel(), 70);
    EXPECT_EQ(frames.at(4).payloadWord(0), 1u);

    // The defaults must follow the preset, starting at frame 251. Sent earlier, they could be
    // overwritten by preset records for the same parameters.
    expectPairs(frames, 4 + 247,
                {{70, 0, 46, 0.87096f},
                 {70, 0, 15, 0.0f},
                 {70, 0, 20, 17785.0f},
                 {70, 1, 20, 62.4f},
                 {70, 0, 55, 12165.0f},
                 {70, 0, 18, 2.9f},
                 {70, 0, 49, 1.0f},
                 {70, 0, 50, 0.0f}});
    EXPECT_EQ(frames.size(), 4 + 247 + 16);
    // Loading the type that is already in the slot sends no effect frames.
    EXPECT_TRUE(fx(3, 200, 65).isEmpty());
}

TEST_F(EffectModulesTest, EffectTypesChooseTheirChannelsAndAreClamped)
{
    // Gives slot 1 a programme, so that the case with type -4 has something to replace.
    fx(1, 200, 12);
    // The channel is twice the slot, plus 64 for some types: slot 3 uses 6 with type 10 but 70
    // with type 65. Types 300 and -4 both end with code 0, yet only 300 lands in the upper range.
    const QVector<std::tuple<quint16, int, quint16, quint32>> cases = {
        {3, 10, 6, 10}, {3, 65, 70, 66}, {0, 300, 64, 0}, {1, -4, 2, 0}};
    for (const auto &[slot, type, channel, code] : cases) {
        const auto frames = fx(slot, 200, type);
        const auto codes = select(frames, [&](const EngineMessage &frame) { return frame.parameter() == 0; });
        ASSERT_FALSE(codes.isEmpty()) << type;
        // The last code frame belongs to the right channel, hence the added 1.
        EXPECT_EQ(codes.last().channel(), channel + 1) << type;
        EXPECT_EQ(codes.last().payloadWord(0), code) << type;
    }
}

TEST_F(EffectModulesTest, TenTapLevelsRampAcrossTheEchoes)
{
    fx(0, 200, 11);
    fx(0, 132, 4);
    fx(0, 133, -20.0f);
    const auto frames = fx(0, 134, 0.0f);
    const auto levels = select(frames, frameOf(EngineMessage::FXcontrol, 16));
    ASSERT_EQ(levels.size(), 20);
    // Four taps run from -20 dB to 0 dB in equal steps of 20/3 dB, giving gains of about 0.1,
    // 0.215, 0.464 and 1. The other six taps must be silent.
    const float expected[] = {-20.0f, -40.0f / 3.0f, -20.0f / 3.0f, 0.0f};
    for (const EngineMessage &level : levels) {
        // Each tap takes 16 ports and uses the first two, so port 33 is tap 2.
        const int tap = level.portBandBuss() / 16;
        EXPECT_LT(level.portBandBuss() % 16, 2);
        const float want = tap < 4 ? std::pow(10.0f, expected[tap] / 20.0f) : 0.0f;
        EXPECT_NEAR(level.payloadFloat(0), want, 1e-5) << level.portBandBuss();
    }
}

TEST_F(EffectModulesTest, StudioDelayCrossFeedbackMovesTheFeedback)
{
    fx(2, 200, 10);
    fx(2, 129, 0.5f);
    const auto frames = fx(2, 130, true);
    // Turning the switch on first sends 0 to the four ports of parameter 3, then the feedback of
    // 0.5 set earlier to the same ports of parameter 4.
    ASSERT_EQ(frames.size(), 8);
    const QVector<quint16> ports = {0, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(frames.at(i).channel(), 4);
        EXPECT_EQ(frames.at(i).parameter(), i < 4 ? 3 : 4);
        EXPECT_EQ(frames.at(i).portBandBuss(), ports[i % 4]);
        EXPECT_FLOAT_EQ(frames.at(i).payloadFloat(0), i < 4 ? 0.0f : 0.5f);
    }
}

TEST_F(EffectModulesTest, EnhancerListenSwitchesExcludeEachOther)
{
    fx(1, 200, 3);
    fx(1, 69, true);
    const auto frames = fx(1, 72, true);
    QVector<std::pair<quint8, float>> sent;
    // Steps by two to take one frame from each left and right pair.
    for (int i = 0; i < frames.size(); i += 2)
        sent.append({frames.at(i).parameter(), frames.at(i).payloadFloat(0)});
    // The order matters: three parameters go to zero before the second switch raises its two to
    // 0.4.
    EXPECT_EQ(sent,
              (QVector<std::pair<quint8, float>>{{3, 0.0f}, {10, 0.0f}, {9, 0.0f}, {6, 0.4f}, {19, 0.4f}}));
    EXPECT_TRUE(fx(1, 2, 0.5f).isEmpty());
}

TEST_F(EffectModulesTest, ReverbParametersMapByType)
{
    fx(0, 200, 93);
    // Type 93 turns console parameter 21 into engine parameter 20 on port 1, with the value
    // unchanged. Parameter 27 has no counterpart here and sends nothing.
    const auto hipass = fx(0, 21, 120.0f);
    ASSERT_EQ(hipass.size(), 2);
    EXPECT_EQ(hipass.at(0).parameter(), 20);
    EXPECT_EQ(hipass.at(0).portBandBuss(), 1);
    EXPECT_FLOAT_EQ(hipass.at(0).payloadFloat(0), 120.0f);
    EXPECT_TRUE(fx(0, 27, 1.0f).isEmpty());
}

TEST_F(EffectModulesTest, MessagesToAnEmptySlotAreOnlyLogged)
{
    EngineTesting::LogCapture log;
    EXPECT_TRUE(fx(4, 18, 2.0f).isEmpty());
    EXPECT_EQ(log.lines(QtDebugMsg).size(), 1);
    EXPECT_TRUE(
        log.lines(QtDebugMsg).at(0).startsWith("Effect slot: 4 Unable to handle Effect message: 5.4.0.0.18"));
}

TEST_F(EffectModulesTest, ChangingTheTypeDisconnectsTheOldProgramme)
{
    fx(3, 200, 65);
    // Uses send rather than fx, because the disconnecting frames belong to other modules and fx
    // would drop them.
    const auto frames = engine.send(ConsoleMessage(5, 3, 0, 0, 200, 0));
    const auto links = select(frames, [](const EngineMessage &frame) { return frame.parameter() == 0; });
    int disconnects = 0;
    for (const EngineMessage &link : links)
        if (link.module() != EngineMessage::FXcontrol)
            disconnects += link.payload() == EngineTesting::route(0, 0, 0, 206) ? 1 : 0;
    EXPECT_EQ(disconnects, 4);
}

TEST(EffectPresetTest, EveryNamedProgrammeHasItsResourceOfTheGivenSize)
{
    EngineTesting::SmallConsoleSettings settings;
    EngineSide engine(settings);
    engine.send(ConsoleMessage(5, 0, 0, 0, 200, 3));
    int found = 0;
    for (int type = 0; type <= 103; ++type) {
        const QString path = EMS::EffectsModule::presetPath(type);
        if (path.isEmpty())
            continue;
        ++found;
        QFile file(path);
        ASSERT_TRUE(file.exists()) << path.toStdString();
        const qint64 size = file.size();
        // 304, 400 and 368 are whole numbers of 8-byte records. The remaining presets also have a
        // 4-byte tail, hence the remainder of 4.
        if (type == 3)
            EXPECT_EQ(size, 304);
        else if (type == 9 || type == 10)
            EXPECT_EQ(size, 400);
        else if (type >= 100)
            EXPECT_EQ(size, 368);
        else
            EXPECT_TRUE(size >= 1764 && size <= 2052 && size % 8 == 4) << path.toStdString();
    }
    // The loop skips empty paths silently, so only this count notices a type that has lost its
    // preset.
    EXPECT_EQ(found, 26);
}

} // namespace

namespace {

TEST_F(EffectModulesTest, ProgrammesWithoutAPresetStillSendTheirDefaults)
{
    const auto chorus = fx(5, 200, 12);
    // Without a preset, the defaults follow the four code frames directly. Fifteen is odd, so they
    // cannot all be left and right pairs.
    ASSERT_EQ(chorus.size(), 4 + 15);
    EXPECT_EQ(chorus.at(3).payloadWord(0), 12u);
    EXPECT_EQ(chorus.at(4).parameter(), 16);
    EXPECT_FLOAT_EQ(chorus.at(4).payloadFloat(0), -0.5f);
    EXPECT_EQ(chorus.last().parameter(), 9);
    EXPECT_FLOAT_EQ(chorus.last().payloadFloat(0), -0.6f);

    const auto phaser = fx(6, 200, 18);
    ASSERT_EQ(phaser.size(), 4 + 6);
    EXPECT_EQ(phaser.at(3).payloadWord(0), 18u);
    // This type sends its defaults to the left channel only, 12 for slot 6.
    for (int i = 4; i < phaser.size(); ++i)
        EXPECT_EQ(phaser.at(i).channel(), 12) << i;
}

} // namespace
