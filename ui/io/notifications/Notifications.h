#pragma once

#include "assembly/console/NotificationCenter.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include <memory>

namespace Orvenna::UI {

class ConsoleSettingsBase;
class Notification;

// The newest 20 notifications, newest first, made from the core's events and QML's general messages.
// Lives on the GUI thread; events raised on other threads arrive queued.
class Notifications : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int activeNotificationCount READ activeNotificationCount NOTIFY activeNotificationCountChanged)

public:
    enum Roles
    {
        NotificationRole = Qt::UserRole + 1,
    };

    static constexpr int MaximumCount = 20;

    // settings tells whether racks update themselves; it may go first.
    explicit Notifications(ConsoleSettingsBase *settings, QObject *parent = nullptr);
    ~Notifications() override;

    int activeNotificationCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void activeNotificationCountChanged();
    void notificationAdded();

public slots:
    void acknowledgeAllNotifications();
    void addGeneralNotification(const QString &title, const QString &description, const QString &detail);

    void onNotifyTivaUpdateStarted(uchar slot_number);
    void onNotifyTivaUpdateFinished(uchar slot_number, bool was_success);
    void onNotifyFpgaUpdateStarted(uchar slot_number);
    void onNotifyFpgaUpdateFinished(uchar slot_number, bool was_success);
    void onNotifyRackUpdateRequired(uchar slot_number, uint current_version, uint target_version);
    void onNotifyRackUpdateStarted(uchar slot_number);
    void onNotifyRackUpdateFinished(uchar slot_number, bool was_success);
    void onNotifyKlangUsbLogWriteResult(uchar slot_number, Orvenna::Core::KlangUsbLogWriteResult result);
    void onNotifySampleRateFluctuation(float sample_rate);
    void onNotifyPresetMaxCountBulkReached(ushort max_number, ushort uncreated);
    void onNotifyPresetMaxCountReached(ushort max_number);
    // The session file refuses the edits (notice: the database worker's text), then takes them again.
    void onSessionWritesFailing(const QString &notice);
    void onSessionWritesStoredAgain();

private:
    std::shared_ptr<Notification> add(int type, const QString &title, const QString &description,
                                      const QString &detail = QString());

    QPointer<ConsoleSettingsBase> m_settings;
    QList<std::shared_ptr<Notification>> m_notifications;
    // The "Session not saved" notification of the episode under way.
    std::weak_ptr<Notification> m_sessionNotSaved;
};

} // namespace Orvenna::UI
