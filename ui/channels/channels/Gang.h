#pragma once

#include "ui/channels/channels/IGang.h"

#include "assembly/gangs/Gang.h"

#include <memory>

namespace UserInterface {

// A core gang of C members, whose wrappers are W. Holds the core gang weakly; once it is gone
// the object answers 0, an invalid colour and false for every item.
template <typename C, typename W> class Gang : public IGang
{
public:
    explicit Gang(std::weak_ptr<OrvennaCore::Gang<C>> coreGang, QObject *parent = nullptr)
        : IGang(parent), m_coreGang(std::move(coreGang))
    {}

    qulonglong id() const override
    {
        const auto gang = m_coreGang.lock();
        return gang ? gang->id : 0;
    }

    QColor gangColor() const override
    {
        const auto gang = m_coreGang.lock();
        return gang ? QColor(gang->color) : QColor();
    }

    bool add(QObject *item) override
    {
        W *member = qobject_cast<W *>(item);
        return member && !m_coreGang.expired() && member->assignToGang(this);
    }

    bool remove(QObject *item) override
    {
        W *member = qobject_cast<W *>(item);
        return member && isMember(member) && member->removeFromGang();
    }

    bool contains(QObject *item) const override
    {
        W *member = qobject_cast<W *>(item);
        return member && isMember(member);
    }

    bool isSameGang(const IGang *other) const override { return other && other->id() == id(); }

    std::weak_ptr<OrvennaCore::Gang<C>> coreGang() const { return m_coreGang; }

private:
    bool isMember(const W *member) const
    {
        const qulonglong gangId = id();
        return gangId != 0 && member->gangId() == gangId;
    }

    std::weak_ptr<OrvennaCore::Gang<C>> m_coreGang;
};

} // namespace UserInterface
