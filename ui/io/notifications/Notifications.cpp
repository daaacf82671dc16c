/*
 * Turns events from the core's notification center into messages and serves them as a flat list
 * model. The constructor connects the core's signals to the onNotify slots; these pick a severity
 * and texts and call add(), which puts the message on top, trims the list and signals the change.
 * The list owns the messages through shared pointers, while the session slots keep a weak one so
 * that a failure message can be acknowledged once saving works again. The active count is worked
 * out from the messages on demand instead of being stored.
 */
#include "ui/io/notifications/Notifications.h"

#include "ui/io/notifications/Notification.h"
#include "ui/io/settings/ConsoleSettingsBase.h"

namespace Orvenna::UI {

namespace {

const char *const UpdateInProgress = "Connected Wrexa card is being updated - please wait... \n"
                                     "Do not power off the console or racks during this process";
const char *const RackUpdateInProgress = "Racks connected with Tarnak are being updated - please wait... \n"
                                         "Do not power off the console or racks during this process";
const char *const RackUpdateDisabled =
    "The rack requires update but the \"Automatic rack update on discovery\" is disabled. \"Automatic rack "
    "update on discovery\" can be enabled in the console \"Preferences\". NOTE: Rack needs to be reconnected "
    "or console restarted after the setting has been changed.";
const char *const SeveralRacks =
    "If multiple racks are connected they will be updated one at a time so please wait for all racks to "
    "complete the update. \"Automatic rack update on discovery\" can be disabled in the console "
    "\"Preferences\"";

// The slot number is written as a decimal: slot 3 with "CPU update started" gives "Wrexa 3: CPU
// update started".
QString slotTitle(uchar slotNumber, const char *text)
{
    return QStringLiteral("Wrexa %1: ").arg(slotNumber) + QLatin1String(text);
}

// Names the side on which the rate left the band around 48000 or 96000, with 72000 as the dividing
// line: 60000 gives "above 48050Hz", 80000 gives "below 95900Hz". What no test catches, such as a
// rate inside a band, exactly 72000 or NaN, falls through to the last phrase.
QString sampleRatePhrase(float rate)
{
    if (rate < 47950.0f)
        return QStringLiteral("below 47950Hz");
    if (rate > 48050.0f && rate < 72000.0f)
        return QStringLiteral("above 48050Hz");
    if (rate < 95900.0f && rate > 72000.0f)
        return QStringLiteral("below 95900Hz");
    if (rate > 96100.0f)
        return QStringLiteral("above 96100Hz");
    return QStringLiteral("acting strange");
}

// Deletion waits for the event loop, so a view that still holds the raw pointer from data() while
// its row is removed does not read freed memory.
void deleteLaterDeleter(QObject *object)
{
    object->deleteLater();
}

} // namespace

Notifications::Notifications(ConsoleSettingsBase *settings, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings)
{
    qRegisterMetaType<Orvenna::UI::Notification *>("Orvenna::UI::Notification*");
    // A queued connection copies its arguments as metatypes, so this type must be registered
    // before an event from another thread can be delivered.
    qRegisterMetaType<Orvenna::Core::KlangUsbLogWriteResult>("Orvenna::Core::KlangUsbLogWriteResult");
    using Core = Orvenna::Core::NotificationCenter;
    Core *core = Core::instance();
    connect(core, &Core::notifyTivaUpdateStarted, this, &Notifications::onNotifyTivaUpdateStarted);
    connect(core, &Core::notifyTivaUpdateFinished, this, &Notifications::onNotifyTivaUpdateFinished);
    connect(core, &Core::notifyFpgaUpdateStarted, this, &Notifications::onNotifyFpgaUpdateStarted);
    connect(core, &Core::notifyFpgaUpdateFinished, this, &Notifications::onNotifyFpgaUpdateFinished);
    connect(core, &Core::notifyRackUpdateRequired, this, &Notifications::onNotifyRackUpdateRequired);
    connect(core, &Core::notifyRackUpdateStarted, this, &Notifications::onNotifyRackUpdateStarted);
    connect(core, &Core::notifyRackUpdateFinished, this, &Notifications::onNotifyRackUpdateFinished);
    connect(core, &Core::notifyKlangUsbLogWriteResult, this, &Notifications::onNotifyKlangUsbLogWriteResult);
    connect(core, &Core::notifySampleRateFluctuation, this, &Notifications::onNotifySampleRateFluctuation);
    connect(core, &Core::notifyMaxPresetCountReachedBulk, this,
            &Notifications::onNotifyPresetMaxCountBulkReached);
    connect(core, &Core::notifyMaxPresetCountReached, this, &Notifications::onNotifyPresetMaxCountReached);
}

// The members go before the QObject base deletes its children, so the shared pointers call their
// deleter on messages that still exist; the base then deletes the messages as children.
Notifications::~Notifications() = default;

int Notifications::activeNotificationCount() const
{
    // Counted afresh on each read, over at most MaximumCount entries, so no stored number has to
    // follow the acknowledged flags.
    return int(std::count_if(m_notifications.cbegin(), m_notifications.cend(),
                             [](const auto &notification) { return !notification->acknowledged(); }));
}

int Notifications::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; a valid parent must report 0 or a tree-aware view would descend
    // without end.
    return parent.isValid() ? 0 : m_notifications.size();
}

