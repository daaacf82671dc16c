#include "ui/channels/scopes/ChannelCopyScopeModel.h"
#include "ui/channels/scopes/ChannelCopyScope.h"

#include "model/copy/ChannelCopyProperties.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Orvenna::UI;
using Orvenna::Core::ChannelCopyProperties;

namespace {

class ChannelCopyScopeModelTest : public testing::Test
{
protected:
    bool selected(int scope) const { return model.scope(scope)->selected(); }
    bool offered(int scope) const { return model.scope(scope)->scopeEnabled(); }
    void select(std::initializer_list<int> scopes)
    {
        for (int scope : scopes)
            model.scope(scope)->setSelected(true);
    }

    ChannelCopyScopeModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ChannelCopyScopeModelTest, ANewModelListsEveryScopeUnderItsNumberNoneSelected)
{
    const char *const names[] = {
        "Channel Name",
        "Input Route",
        "Socket Properties",
        "Trim & Polarity",
        "Mono/Stereo & AMM",
        "LCR Blend / LRM Gain",
        "Filters",
        "Balance & Width",
        "Delay",
        "Valvix",
        "Equaliser",
        "Dynamics 1",
        "Dynamics 2",
        "Aux Sends",
        "Mute",
        "Fader",
        "Pan",
        "Group Assigns",
        "CG Members",
        "Bus Mode",
    };
    ASSERT_EQ(model.rowCount(), ChannelCopyScope::ScopeCount);
    for (int row = 0; row < ChannelCopyScope::ScopeCount; ++row) {
        SCOPED_TRACE(row);
        auto *scope =
            model.data(model.index(row), ChannelCopyScopeModel::ScopeRole).value<ChannelCopyScope *>();
        ASSERT_EQ(scope, model.scope(row));
        EXPECT_EQ(scope, model.itemAt(row));
        EXPECT_EQ(scope->name(), QString::fromUtf8(names[row]));
        EXPECT_FALSE(scope->selected());
        EXPECT_TRUE(scope->scopeEnabled());
        EXPECT_FALSE(scope->excluded());
    }
    EXPECT_FALSE(model.scopeSelected());
    EXPECT_FALSE(model.allSelected());
    EXPECT_EQ(model.roleNames().value(ChannelCopyScopeModel::ScopeRole), "modelData");
}

TEST_F(ChannelCopyScopeModelTest, LookUpsOutsideTheScopesGiveNothing)
{
    EXPECT_EQ(model.scope(-1), nullptr);
    EXPECT_EQ(model.scope(ChannelCopyScope::ScopeCount), nullptr);
    EXPECT_EQ(model.itemAt(-1), nullptr);
    EXPECT_EQ(model.itemAt(20), nullptr);
    EXPECT_FALSE(model.data(model.index(20), ChannelCopyScopeModel::ScopeRole).isValid());
    EXPECT_FALSE(model.data(model.index(3), Qt::DisplayRole).isValid());
}

TEST_F(ChannelCopyScopeModelTest, AnEqualListChangesNothingAndEmitsNothing)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = model.metaObject();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        if (meta->method(index).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&model, meta->method(index)));
    }
    model.setAllowedScopes(model.allowedScopes());
    model.setExcludedScopes({});
    model.setExcludedFromDefault({});
    model.setExcludedFromSelectAll({});
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
    EXPECT_FALSE(model.scopeSelected());
}

TEST_F(ChannelCopyScopeModelTest, AllowedScopesAreOfferedAndPreselectedUnlessExcludedFromDefault)
{
    model.setExcludedFromDefault({ChannelCopyScope::ChannelGain});
    QSignalSpy allowedChanged(&model, &ChannelCopyScopeModel::allowedScopesChanged);
    model.setAllowedScopes(
        {ChannelCopyScope::Valvix, ChannelCopyScope::Equaliser, ChannelCopyScope::ChannelGain});
    EXPECT_EQ(allowedChanged.count(), 1);
    for (int scope = 0; scope < ChannelCopyScope::ScopeCount; ++scope) {
        SCOPED_TRACE(scope);
        const bool allowed = scope == ChannelCopyScope::Valvix || scope == ChannelCopyScope::Equaliser ||
                             scope == ChannelCopyScope::ChannelGain;
        EXPECT_EQ(offered(scope), allowed);
        EXPECT_EQ(selected(scope), allowed && scope != ChannelCopyScope::ChannelGain);
    }
    EXPECT_TRUE(model.scopeSelected());
    EXPECT_FALSE(model.allSelected());

    // A scope not offered cannot be selected; one offered again is preselected.
    model.scope(ChannelCopyScope::Pan)->setSelected(true);
    EXPECT_FALSE(selected(ChannelCopyScope::Pan));
    model.setAllowedScopes({ChannelCopyScope::Pan});
    EXPECT_TRUE(selected(ChannelCopyScope::Pan));
    EXPECT_FALSE(offered(ChannelCopyScope::Valvix));
    EXPECT_FALSE(selected(ChannelCopyScope::Valvix));
}

