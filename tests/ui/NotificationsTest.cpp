/*
 * Raises the core notification centre's signals and checks the list of notifications that the UI
 * builds from them. An event is emitted on a worker thread, waits in the event queue of the test's
 * thread and becomes a row there, with the newest in row 0. The core centre is one shared
 * instance, so each list that exists hears each event. Other tests fill the list directly or from
 * QML, and cover its limit of twenty, acknowledging, invalid rows and roles, and settings
 * destroyed before the list.
 */
#include "tests/ui/ChannelLayerFixture.h"

#include "ui/io/notifications/Notification.h"
#include "ui/io/notifications/NotificationCenter.h"
#include "ui/io/notifications/Notifications.h"
#include "ui/io/settings/DesktopSettings.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/NotificationCenter.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using Orvenna::UI::Notification;
using Orvenna::UI::Notifications;

namespace {

using CoreCenter = Orvenna::Core::NotificationCenter;
using Raise = std::function<void(CoreCenter *)>;

// Expected for both the CPU and the FPGA start. Texts are compared whole, so the space before the
// line break counts too.
const QString UpdateInProgress = QStringLiteral("Connected Wrexa card is being updated - please wait... \n"
                                                "Do not power off the console or racks during this process");
// The detail expected for a required rack update while the automatic update is off; with it on, no
// notification is made at all.
const QString RackUpdateDisabled = QStringLiteral(
    "The rack requires update but the \"Automatic rack update on discovery\" is disabled. \"Automatic rack "
    "update on discovery\" can be enabled in the console \"Preferences\". NOTE: Rack needs to be reconnected "
    "or console restarted after the setting has been changed.");
// Goes with a rack update that started and with one that finished well, but not with a failed one.
const QString SeveralRacks = QStringLiteral(
    "If multiple racks are connected they will be updated one at a time so please wait for all racks to "
    "complete the update. \"Automatic rack update on discovery\" can be disabled in the console "
    "\"Preferences\"");

// The order of the members matters: the sandbox stands before any settings are made, the UI
// settings need the core settings, and the list and its tester come last. They are destroyed in
// the reverse order, so the list goes before the settings it points to.
class NotificationsTest : public testing::Test
{
protected:
    // Begins with the automatic update off, so that a required rack update gives a notification
    // unless a test turns the setting on.
    NotificationsTest() { coreSettings->setRackAutoUpdate(false); }

    // Raises the event where the card-slot side does, off the GUI thread, and lets it arrive.
    void raiseOnWorker(const Raise &raise)
    {
        std::unique_ptr<QThread> worker(QThread::create([raise] { raise(CoreCenter::instance()); }));
        worker->setObjectName(QStringLiteral("EngineThread"));
        worker->start();
        // After the wait the signal has been emitted and its delivery is queued; processing events
        // then runs it on this thread. The wait also lets the thread object be destroyed at the
        // end of the scope, which is fatal for a thread still running.
        worker->wait();
        QCoreApplication::processEvents();
    }

    // Gives null for a row that does not exist, because the model answers with an invalid variant.
    // Callers check for null before they use the result.
    Notification *row(int index) const
    {
        return notifications.data(notifications.index(index), Notifications::NotificationRole)
            .value<Notification *>();
    }