QVariant Notifications::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() || role != NotificationRole)
        return QVariant();
    // The view gets a plain pointer; the shared pointer in the list keeps the ownership.
    return QVariant::fromValue(m_notifications.at(index.row()).get());
}

QHash<int, QByteArray> Notifications::roleNames() const
{
    return {{NotificationRole, "notification"}};
}

// The one way into the list. The new message becomes row 0, older ones move down, and the shared
// pointer is returned so that a caller can keep a weak reference to it.
std::shared_ptr<Notification> Notifications::add(int type, const QString &title, const QString &description,
                                                 const QString &detail)
{
    // The message also has this model as its QObject parent, so it has an owner on the Qt side in
    // addition to the shared pointer.
    std::shared_ptr<Notification> notification(
        new Notification(Notification::Type(type), title, description, detail, this), deleteLaterDeleter);
    connect(notification.get(), &Notification::acknowledgedChanged, this,
            &Notifications::activeNotificationCountChanged);
    beginInsertRows(QModelIndex(), 0, 0);
    m_notifications.prepend(notification);
    endInsertRows();
    // Trimming comes after the insertion, so the list briefly holds 21 entries; the oldest, at row
    // 20, is then removed. Each removal has its own begin/end pair to keep attached views in step.
    while (m_notifications.size() > MaximumCount) {
        const int last = m_notifications.size() - 1;
        beginRemoveRows(QModelIndex(), last, last);
        m_notifications.removeLast();
        endRemoveRows();
    }
    // Emitted after the trim because a dropped message may have been unacknowledged. With 20
    // active messages a new one leaves the count at 20, and the signal is still sent.
    emit activeNotificationCountChanged();
    emit notificationAdded();
    return notification;
}

void Notifications::acknowledgeAllNotifications()
{
    // Acknowledging may make QML drop rows' objects; walk a copy.
    const auto notifications = m_notifications;
    // Each call announces itself, also for messages acknowledged earlier, so
    // activeNotificationCountChanged is emitted once per message.
    for (const auto &notification : notifications)
        notification->acknowledge();
}

void Notifications::addGeneralNotification(const QString &title, const QString &description,
                                           const QString &detail)
{
    add(Notification::Info, title, description, detail);
}

void Notifications::onNotifyTivaUpdateStarted(uchar slot_number)
{
    add(Notification::Warning, slotTitle(slot_number, "CPU update started"), QLatin1String(UpdateInProgress));
}

void Notifications::onNotifyTivaUpdateFinished(uchar slot_number, bool was_success)
{
    if (was_success)
        add(Notification::Info, slotTitle(slot_number, "CPU update finished"),
            QStringLiteral("Wrexa card was successfully updated to a new CPU version"));
    else
        add(Notification::Error, slotTitle(slot_number, "CPU update failed"),
            QStringLiteral("Wrexa card could not be updated to a new CPU version. Please try again."));
}

void Notifications::onNotifyFpgaUpdateStarted(uchar slot_number)
{
    add(Notification::Warning, slotTitle(slot_number, "FPGA update started"),
        QLatin1String(UpdateInProgress));
}

void Notifications::onNotifyFpgaUpdateFinished(uchar slot_number, bool was_success)
{
    if (was_success)
        add(Notification::Info, slotTitle(slot_number, "FPGA update finished"),
            QStringLiteral("Wrexa card was successfully updated to a new FPGA version"));
    else
        add(Notification::Error, slotTitle(slot_number, "FPGA update failed"),
            QStringLiteral("Wrexa card could not be updated to a new FPGA version. Please try again."));
}

