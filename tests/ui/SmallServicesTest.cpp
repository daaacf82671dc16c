/*
 * Tests the spectrum model that merges a left and a right analyser, the tap-tempo control, and the
 * modifier names that QML reads. The spectrum tests change core meters and read the result through
 * the wrappers and the model. In the tap-tempo tests a press goes from the control to the core and
 * on to a session over an in-memory record, and changes come back as signals. Time comes from a
 * counter the fixture moves, so intervals are exact and no test waits.
 */
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/io/GlobalTapTempoControl.h"
#include "ui/io/KeyboardHelpModel.h"
#include "ui/io/RtaSpectrumAnalyserModel.h"

#include "model/GlobalTapTempoControl.h"
#include "model/ISessionTapTempo.h"
#include "model/SessionTapTempo.h"
#include "model/meters/Meter.h"
#include "model/records/ISessionTapTempoData.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Orvenna::UI::RtaSpectrumAnalyserModel;

// A spectrum analyser's band wrappers over real core band meters.
struct Analyser
{
    // Builds one core meter and one wrapper for each value, with ids counting from 1. The core
    // meters are also kept in a list, so that a test can change a band afterwards.
    explicit Analyser(const std::vector<uchar> &values)
    {
        QList<UserInterface::IMeter *> bands;
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto meter = std::make_shared<OrvennaCore::Meter>(quint64(i + 1));
            meter->setValue(values[i]);
            meters.push_back(meter);
            bands.append(new UserInterface::Meter(meter, &owner));
        }
        model = new UserInterface::SpectrumAnalyzer(nullptr, bands, &owner);
    }

    // Owns the wrappers and the model as its children. Destroying an Analyser therefore deletes
    // its model, which is how a test makes an analyser depart.
    QObject owner;
    std::vector<std::shared_ptr<OrvennaCore::Meter>> meters;
    UserInterface::SpectrumAnalyzer *model = nullptr;
};

TEST(RtaSpectrumAnalyserModelTest, EachBandIsTheLargerOfLeftAndRight)
{
    Analyser left({10, 40, 70}), right({30, 20});
    RtaSpectrumAnalyserModel rta(left.model, right.model);
    // The tester checks the model's consistency as it changes and aborts on a violation. It is
    // declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&rta, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The row count follows the left analyser, which has three bands against two on the right.
    ASSERT_EQ(rta.rowCount(), 3);
    EXPECT_EQ(rta.valueAt(0), 30.0f);
    EXPECT_EQ(rta.valueAt(1), 40.0f);
    // Beyond the right analyser's bands the left one alone counts.
    EXPECT_EQ(rta.valueAt(2), 70.0f);
    for (int outside : {-1, 3, 1000})
        EXPECT_EQ(rta.valueAt(outside), 0.0f) << outside;

    // Lowering the left band from 40 to 15 makes the right one, at 20, the larger. The model must
    // pick up the change without being rebuilt.
    left.meters[1]->setValue(15);
    EXPECT_EQ(rta.valueAt(1), 20.0f);
    EXPECT_EQ(rta.data(rta.index(1), Qt::DisplayRole).toFloat(), 20.0f);
    EXPECT_FALSE(rta.data(rta.index(1), Qt::ToolTipRole).isValid());
    // Row 3 is past the end, so index() gives an invalid index and data() must answer with an
    // empty QVariant.
    EXPECT_FALSE(rta.data(rta.index(3), Qt::DisplayRole).isValid());
}

TEST(RtaSpectrumAnalyserModelTest, MissingOrDepartedAnalysersGiveZero)
{
    Analyser right({30, 20});
    // Without a left analyser there are no rows, even though the right one has two bands.
    RtaSpectrumAnalyserModel withoutLeft(nullptr, right.model);
    EXPECT_EQ(withoutLeft.rowCount(), 0);
    EXPECT_EQ(withoutLeft.valueAt(0), 0.0f);

    // Held by pointer so that the analyser can be destroyed while the model still refers to it.
    auto left = std::make_unique<Analyser>(std::vector<uchar>{10, 40});
    RtaSpectrumAnalyserModel rta(left->model, nullptr);
    QAbstractItemModelTester tester(&rta, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(rta.valueAt(1), 40.0f);
    QSignalSpy reset(&rta, &QAbstractItemModel::modelReset);

    // The model must notice the deletion by itself, announce one reset and then read as empty,
    // without touching the deleted analyser.
    left.reset();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rta.rowCount(), 0);
    EXPECT_EQ(rta.valueAt(0), 0.0f);
}

