/*
 * Carries one on/off switch together with the scopeType, objectType and objectIdentifier it
 * applies to. These three and the id are const, so a record keeps the same lookup key for life.
 * Only setScopeEnabled changes a record, and listeners hear of it through dataChanged.
 */
#pragma once

#include "model/ILoadScope.h"

#include <QObject>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table Scope; a new record is recalled (scopeEnabled false).
class SqlLoadScope : public QObject, public OrvennaCore::ILoadScope
{
    Q_OBJECT
public:
    SqlLoadScope(std::uint64_t id, int scopeType, int objectType, quint64 objectIdentifier);

    std::uint64_t id() const { return m_id; }
    int scopeType() const override { return m_scopeType; }
    int objectType() const override { return m_objectType; }
    quint64 objectIdentifier() const override { return m_objectIdentifier; }
    bool scopeEnabled() const override { return m_scopeEnabled; }
    void setScopeEnabled(bool enabled) override;

signals:
    void dataChanged();

private:
    const std::uint64_t m_id;
    const int m_scopeType;
    const int m_objectType;
    const quint64 m_objectIdentifier;
    bool m_scopeEnabled = false;
};

} // namespace OrvennaDatabase
