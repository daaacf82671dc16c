/*
 * Gives QML the notification list as a property, with a shortcut for adding a general message.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Orvenna::UI {

class ConsoleSettingsBase;
class Notifications;

// QML's way to the notification list ("NotificationCenter" singleton).
class NotificationCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::Notifications *notifications READ notifications CONSTANT)

public:
    explicit NotificationCenter(ConsoleSettingsBase *settings, QObject *parent = nullptr);

    Notifications *notifications() const { return m_notifications; }

    Q_INVOKABLE void addGeneralNotification(const QString &title, const QString &description,
                                            const QString &detail);

private:
    // Set once in the constructor, which is what allows the property to be CONSTANT; the list is a
    // child object and goes with this one.
    Notifications *const m_notifications;
};

} // namespace Orvenna::UI
