#pragma once

#include <QObject>
#include <QString>

namespace Orvenna::UI {

// One message for the notification area. The texts are plain text: a view that renders rich text
// escapes them.
class Notification : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::Notification::Type type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(bool acknowledged READ acknowledged NOTIFY acknowledgedChanged)

public:
    enum Type
    {
        Info = 0,
        Warning = 1,
        Error = 2,
    };
    Q_ENUM(Type)

    Notification(Type type, QString title, QString description, QString detail, QObject *parent = nullptr);

    Type type() const { return m_type; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString detail() const { return m_detail; }
    bool acknowledged() const { return m_acknowledged; }

    // Announces every call, also a repeated one.
    Q_INVOKABLE void acknowledge();

signals:
    void acknowledgedChanged();

private:
    const Type m_type;
    const QString m_title;
    const QString m_description;
    const QString m_detail;
    bool m_acknowledged = false;
};

} // namespace Orvenna::UI
