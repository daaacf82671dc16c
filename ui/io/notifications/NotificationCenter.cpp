/*
 * Creates the notification list as its child and passes QML's general messages on to it.
 */
#include "ui/io/notifications/NotificationCenter.h"

#include "ui/io/notifications/Notifications.h"

namespace Orvenna::UI {

NotificationCenter::NotificationCenter(ConsoleSettingsBase *settings, QObject *parent)
    : QObject(parent), m_notifications(new Notifications(settings, this))
{
    // The notifications property uses this pointer type, so it is registered under the same fully
    // qualified name.
    qRegisterMetaType<Orvenna::UI::Notifications *>("Orvenna::UI::Notifications*");
}

void NotificationCenter::addGeneralNotification(const QString &title, const QString &description,
                                                const QString &detail)
{
    m_notifications->addGeneralNotification(title, description, detail);
}

} // namespace Orvenna::UI
