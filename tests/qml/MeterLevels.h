#pragma once

#include "model/meters/IMeter.h"
#include "model/meters/MeterStore.h"

#include <QObject>

#include <memory>

// Sets the level of every meter the console made, as the console's meter data does.
class MeterLevels : public QObject
{
    Q_OBJECT
public:
    explicit MeterLevels(std::shared_ptr<Orvenna::Core::MeterStore> store) : m_store(std::move(store)) {}

    Q_INVOKABLE int setAll(int level) const
    {
        int set = 0;
        for (quint64 id = 1, misses = 0; misses < 64; ++id) {
            if (auto meter = m_store->findById(id).lock()) {
                meter->setLevel(quint32(level));
                ++set;
                misses = 0;
            } else {
                ++misses;
            }
        }
        return set;
    }

private:
    std::shared_ptr<Orvenna::Core::MeterStore> m_store;
};
