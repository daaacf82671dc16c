/*
 * Checks that SamplerateSource reads and writes its rate through a bound session record and
 * announces it by signal. Without a record, whether none was bound or the bound one is gone, it
 * reports 96 kHz and ignores writes.
 */
#include "io/common/SamplerateSource.h"
#include "database/tables/SqlSessionData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Orvenna::Core::SampleRate;
using Orvenna::Core::SamplerateSource;

namespace {

class SamplerateSourceTest : public testing::Test
{
protected:
    // Starts at 48 kHz so that the record's rate differs from the 96 kHz fallback.
    SamplerateSourceTest() { record->setSampleRate(48000); }

    SampleRate announced(int i) const { return changed.at(i).at(0).value<SampleRate>(); }

    SamplerateSource source;
    std::shared_ptr<OrvennaDatabase::SqlSessionData> record =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    // Must stay declared after source, whose address it takes on construction.
    QSignalSpy changed{&source, &Orvenna::Core::ISamplerateSource::sampleRateChanged};
};

TEST_F(SamplerateSourceTest, WithoutARecordReportsNinetySixKilohertzAndIgnoresWrites)
{
    EXPECT_EQ(source.sampleRate(), Orvenna::Core::SampleRate96kHz);
    source.setSampleRate(Orvenna::Core::SampleRate48kHz);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(source.sampleRate(), Orvenna::Core::SampleRate96kHz);
}

TEST_F(SamplerateSourceTest, BindingARecordAnnouncesItsRateAtOnceEveryTime)
{
    EXPECT_TRUE(source.setSessionData(record));
    EXPECT_TRUE(source.setSessionData(record));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(announced(0), Orvenna::Core::SampleRate48kHz);
    EXPECT_EQ(announced(1), Orvenna::Core::SampleRate48kHz);
    // Unbinding returns false but still announces, this time the fallback rate, as a third signal.
    EXPECT_FALSE(source.setSessionData(nullptr));
    EXPECT_EQ(announced(2), Orvenna::Core::SampleRate96kHz);
}

TEST_F(SamplerateSourceTest, WritesAChangedRateIntoTheRecordAndAnnouncesIt)
{
    source.setSessionData(record);
    QSignalSpy recordChanged(record.get(), &Orvenna::Core::ISessionData::dataChanged);
    source.setSampleRate(Orvenna::Core::SampleRate96kHz);
    // The record already holds 96000, so this write changes and announces nothing.
    source.setSampleRate(Orvenna::Core::SampleRate96kHz);
    EXPECT_EQ(record->sampleRate(), 96000);
    EXPECT_EQ(recordChanged.count(), 1);
    // One signal from binding and one from the first write.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(announced(1), Orvenna::Core::SampleRate96kHz);
    EXPECT_EQ(source.sampleRate(), Orvenna::Core::SampleRate96kHz);
}

TEST_F(SamplerateSourceTest, NeverKeepsTheRecordAlive)
{
    source.setSessionData(record);
    std::weak_ptr<OrvennaDatabase::SqlSessionData> watched = record;
    // This was the last owner. If the source held the record strongly, the weak pointer below
    // would not expire.
    record.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(source.sampleRate(), Orvenna::Core::SampleRate96kHz);
    source.setSampleRate(Orvenna::Core::SampleRate48kHz);
    // The one signal is from binding; the write after the record is gone adds none.
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
