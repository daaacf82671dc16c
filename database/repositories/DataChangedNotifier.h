#pragma once

#include "database/repositories/IDataChangeListener.h"
#include "database/repositories/IDataChangedNotifier.h"

#include <memory>

namespace Orvenna {
namespace Database {

// Hands a changed record to its repository while the record is alive.
template <typename SqlData> class DataChangedNotifier : public IDataChangedNotifier
{
public:
    DataChangedNotifier(IDataChangeListener<SqlData> *listener, std::weak_ptr<SqlData> record)
        : m_listener(listener), m_record(std::move(record))
    {}

    void notify() override
    {
        if (const std::shared_ptr<SqlData> record = m_record.lock())
            m_listener->dataChanged(record);
    }

private:
    IDataChangeListener<SqlData> *m_listener;
    std::weak_ptr<SqlData> m_record;
};

} // namespace Database
} // namespace Orvenna