void Notifications::onNotifyRackUpdateRequired(uchar slot_number, uint current_version, uint target_version)
{
    // With automatic updates on, the user has nothing to do and no message is shown. If the
    // settings object has gone, the QPointer is null and the message appears as if the option were
    // off.
    if (m_settings && m_settings->automaticTarnakRackUpdate())
        return;
    add(Notification::Warning, slotTitle(slot_number, "Tarnak rack update required"),
        QStringLiteral("The connected rack requires update from version %1 to version %2")
            .arg(current_version)
            .arg(target_version),
        QLatin1String(RackUpdateDisabled));
}

void Notifications::onNotifyRackUpdateStarted(uchar slot_number)
{
    add(Notification::Warning, slotTitle(slot_number, "Tarnak rack update started"),
        QLatin1String(RackUpdateInProgress), QLatin1String(SeveralRacks));
}

// The advice about several racks goes with a success only, when further racks may still be waiting
// their turn.
void Notifications::onNotifyRackUpdateFinished(uchar slot_number, bool was_success)
{
    if (was_success)
        add(Notification::Info, slotTitle(slot_number, "Tarnak rack update finished"),
            QStringLiteral("Rack update finished. If more racks are connected please wait for them all to be "
                           "updated..."),
            QLatin1String(SeveralRacks));
    else
        add(Notification::Error, slotTitle(slot_number, "Tarnak rack update failed"),
            QStringLiteral("Tarnak rack could not be updated to a new version. Please try again."));
}

void Notifications::onNotifyKlangUsbLogWriteResult(uchar slot_number,
                                                   Orvenna::Core::KlangUsbLogWriteResult result)
{
    using Result = Orvenna::Core::KlangUsbLogWriteResult;
    // There is no default branch: a result outside these four adds no message, and the compiler
    // can warn when the enum gains a value.
    switch (result) {
    case Result::Written:
        add(Notification::Info, slotTitle(slot_number, "KLANG Log written"),
            QStringLiteral("KLANG log was written to the connected USB key."));
        return;
    case Result::NoUsbKey:
        add(Notification::Error, slotTitle(slot_number, "KLANG Log not written"),
            QStringLiteral("KLANG log was not written as there is no USB key connected."));
        return;
    case Result::NotEnoughSpace:
        add(Notification::Error, slotTitle(slot_number, "KLANG Log not written"),
            QStringLiteral("KLANG log was not written as the connected USB key does not have enough space."));
        return;
    case Result::UnknownError:
        add(Notification::Error, slotTitle(slot_number, "KLANG Log not written"),
            QStringLiteral("KLANG log was not written as there was unknown error."));
        return;
    }
}

void Notifications::onNotifySampleRateFluctuation(float sample_rate)
{
    add(Notification::Warning, QStringLiteral("Sample rate fluctuation"),
        QStringLiteral("Sample rate is %1. Please check your audio sync setup.")
            .arg(sampleRatePhrase(sample_rate)));
}

void Notifications::onNotifyPresetMaxCountBulkReached(ushort max_number, ushort uncreated)
{
    // Zero also takes the singular. With 3 uncreated and a maximum of 100 the text reads "Unable
    // to create 3 presets. Limit of 100 presets reached."
    const QString word = uncreated > 1 ? QStringLiteral("presets") : QStringLiteral("preset");
    add(Notification::Error, QStringLiteral("Max preset count reached"),
        QStringLiteral("Unable to create %1 %2. Limit of %3 presets reached.")
            .arg(QString::number(uncreated), word, QString::number(max_number)));
}

void Notifications::onNotifyPresetMaxCountReached(ushort max_number)
{
    // QString::arg replaces the lowest-numbered marker present, so a lone %2 is filled by this
    // first argument.
    add(Notification::Error, QStringLiteral("Max preset count reached"),
        QStringLiteral("Unable to create preset. Limit of %2 presets reached.").arg(max_number));
}

void Notifications::onSessionWritesFailing(const QString &notice)
{
    // Held weakly, so the reference does not keep the message alive once the size limit has pushed
    // it out of the list.
    m_sessionNotSaved = add(Notification::Error, QStringLiteral("Session not saved"), notice);
}

// If the failure message has already been trimmed, or there was none, lock() yields null and the
// new message is added all the same.
void Notifications::onSessionWritesStoredAgain()
{
    // The warning is withdrawn and answered.
    if (const auto notSaved = m_sessionNotSaved.lock())
        notSaved->acknowledge();
    // Cleared so that a later recovery does not acknowledge the same message again.
    m_sessionNotSaved.reset();
    add(Notification::Info, QStringLiteral("Session saved again"),
        QStringLiteral("The queued writes are stored again."));
}

} // namespace Orvenna::UI