// The tap-tempo columns of a session record, in memory.
class TapTempoRecord : public Orvenna::Core::ISessionTapTempoData
{
public:
    int globalTapTempo() const override { return m_tempo; }
    void setGlobalTapTempo(int milliseconds) override { m_tempo = milliseconds; }
    bool globalTapTempoEnabled() const override { return m_enabled; }
    void setGlobalTapTempoEnabled(bool enabled) override { m_enabled = enabled; }

private:
    int m_tempo = 0;
    bool m_enabled = false;
};

// The session's share of the tap tempo, kept by the model's own holder over a bound record.
class SessionTapTempo : public OrvennaCore::ISessionTapTempo
{
public:
    // The record's initialiser runs before this body, so the holder is bound to an existing record
    // before its first use.
    SessionTapTempo() { m_tapTempo.setData(record); }

    int globalTapTempo() const override { return m_tapTempo.globalTapTempo(); }
    void setGlobalTapTempo(int milliseconds) override
    {
        // The holder reports whether the value changed, and the signal goes out only then. Writing
        // the same tempo again stays silent.
        if (m_tapTempo.setGlobalTapTempo(milliseconds))
            emit globalTapTempoChanged();
    }
    bool globalTapTempoEnabled() const override { return m_tapTempo.enabled(); }
    void setGlobalTapTempoEnabled(bool enabled) override
    {
        if (m_tapTempo.setEnabled(enabled))
            emit globalTapTempoEnabledChanged();
    }

    std::shared_ptr<TapTempoRecord> record = std::make_shared<TapTempoRecord>();

private:
    OrvennaCore::SessionTapTempo m_tapTempo;
};

// The model's tap-tempo control of a session, with a clock the test moves.
class GlobalTapTempoControlTest : public testing::Test
{
protected:
    // Each test starts enabled at 600 ms. The control already exists when this body runs, so it
    // has to pick up both values from the core.
    GlobalTapTempoControlTest()
    {
        core->setEnabled(true);
        core->setGlobalTapTempo(600);
    }

    // Moves the clock first and then presses, so the argument is the interval since the previous
    // moment; 0 taps at the current time.
    void tapAfter(qint64 milliseconds)
    {
        now += milliseconds;
        control.touched(true);
    }

    SessionTapTempo session;
    OrvennaCore::GlobalTapTempoControl *core = new OrvennaCore::GlobalTapTempoControl(&session, &session);
    qint64 now = 100000;
    // Declared last, so the core and the clock value it uses are there before it and are destroyed
    // after it.
    UserInterface::GlobalTapTempoControl control{core, nullptr, [this] { return now; }};
};

TEST_F(GlobalTapTempoControlTest, TheTempoIsTheMeanOfTheLastThreeIntervals)
{
    tapAfter(0);
    EXPECT_EQ(control.globalTapTempo(), 600) << "the first tap only starts the measurement";
    // The three remembered intervals start out as the current tempo, 600. Taps 300 ms apart
    // replace them one by one: (600 + 600 + 300) / 3 is 500, then 400, then 300, where it stays.
    const std::vector<int> expected = {500, 400, 300, 300};
    for (int tempo : expected) {
        tapAfter(300);
        EXPECT_EQ(control.globalTapTempo(), tempo);
    }
    EXPECT_EQ(core->globalTapTempo(), 300);
}

TEST_F(GlobalTapTempoControlTest, APauseOfMoreThanFiveSecondsStartsAgain)
{
    core->setGlobalTapTempo(500);
    tapAfter(0);
    tapAfter(400);
    // (500 + 500 + 400) / 3 is 466.67, cut to 466.
    EXPECT_EQ(control.globalTapTempo(), 466);

    // One millisecond over the limit, so this tap counts as a first tap: it fills the intervals
    // with the current 466 and leaves the tempo alone.
    tapAfter(5001);
    EXPECT_EQ(control.globalTapTempo(), 466) << "re-seeded, not changed";
    tapAfter(400);
    EXPECT_EQ(control.globalTapTempo(), 444) << "466, 466 and 400";

    tapAfter(5000);
    EXPECT_EQ(control.globalTapTempo(), (466 + 400 + 5000) / 3) << "exactly five seconds still counts";
}

