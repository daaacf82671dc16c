#pragma once

#include <QHash>
#include <QObject>

#include <functional>

namespace UserInterface {

// Tells its owner once when a watched object is destroyed. The object is passed by the address
// it was watched with: by then only that address may be used, never the object.
template <typename T> class DestructionWatch
{
public:
    DestructionWatch(QObject *owner, std::function<void(T *)> onDestroyed)
        : m_owner(owner), m_onDestroyed(std::move(onDestroyed))
    {}

    void watch(T *object)
    {
        if (!object || m_watched.contains(object))
            return;
        m_watched.insert(object, QObject::connect(object, &QObject::destroyed, m_owner, [this, object] {
                             m_watched.remove(object);
                             m_onDestroyed(object);
                         }));
    }

private:
    QObject *const m_owner;
    const std::function<void(T *)> m_onDestroyed;
    QHash<T *, QMetaObject::Connection> m_watched;
};

} // namespace UserInterface