TEST_F(ChannelCopyScopeModelTest, ExcludingFromDefaultDeselectsAnOfferedSelectedScope)
{
    select({ChannelCopyScope::Filters, ChannelCopyScope::Pan});
    QSignalSpy deselected(model.scope(ChannelCopyScope::Filters), &ChannelCopyScope::selectedChanged);
    model.setExcludedFromDefault({ChannelCopyScope::Filters});
    EXPECT_EQ(deselected.count(), 1);
    EXPECT_FALSE(selected(ChannelCopyScope::Filters));
    EXPECT_TRUE(selected(ChannelCopyScope::Pan));
}

TEST_F(ChannelCopyScopeModelTest, ToggleSelectAllSelectsTheOfferedScopesButTheExcludedOnesThenClearsAll)
{
    model.setExcludedFromSelectAll({ChannelCopyScope::ChannelName});
    QSignalSpy allChanged(&model, &ChannelCopyScopeModel::allSelectedChanged);
    model.toggleSelectAll();
    EXPECT_EQ(allChanged.count(), 1);
    for (int scope = 0; scope < ChannelCopyScope::ScopeCount; ++scope)
        EXPECT_EQ(selected(scope), scope != ChannelCopyScope::ChannelName) << scope;
    EXPECT_TRUE(model.allSelected());

    select({ChannelCopyScope::ChannelName});
    model.toggleSelectAll();
    for (int scope = 0; scope < ChannelCopyScope::ScopeCount; ++scope)
        EXPECT_FALSE(selected(scope)) << scope;
    EXPECT_FALSE(model.scopeSelected());
}

TEST_F(ChannelCopyScopeModelTest, AnExcludedScopeReadsUnselectedAndCopiesNothing)
{
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setExcludedScopes({ChannelCopyScope::Pan, 42});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_TRUE(model.scope(ChannelCopyScope::Pan)->excluded());
    EXPECT_EQ(model.excludedScopes(), (QVariantList{ChannelCopyScope::Pan, 42}));

    model.toggleSelectAll();
    EXPECT_FALSE(selected(ChannelCopyScope::Pan));
    EXPECT_FALSE(model.allSelected());
    EXPECT_FALSE(model.maskCopyProperties(ChannelCopyProperties::forInputChannel()).pannerFlags.at(0));

    // Lifting the exclusion shows the stored selection again.
    model.setExcludedScopes({});
    EXPECT_FALSE(model.scope(ChannelCopyScope::Pan)->excluded());
    EXPECT_TRUE(selected(ChannelCopyScope::Pan));
}

// What one selection copies of a source record.
struct MaskCase
{
    const char *name;
    std::vector<int> selectedScopes;
    ChannelCopyProperties source;
    ChannelCopyProperties expected;
};

ChannelCopyProperties panOnly()
{
    ChannelCopyProperties record;
    record.pannerFlags = {true, false};
    return record;
}

ChannelCopyProperties sourceWithLcrBlend()
{
    ChannelCopyProperties record;
    record.pannerFlags = {false, true};
    record.stereoMode = true;
    return record;
}

ChannelCopyProperties sendAspects()
{
    ChannelCopyProperties record;
    record.busSendFlags = {true, true, true, false, true};
    return record;
}

ChannelCopyProperties expectedStereoAndAmm()
{
    ChannelCopyProperties record;
    record.stereoMode = true;
    record.automixer = true;
    record.busSendFlags = {false, false, true, true, true};
    return record;
}

ChannelCopyProperties expectedTrimPolarityValvix()
{
    ChannelCopyProperties record;
    record.inputFlags = {true, true, false, false, false, false, false};
    record.valvixFlags = {true, true, true};
    record.busSendFlags = {false, false, true, true, true};
    return record;
}

ChannelCopyProperties expectedAuxSends()
{
    ChannelCopyProperties record;
    record.busSendFlags = {true, false, true, false, true};
    return record;
}

ChannelCopyProperties expectedLcr()
{
    ChannelCopyProperties record;
    record.pannerFlags = {false, true};
    return record;
}

