/*
 * Checks how a Macro reads and writes its indices through a MacroRecord that it does not keep
 * alive. A test hands the record over with setData(), then compares the getters with the change
 * signals. Without a live record both indices read as -1 and writes vanish without a signal.
 */
#include "tests/assembly/singletons/InMemoryMacroRepository.h"

#include "assembly/macros/Macro.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using Fakes::MacroRecord;
using OrvennaCore::Macro;

TEST(MacroTest, WithoutRecordIndicesAreMinusOneAndSettersAreSilent)
{
    Macro macro(4);
    QSignalSpy macroIndexChanged(&macro, &Macro::macroIndexChanged);
    QSignalSpy modelIndexChanged(&macro, &Macro::modelIndexChanged);

    macro.setMacroIndex(5);
    macro.setModelIndex(2);

    EXPECT_EQ(macro.id(), 4);
    EXPECT_EQ(macro.macroIndex(), -1);
    EXPECT_EQ(macro.modelIndex(), -1);
    EXPECT_EQ(macroIndexChanged.count(), 0);
    EXPECT_EQ(modelIndexChanged.count(), 0);
}

TEST(MacroTest, BindingAnnouncesMacroIndexThenModelIndex)
{
    auto record = std::make_shared<MacroRecord>(4, 7, 2);
    Macro macro(4);
    // Both lambdas append to one list, which shows the order across the two signals. Two separate
    // spies would give only their counts.
    QStringList order;
    QObject::connect(&macro, &Macro::macroIndexChanged, [&] { order << QStringLiteral("macroIndex"); });
    QObject::connect(&macro, &Macro::modelIndexChanged, [&] { order << QStringLiteral("modelIndex"); });

    macro.setData(record);

    EXPECT_EQ(order, (QStringList{QStringLiteral("macroIndex"), QStringLiteral("modelIndex")}));
    EXPECT_EQ(macro.macroIndex(), 7);
    EXPECT_EQ(macro.modelIndex(), 2);
}

TEST(MacroTest, SettersStoreOnlyRealNonNegativeChanges)
{
    auto record = std::make_shared<MacroRecord>(1, 7, 2);
    Macro macro(1);
    macro.setData(record);
    QSignalSpy macroIndexChanged(&macro, &Macro::macroIndexChanged);
    QSignalSpy modelIndexChanged(&macro, &Macro::modelIndexChanged);
    QSignalSpy recordChanged(record.get(), &MacroRecord::dataChanged);

    // Negative values are refused and equal values are not announced again, so the record keeps 7
    // and 2 and all three spies stay at zero.
    macro.setMacroIndex(-2);
    macro.setModelIndex(-1);
    macro.setMacroIndex(7);
    macro.setModelIndex(2);
    EXPECT_EQ(record->macroIndex(), 7);
    EXPECT_EQ(record->modelIndex(), 2);
    EXPECT_EQ(macroIndexChanged.count() + modelIndexChanged.count() + recordChanged.count(), 0);

    // Zero is the lowest index accepted. Each setter raises its own signal once and the record's
    // dataChanged once, hence 1, 1 and 2.
    macro.setMacroIndex(0);
    macro.setModelIndex(5);
    EXPECT_EQ(record->macroIndex(), 0);
    EXPECT_EQ(record->modelIndex(), 5);
    EXPECT_EQ(macroIndexChanged.count(), 1);
    EXPECT_EQ(modelIndexChanged.count(), 1);
    EXPECT_EQ(recordChanged.count(), 2);
}

TEST(MacroTest, ReleasedRecordGivesTheFallbacks)
{
    auto record = std::make_shared<MacroRecord>(1, 7, 2);
    Macro macro(1);
    macro.setData(record);
    // The test held the last owning reference, so the record dies here although the macro was
    // bound to it.
    record.reset();
    QSignalSpy macroIndexChanged(&macro, &Macro::macroIndexChanged);

    macro.setMacroIndex(3);
    EXPECT_EQ(macro.macroIndex(), -1);
    EXPECT_EQ(macro.modelIndex(), -1);
    EXPECT_EQ(macroIndexChanged.count(), 0);
}

} // namespace