    UiTest::SettingsSandbox sandbox;
    std::shared_ptr<Orvenna::Core::ConsoleSettings> coreSettings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(nullptr);
    Orvenna::UI::DesktopSettings settings{coreSettings};
    Notifications notifications{&settings};
    // In fatal mode a model that breaks Qt's rules for rows and indexes aborts the run, so each
    // test also checks the list's row signals.
    QAbstractItemModelTester tester{&notifications, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// One event and the notification it should give. The cases are written as plain initialiser lists,
// so the order of the fields here is the order of the values in the table.
struct EventCase
{
    const char *name;
    // Written to the core settings just before the event is raised.
    bool automaticRackUpdate;
    // Emits a single signal on the centre it is given; it runs on the worker thread and so must
    // not touch the list.
    Raise raise;
    // Null when no notification is made.
    bool notifies;
    // This and the texts below are looked at only when a notification is expected; the other cases
    // fill them with placeholders.
    Notification::Type type;
    QString title;
    QString description;
    QString detail;
};

TEST_F(NotificationsTest, CoreEventsRaisedOnAWorkerThreadBecomeTheirNotifications)
{
    using Result = Orvenna::Core::KlangUsbLogWriteResult;
    // The arguments show up in the texts: 2, 3, 5 for a required rack update gives card 2, from
    // version 3 to version 5. Log results 0 to 3 each have their own text, while 7 has none and
    // makes no notification. The bulk message uses the plural for 3 but the singular for 1 and
    // also for 0.
    const std::vector<EventCase> cases = {
        {"cpu started", false, [](CoreCenter *c) { emit c->notifyTivaUpdateStarted(1); }, true,
         Notification::Warning, "Wrexa 1: CPU update started", UpdateInProgress, ""},
        {"cpu finished", false, [](CoreCenter *c) { emit c->notifyTivaUpdateFinished(2, true); }, true,
         Notification::Info, "Wrexa 2: CPU update finished",
         "Wrexa card was successfully updated to a new CPU version", ""},
        {"cpu failed", false, [](CoreCenter *c) { emit c->notifyTivaUpdateFinished(1, false); }, true,
         Notification::Error, "Wrexa 1: CPU update failed",
         "Wrexa card could not be updated to a new CPU version. Please try again.", ""},
        {"fpga started", false, [](CoreCenter *c) { emit c->notifyFpgaUpdateStarted(2); }, true,
         Notification::Warning, "Wrexa 2: FPGA update started", UpdateInProgress, ""},
        {"fpga finished", false, [](CoreCenter *c) { emit c->notifyFpgaUpdateFinished(1, true); }, true,
         Notification::Info, "Wrexa 1: FPGA update finished",
         "Wrexa card was successfully updated to a new FPGA version", ""},
        {"fpga failed", false, [](CoreCenter *c) { emit c->notifyFpgaUpdateFinished(2, false); }, true,
         Notification::Error, "Wrexa 2: FPGA update failed",
         "Wrexa card could not be updated to a new FPGA version. Please try again.", ""},
        {"rack required, no auto update", false,
         [](CoreCenter *c) { emit c->notifyRackUpdateRequired(2, 3, 5); }, true, Notification::Warning,
         "Wrexa 2: Tarnak rack update required",
         "The connected rack requires update from version 3 to version 5", RackUpdateDisabled},
        {"rack required, auto update", true, [](CoreCenter *c) { emit c->notifyRackUpdateRequired(2, 3, 5); },
         false, Notification::Info, "", "", ""},
        {"rack started", false, [](CoreCenter *c) { emit c->notifyRackUpdateStarted(1); }, true,
         Notification::Warning, "Wrexa 1: Tarnak rack update started",
         "Racks connected with Tarnak are being updated - please wait... \nDo not power off the console or "
         "racks during this process",
         SeveralRacks},
        {"rack finished", false, [](CoreCenter *c) { emit c->notifyRackUpdateFinished(1, true); }, true,
         Notification::Info, "Wrexa 1: Tarnak rack update finished",
         "Rack update finished. If more racks are connected please wait for them all to be updated...",
         SeveralRacks},
        {"rack failed", false, [](CoreCenter *c) { emit c->notifyRackUpdateFinished(2, false); }, true,
         Notification::Error, "Wrexa 2: Tarnak rack update failed",
         "Tarnak rack could not be updated to a new version. Please try again.", ""},
        {"klang written", false, [](CoreCenter *c) { emit c->notifyKlangUsbLogWriteResult(1, Result(0)); },
         true, Notification::Info, "Wrexa 1: KLANG Log written",
         "KLANG log was written to the connected USB key.", ""},
        {"klang no key", false, [](CoreCenter *c) { emit c->notifyKlangUsbLogWriteResult(1, Result(1)); },
         true, Notification::Error, "Wrexa 1: KLANG Log not written",
         "KLANG log was not written as there is no USB key connected.", ""},
        {"klang full", false, [](CoreCenter *c) { emit c->notifyKlangUsbLogWriteResult(1, Result(2)); }, true,
         Notification::Error, "Wrexa 1: KLANG Log not written",
         "KLANG log was not written as the connected USB key does not have enough space.", ""},
        {"klang error", false, [](CoreCenter *c) { emit c->notifyKlangUsbLogWriteResult(2, Result(3)); },
         true, Notification::Error, "Wrexa 2: KLANG Log not written",
         "KLANG log was not written as there was unknown error.", ""},
        {"klang unknown", false, [](CoreCenter *c) { emit c->notifyKlangUsbLogWriteResult(1, Result(7)); },
         false, Notification::Info, "", "", ""},
        {"bulk of one", false, [](CoreCenter *c) { emit c->notifyMaxPresetCountReachedBulk(250, 1); }, true,
         Notification::Error, "Max preset count reached",
         "Unable to create 1 preset. Limit of 250 presets reached.", ""},
        {"bulk of three", false, [](CoreCenter *c) { emit c->notifyMaxPresetCountReachedBulk(250, 3); }, true,
         Notification::Error, "Max preset count reached",
         "Unable to create 3 presets. Limit of 250 presets reached.", ""},
        {"bulk of none", false, [](CoreCenter *c) { emit c->notifyMaxPresetCountReachedBulk(250, 0); }, true,
         Notification::Error, "Max preset count reached",
         "Unable to create 0 preset. Limit of 250 presets reached.", ""},
        {"single", false, [](CoreCenter *c) { emit c->notifyMaxPresetCountReached(250); }, true,
         Notification::Error, "Max preset count reached",
         "Unable to create preset. Limit of 250 presets reached.", ""},
    };

    for (const EventCase &event : cases) {
        SCOPED_TRACE(event.name);
        coreSettings->setRackAutoUpdate(event.automaticRackUpdate);
        // The list is not cleared between cases, so the count is compared with the one before the
        // event. Eighteen of the twenty cases add a row, which stays below the limit of twenty, so
        // an unwanted row would still show in the count.
        const int before = notifications.rowCount();
        // Made anew for each case, so its count starts at zero.
        QSignalSpy added(&notifications, &Notifications::notificationAdded);

        raiseOnWorker(event.raise);

        if (!event.notifies) {
            EXPECT_EQ(notifications.rowCount(), before);
            EXPECT_EQ(added.count(), 0);
            continue;
        }
        // Stops here on a miss, since row 0 would then be the notification of an earlier case and
        // the checks below would mislead.
        ASSERT_EQ(added.count(), 1);
        const Notification *newest = row(0);
        ASSERT_NE(newest, nullptr);
        // The event came from the worker, but the notification must belong to this thread, where
        // the views and the QML engine use it.
        EXPECT_EQ(newest->thread(), QThread::currentThread());
        EXPECT_EQ(newest->type(), event.type);
        EXPECT_EQ(newest->title(), event.title);
        EXPECT_EQ(newest->description(), event.description);
        EXPECT_EQ(newest->detail(), event.detail);
        EXPECT_FALSE(newest->acknowledged());
    }
}

TEST_F(NotificationsTest, SampleRatesAreToldByTheirBand)
{
    // The rates 48000 and 96000 lie inside their limits, and 72000 is exactly halfway between
    // them, so all three read as strange. Any other rate is told by the limit it crossed on its
    // own side of the middle: 60000 is above 48050Hz, while 95000 is below 95900Hz.
    const std::vector<std::pair<float, QString>> cases = {
        {95000.0f, "below 95900Hz"},  {48060.0f, "above 48050Hz"},  {72000.0f, "acting strange"},
        {48000.0f, "acting strange"}, {96000.0f, "acting strange"}, {47949.9f, "below 47950Hz"},
        {96100.5f, "above 96100Hz"},  {60000.0f, "above 48050Hz"},
    };
    for (const auto &[rate, phrase] : cases) {
        // The new name in the capture is needed because a structured binding cannot be captured
        // directly before C++20.
        raiseOnWorker([rate = rate](CoreCenter *c) { emit c->notifySampleRateFluctuation(rate); });
        const Notification *newest = row(0);
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->type(), Notification::Warning);
        EXPECT_EQ(newest->title(), QStringLiteral("Sample rate fluctuation"));
        EXPECT_EQ(newest->description(),
                  QStringLiteral("Sample rate is %1. Please check your audio sync setup.").arg(phrase))
            << rate;
    }
}

TEST_F(NotificationsTest, TheNewestTwentyAreKeptNewestFirst)
{
    QSignalSpy removed(&notifications, &QAbstractItemModel::rowsRemoved);
    // Titles run from 0 to 24. The five oldest, 0 to 4, drop out, which leaves 24 in row 0 and 5
    // in row 19.
    for (int i = 0; i < 25; ++i)
        notifications.addGeneralNotification(QString::number(i), QString(), QString());

    ASSERT_EQ(notifications.rowCount(), 20);
    EXPECT_EQ(row(0)->title(), QStringLiteral("24"));
    EXPECT_EQ(row(19)->title(), QStringLiteral("5"));
    // One removal signal for each notification over the limit, not one for the whole loop.
    EXPECT_EQ(removed.count(), 5);
    // The five that dropped out were never acknowledged, yet they no longer count as active: the
    // number is 20, not 25.
    EXPECT_EQ(notifications.activeNotificationCount(), 20);
    // QML delegates reach the notification by this role name, so changing it breaks them without a
    // compile error.
    EXPECT_EQ(notifications.roleNames().value(Notifications::NotificationRole), QByteArray("notification"));
}

TEST_F(NotificationsTest, AcknowledgingCountsEveryCall)
{
    for (int i = 0; i < 3; ++i)
        notifications.addGeneralNotification(QStringLiteral("t"), QStringLiteral("d"), QString());
    QSignalSpy countChanged(&notifications, &Notifications::activeNotificationCountChanged);

    notifications.acknowledgeAllNotifications();
    // One signal for each of the three notifications, even though they were acknowledged in a
    // single call.
    EXPECT_EQ(countChanged.count(), 3);
    EXPECT_EQ(notifications.activeNotificationCount(), 0);
    // Acknowledging changes the state of a notification and leaves its row in the list.
    EXPECT_EQ(notifications.rowCount(), 3);

    QSignalSpy acknowledged(row(1), &Notification::acknowledgedChanged);
    // Acknowledged already by the call above. A second call still sends both signals, but the
    // active count stays at 0 and does not go below it.
    row(1)->acknowledge();
    EXPECT_EQ(acknowledged.count(), 1);
    EXPECT_EQ(countChanged.count(), 4);
    EXPECT_EQ(notifications.activeNotificationCount(), 0);
}

TEST_F(NotificationsTest, OutsideRowsAndOtherRolesGiveNothing)
{
    notifications.addGeneralNotification(QStringLiteral("t"), QString(), QString());
    // With one row, index 1 is outside the list, so the model is asked with an invalid index and
    // has to answer with an invalid variant.
    EXPECT_FALSE(notifications.data(notifications.index(1), Notifications::NotificationRole).isValid());
    EXPECT_FALSE(notifications.data(notifications.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(notifications.data(notifications.index(0), Notifications::NotificationRole + 1).isValid());
}

TEST_F(NotificationsTest, RackNoticesStillComeOnceTheSettingsAreGone)
{
    // A second settings object over the same core settings, so that it can be destroyed without
    // pulling the fixture's own list along.
    auto owned = std::make_unique<Orvenna::UI::DesktopSettings>(coreSettings);
    Notifications list(owned.get());
    // Destroyed before the event: the list must notice that its settings are gone and not read the
    // flag through a dangling pointer. The notice is then given.
    owned.reset();
    raiseOnWorker([](CoreCenter *c) { emit c->notifyRackUpdateRequired(1, 1, 2); });
    // The fixture's list hears the same event, so the check looks only at the local one.
    EXPECT_EQ(list.rowCount(), 1);
}

TEST_F(NotificationsTest, QmlAddsGeneralMessagesThroughTheCentreAndReadsThemPlain)
{
    // Declared before the engine and so destroyed after it; the engine holds just a pointer to it
    // as a context property.
    Orvenna::UI::NotificationCenter centre(&settings);
    QQmlEngine engine;
    // Must be set before the object is created, because its bindings and the completed handler
    // look this name up.
    engine.rootContext()->setContextProperty(QStringLiteral("NotificationCenter"), &centre);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "  property var list: NotificationCenter.notifications\n"
                      "  Component.onCompleted: NotificationCenter.addGeneralNotification("
                      "'<b>Bob</b>', 'copy', 'detail')\n"
                      "}\n",
                      QUrl());
    // The completed handler runs inside create, so the notification is already in the list when
    // the call returns.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();

    Notifications *list = centre.notifications();
    ASSERT_EQ(list->rowCount(), 1);
    const auto *notification =
        list->data(list->index(0), Notifications::NotificationRole).value<Notification *>();
    EXPECT_EQ(notification->type(), Notification::Info);
    // Kept as the user typed it; the rich-text view escapes it.
    EXPECT_EQ(notification->title(), QStringLiteral("<b>Bob</b>"));
    EXPECT_EQ(notification->detail(), QStringLiteral("detail"));
    // QML is handed the very list the centre owns, not a copy, so rows added later show up there
    // as well.
    EXPECT_EQ(object->property("list").value<QObject *>(), list);
}

} // namespace
