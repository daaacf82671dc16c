#include "tests/ui/ScopedCopyCases.h"
#include "tests/ui/SharedChannelLayer.h"

#include "ui/channels/scopes/ChannelCopyMonitor.h"
#include "ui/channels/scopes/ChannelCopyScope.h"
#include "ui/channels/scopes/ChannelCopyScopeModel.h"

#include "model/blocks/IValvix.h"
#include "model/channels/IInputChannel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Orvenna::UI;

namespace {

// The real console with every Valvix unit claimed but by the source channel, input 1.
class ChannelCopyMonitorTest : public UiTest::SharedChannelLayerTest
{
protected:
    void SetUp() override
    {
        const auto &inputs = layer.session->inputChannels();
        inputs.at(0)->valvix()->setEnabled(true);
        for (int index = 2; index < int(inputs.size()) && freeValvixs() > 0; ++index)
            inputs.at(index)->valvix()->setEnabled(true);
        ASSERT_EQ(freeValvixs(), 0);
        layer.session->inputChannels().at(1)->setName(QStringLiteral("Lead Vox"));
        scope.scope(ChannelCopyScope::Valvix)->setSelected(true);
    }

    int freeValvixs() const { return layer.assembly.limits.freeCount(Orvenna::Core::ValvixLimit); }