ChannelCopyProperties expectedPanOnly()
{
    ChannelCopyProperties record;
    record.pannerFlags = {true, false};
    return record;
}

ChannelCopyProperties expectedEverything()
{
    ChannelCopyProperties record = ChannelCopyProperties::forInputChannel();
    record.inputFlags = {true, true, true, true, false, true, true};
    record.firstInsert = {false};
    record.secondInsert = {false};
    record.thirdInsert = {false};
    record.eqDynamicsOrder = false;
    return record;
}

void expectSameRecord(const ChannelCopyProperties &actual, const ChannelCopyProperties &expected)
{
    for (int flag = 0; flag < 7; ++flag)
        EXPECT_EQ(actual.inputFlags.at(flag), expected.inputFlags.at(flag)) << "input " << flag;
    for (int flag = 0; flag < 3; ++flag)
        EXPECT_EQ(actual.valvixFlags.at(flag), expected.valvixFlags.at(flag)) << "valvix " << flag;
    for (int flag = 0; flag < 5; ++flag)
        EXPECT_EQ(actual.busSendFlags.at(flag), expected.busSendFlags.at(flag)) << "send " << flag;
    for (int flag = 0; flag < 2; ++flag) {
        EXPECT_EQ(actual.pannerFlags.at(flag), expected.pannerFlags.at(flag)) << "panner " << flag;
        EXPECT_EQ(actual.inputReceiverFlags.at(flag), expected.inputReceiverFlags.at(flag))
            << "receiver " << flag;
    }
    EXPECT_EQ(actual.firstInsert.any(), expected.firstInsert.any());
    EXPECT_EQ(actual.secondInsert.any(), expected.secondInsert.any());
    EXPECT_EQ(actual.thirdInsert.any(), expected.thirdInsert.any());
    EXPECT_EQ(actual.equaliser.any(), expected.equaliser.any());
    EXPECT_EQ(actual.filters.any(), expected.filters.any());
    EXPECT_EQ(actual.multibandDynamics.any(), expected.multibandDynamics.any());
    EXPECT_EQ(actual.keyedDynamics.any(), expected.keyedDynamics.any());
    EXPECT_EQ(actual.controlGroupMembers.any(), expected.controlGroupMembers.any());
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.stereoMode, expected.stereoMode);
    EXPECT_EQ(actual.faderGain, expected.faderGain);
    EXPECT_EQ(actual.mute, expected.mute);
    EXPECT_EQ(actual.eqDynamicsOrder, expected.eqDynamicsOrder);
    EXPECT_EQ(actual.busMode, expected.busMode);
    EXPECT_EQ(actual.automixer, expected.automixer);
}

TEST_F(ChannelCopyScopeModelTest, TheMaskKeepsWhatTheSelectionAndTheSourceBothHave)
{
    const ChannelCopyProperties input = ChannelCopyProperties::forInputChannel();
    const std::vector<MaskCase> cases = {
        {"pan alone, source without pan",
         {ChannelCopyScope::Pan},
         ChannelCopyProperties{},
         expectedPanOnly()},
        {"mono/stereo and AMM", {ChannelCopyScope::ChannelStereoAndAmm}, input, expectedStereoAndAmm()},
        {"trim, polarity and Valvix",
         {ChannelCopyScope::InputTrimAndPolarity, ChannelCopyScope::Valvix},
         input,
         expectedTrimPolarityValvix()},
        {"aux sends carry the send aspects of the source",
         {ChannelCopyScope::AuxSends},
         sendAspects(),
         expectedAuxSends()},
        {"LCR blend follows the source's pan or blend",
         {ChannelCopyScope::LcrBlend},
         panOnly(),
         expectedLcr()},
        {"LCR blend from a blend-only source",
         {ChannelCopyScope::LcrBlend},
         sourceWithLcrBlend(),
         expectedLcr()},
        {"a scope the source lacks adds nothing",
         {ChannelCopyScope::Equaliser},
         ChannelCopyProperties{},
         ChannelCopyProperties{}},
    };
    for (const MaskCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        ChannelCopyScopeModel scopes;
        for (int scope : entry.selectedScopes)
            scopes.scope(scope)->setSelected(true);
        expectSameRecord(scopes.maskCopyProperties(entry.source), entry.expected);
    }

    SCOPED_TRACE("everything from an input channel");
    model.toggleSelectAll();
    expectSameRecord(model.maskCopyProperties(input), expectedEverything());
}

} // namespace
