#pragma once

#include "serial/SurfaceConnection.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

// What every surface binding shares: the connection, the element's section and strip, and activity.
class BindingBase : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SurfaceConnection *connection READ connection WRITE setConnection)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int sectionIndex READ sectionIndex WRITE setSectionIndex NOTIFY sectionIndexChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
public:
    explicit BindingBase(QObject *parent = nullptr) : QObject(parent) {}

    SurfaceConnection *connection() const { return m_connection; }
    void setConnection(SurfaceConnection *connection);
    bool active() const { return m_active; }
    void setActive(bool active);
    int sectionIndex() const { return m_sectionIndex; }
    void setSectionIndex(int sectionIndex);
    int index() const { return m_index; }
    void setIndex(int index);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sectionIndexChanged();
    void indexChanged();
    void activeChanged();

private slots:
    void surfaceChanged();

protected:
    virtual void updateBinding() = 0;
    void updateIfCompleted();
    bool completed() const { return m_completed; }
    // The running surface, or null; the connection is guarded, so a binding may outlive it.
    Orvenna::Worksurface::Surface *surface() const
    {
        return m_connection ? m_connection->surface() : nullptr;
    }
    // Every concrete binding calls this from its destructor, while its own updateBinding still exists.
    void releaseOnDestruction();

private:
    QPointer<SurfaceConnection> m_connection;
    QMetaObject::Connection m_surfaceLink;
    bool m_completed = false;
    bool m_active = false;
    int m_sectionIndex = 255;
    int m_index = 255;
};