    UserInterface::Channel *const source = layer.input(1);
    UserInterface::Channel *const target = layer.input(2);
    ChannelCopyScopeModel scope;
    ChannelCopyMonitor monitor;
};

TEST_F(ChannelCopyMonitorTest, AValvixRefusedByTheLimitListsTheTargetOnceAndSignalsEachTime)
{
    QSignalSpy valvix(&monitor, &ChannelCopyMonitor::valvixLimitReached);
    QSignalSpy multiband(&monitor, &ChannelCopyMonitor::multibandCompressorLimitReached);
    monitor.copy(source, target, &scope);
    EXPECT_FALSE(layer.session->inputChannels().at(1)->valvix()->enabled());
    EXPECT_EQ(valvix.count(), 1);
    EXPECT_EQ(monitor.failedValvixs(), QStringList{QStringLiteral("Lead Vox")});
    EXPECT_TRUE(monitor.hasFailedValvixs());

    monitor.copy(source, target, &scope);
    EXPECT_EQ(valvix.count(), 2);
    EXPECT_EQ(monitor.failedValvixs(), QStringList{QStringLiteral("Lead Vox")});
    EXPECT_EQ(multiband.count(), 0);
    EXPECT_FALSE(monitor.hasFailedMultibandCompressors());
    EXPECT_FALSE(monitor.hasFailedDynamicEqualisers());

    monitor.clearAllFaults();
    EXPECT_FALSE(monitor.hasFailedValvixs());
    EXPECT_EQ(valvix.count(), 2);
}

TEST_F(ChannelCopyMonitorTest, ReportsOutsideACopyAreIgnored)
{
    QSignalSpy valvix(&monitor, &ChannelCopyMonitor::valvixLimitReached);
    QSignalSpy multiband(&monitor, &ChannelCopyMonitor::multibandCompressorLimitReached);
    QSignalSpy dynamicEq(&monitor, &ChannelCopyMonitor::dynamicEqualiserLimitReached);
    Orvenna::Core::ICopyLimitReporter *reporter = monitor.copyLimitReporter();
    reporter->valvixLimitReached();
    reporter->multiBandDynamicsLimitReached();
    reporter->dynamicEqualiserLimitReached();
    EXPECT_EQ(valvix.count() + multiband.count() + dynamicEq.count(), 0);
    EXPECT_TRUE(monitor.failedValvixs().isEmpty());
    EXPECT_TRUE(monitor.failedMultibandCompressors().isEmpty());
    EXPECT_TRUE(monitor.failedDynamicEqualisers().isEmpty());
}

TEST_F(ChannelCopyMonitorTest, NullArgumentsCopyNothing)
{
    source->setName(QStringLiteral("Kick In"));
    scope.scope(ChannelCopyScope::ChannelName)->setSelected(true);
    QSignalSpy valvix(&monitor, &ChannelCopyMonitor::valvixLimitReached);
    QSignalSpy renamed(target, &UserInterface::Channel::nameChanged);
    monitor.copy(source, nullptr, &scope);
    monitor.loadPreset(nullptr, nullptr, &scope);
    monitor.copy(nullptr, target, &scope);
    monitor.copy(source, target, nullptr);
    monitor.loadPreset(nullptr, target, &scope);
    target->copy(nullptr, &scope, &monitor);
    target->copy(source, nullptr, &monitor);
    target->load(nullptr, &scope, &monitor);
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(target->name(), QStringLiteral("Lead Vox"));
    EXPECT_EQ(valvix.count(), 0);
    EXPECT_FALSE(monitor.hasFailedValvixs());
}

// Each selected scope carries its own setting between real channels, and only that one.
TEST_F(ChannelCopyMonitorTest, ACopyCarriesWhatTheScopeSelects)
{
    scope.scope(ChannelCopyScope::Valvix)->setSelected(false);
    source->setName(QStringLiteral("Kick In"));
    source->setFaderGain(-12.0f);
    source->setMuteEnabled(true);
    const QString kept = QStringLiteral("Lead Vox");
    UiTest::runScopedCopies(target, {kept, 0.0f, false},
                            {
                                {ChannelCopyScope::ChannelName, {QStringLiteral("Kick In"), 0.0f, false}},
                                {ChannelCopyScope::ChannelGain, {kept, -12.0f, false}},
                                {ChannelCopyScope::ChannelMute, {kept, 0.0f, true}},
                                {ChannelCopyScope::Equaliser, {kept, 0.0f, false}},
                            },
                            [&](ChannelCopyScopeModel *scopes) { monitor.copy(source, target, scopes); });
    EXPECT_FALSE(monitor.hasFailedValvixs());
}

TEST_F(ChannelCopyMonitorTest, QmlMakesTheScopesAndTheMonitorAndCopies)
{
    qmlRegisterType<ChannelCopyScopeModel>("orvenna", 1, 0, "ChannelCopyScopeModel");
    qmlRegisterType<ChannelCopyMonitor>("orvenna", 1, 0, "ChannelCopyMonitor");
    qmlRegisterUncreatableType<ChannelCopyScope>(
        "orvenna", 1, 0, "ChannelCopyScope", QStringLiteral("ChannelCopyScope can't be created from qml!"));
    qmlRegisterUncreatableType<UserInterface::Channel>("orvenna", 1, 0, "Channel",
                                                       QStringLiteral("Cannot create Channel from QML"));
    source->setName(QStringLiteral("Kick In"));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("source"), source);
    engine.rootContext()->setContextProperty(QStringLiteral("target"), target);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import orvenna 1.0
        QtObject {
            property ChannelCopyScopeModel scopes: ChannelCopyScopeModel {}
            property ChannelCopyScopeModel names: ChannelCopyScopeModel {}
            property ChannelCopyMonitor monitor: ChannelCopyMonitor {}
            property var failed: []
            property bool equaliserSelected: false
            property bool faderSelected: true
            Component.onCompleted: {
                scopes.excludedFromDefault = [ChannelCopyScope.ChannelGain]
                scopes.allowedScopes = [ChannelCopyScope.Valvix, ChannelCopyScope.Equaliser,
                                        ChannelCopyScope.ChannelGain]
                equaliserSelected = scopes.itemAt(ChannelCopyScope.Equaliser).selected
                faderSelected = scopes.scope(ChannelCopyScope.ChannelGain).selected
                monitor.copy(source, target, scopes)
                failed = monitor.failedValvixs()
                names.scope(ChannelCopyScope.ChannelName).selected = true
                target.copy(source, names, null)
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_TRUE(root->property("equaliserSelected").toBool());
    EXPECT_FALSE(root->property("faderSelected").toBool());
    EXPECT_FALSE(layer.session->inputChannels().at(1)->valvix()->enabled());
    EXPECT_EQ(root->property("failed").toStringList(), QStringList{QStringLiteral("Lead Vox")});
    // The channel's own copy, called from QML without a monitor.
    EXPECT_EQ(target->name(), QStringLiteral("Kick In"));
}

} // namespace