TEST_F(GlobalTapTempoControlTest, TapsWhileDisabledAndReleasesAreIgnored)
{
    QSignalSpy tempoChanged(&control, &UserInterface::GlobalTapTempoControl::globalTapTempoChanged);
    control.setEnabled(false);
    tapAfter(0);
    tapAfter(300);
    tapAfter(300);
    EXPECT_EQ(core->globalTapTempo(), 600);

    control.setEnabled(true);
    // Must count as a first tap. Had the taps made while disabled been remembered, it would
    // measure an interval of 0 and pull the mean down.
    tapAfter(0);
    now += 300;
    control.touched(false);
    // The press comes 600 ms after the last one, so the mean stays 600 and nothing is signalled.
    // Counting the release as a tap would have given an interval of 300.
    tapAfter(300);
    EXPECT_EQ(core->globalTapTempo(), 600) << "an interval of 600: the release is no tap";
    EXPECT_EQ(tempoChanged.count(), 0);
}

TEST_F(GlobalTapTempoControlTest, WritesReachTheCoreOnlyWhenTheyChangeIt)
{
    QSignalSpy enabledChanged(&control, &UserInterface::GlobalTapTempoControl::enabledChanged);
    QSignalSpy tempoChanged(&control, &UserInterface::GlobalTapTempoControl::globalTapTempoChanged);
    QSignalSpy ledChanged(&control, &UserInterface::GlobalTapTempoControl::ledFlashingEnabledChanged);

    // All three calls repeat the current state, LED flashing included, which starts switched on.
    // None of them may signal.
    control.setEnabled(true);
    control.setGlobalTapTempo(600);
    control.setLedFlashingEnabled(true);
    EXPECT_EQ(enabledChanged.count() + tempoChanged.count() + ledChanged.count(), 0);

    control.setGlobalTapTempo(750);
    EXPECT_EQ(core->globalTapTempo(), 750);
    EXPECT_EQ(tempoChanged.count(), 1);
    control.setEnabled(false);
    EXPECT_FALSE(core->isEnabled());
    EXPECT_EQ(enabledChanged.count(), 1);
    control.setLedFlashingEnabled(false);
    EXPECT_FALSE(control.ledFlashingEnabled());
    EXPECT_EQ(ledChanged.count(), 1);

    // Changes made elsewhere reach QML too.
    core->setGlobalTapTempo(820);
    // The second signal comes from the write to the core, not from a setter of the control.
    EXPECT_EQ(tempoChanged.count(), 2);
    EXPECT_EQ(control.globalTapTempo(), 820);
}

TEST(GlobalTapTempoControlWithoutCore, ReadsEmptyAndIgnoresEverything)
{
    // With no core to write to, the setters and the tap have no effect, and the getters fall back
    // to false and 0.
    UserInterface::GlobalTapTempoControl control(nullptr);
    control.setEnabled(true);
    control.setGlobalTapTempo(500);
    control.touched(true);
    EXPECT_FALSE(control.enabled());
    EXPECT_EQ(control.globalTapTempo(), 0);
}

TEST(KeyboardHelpModelTest, QmlReadsTheModifierNames)
{
    // The type has to be registered before the component that imports it is loaded. The engine
    // takes ownership of the object the callback returns.
    qmlRegisterSingletonType<Orvenna::UI::KeyboardHelpModel>(
        "orvenna", 1, 0, "KeyboardHelpModel",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new Orvenna::UI::KeyboardHelpModel; });
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport orvenna 1.0\n"
                      "QtObject { property string shortcut: KeyboardHelpModel.ctrlModifierName + ' + O';"
                      " property string alt: KeyboardHelpModel.altModifierName }\n",
                      QUrl());
    // create() hands the object to the caller. It is declared after the engine, so it is deleted
    // before the engine goes. A null result means the QML did not load, and the error text then
    // says why.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("shortcut").toString(), QStringLiteral("ctrl + O"));
    EXPECT_EQ(object->property("alt").toString(), QStringLiteral("alt"));
}

} // namespace
